// "Calibrer l'imprimante...": the calibration page as printed, the measures asked for and kept
// per printer in the profile's own section, and a file refused as a printer to calibrate.
#include <QDoubleSpinBox>
#include <QImage>

#include "AppTestSupport.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/CalibrationDialog.h"
#include "app/printing/PrinterCalibration.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/ProfileFile.h"
#include "render/CoverPage.h"
#include "support/RunTool.h"

using namespace velorine;

namespace {

using CalibrationTest = RunningAppTest;

// Prints the page to a PDF, turns it into a grey image and looks for the rulers' ticks at their
// exact distances, so a shift or a change of scale on the way to paper shows up.
TEST_F(CalibrationTest, PagePrintedAsItIsWithItsRulersFromTheCentre) {
    const std::string pdf = scratch.File("calibration.pdf");
    QPrinter& printer = app->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_EQ(PrintCalibrationPage(printer, frame, user), PrintOutcome::Printed);
    // 254 dots an inch are 10 dots a millimetre, so millimetres become pixels by a factor of 10.
    ASSERT_EQ(RunTool("pdftoppm",
                      {"-r", "254", "-gray", "-singlefile", "-png", pdf, scratch.File("page")},
                      scratch.Path())
                  .status,
              0);
    const QImage page(QString::fromStdString(scratch.File("page.png")));
    ASSERT_FALSE(page.isNull());
    // 0.1 mm a pixel. The centre is that of the printable area in whole millimetres, as the
    // cover's is; the darkest of 0.2 mm each way.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    // For example, a left margin of 10 mm and a width of 190 whole millimetres put the centre at
    // (10 + 95) * 10 = 1050 pixels.
    const QPoint centre(
        int(std::lround((area.left() + WholeMillimetres(area.width()) / 2.0) * 10)),
        int(std::lround((area.top() + WholeMillimetres(area.height()) / 2.0) * 10)));
    // The minimum of five pixels lets a thin line fall up to two pixels away from where it is
    // computed.
    const auto darkest = [&](QPoint at, QPoint along) {
        int m = 255;
        for (int i = -2; i <= 2; ++i) m = std::min(m, qGray(page.pixel(at + along * i)));
        return m;
    };
    // The far ticks are the strict ones: at 90 mm, a scale wrong by 1% moves the tick 9 pixels,
    // well past the two allowed.
    for (const int mm : {-50, -10, 10, 30, 90}) {
        SCOPED_TRACE(mm);
        // A centimetre tick reaches 2 mm across its ruler; the five-millimetre one does not.
        EXPECT_LT(darkest(centre + QPoint(mm * 10, 20), {1, 0}), 128);
        EXPECT_GT(darkest(centre + QPoint(mm * 10 + 50, 20), {1, 0}), 200);
        EXPECT_LT(darkest(centre + QPoint(-20, mm * 10), {0, 1}), 128);
        EXPECT_GT(darkest(centre + QPoint(-20, mm * 10 + 50), {0, 1}), 200);
    }
}

TEST_F(CalibrationTest, MeasuresAreKeptForEachPrinterByName) {
    CalibratedPrinter& printer = app->Printer();
    std::vector<PageCorrection> shown;
    // Runs in place of the person for every modal dialog. It notes the correction a calibration
    // dialog opens with before changing it, accepts the first one and cancels the second; another
    // kind of dialog is cancelled without being counted.
    user.onModal = [&](QDialog& dialog) {
        auto* calibration = qobject_cast<CalibrationDialog*>(&dialog);
        if (!calibration) return int(QDialog::Rejected);
        shown.push_back(calibration->Correction());
        if (shown.size() > 1) return int(QDialog::Rejected);
        calibration->HorizontalBox()->setValue(1.5);
        calibration->VerticalBox()->setValue(-2.04);  // the box holds tenths
        calibration->ScaleBox()->setValue(100.5);
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(AskCorrection(printer, "Bureau", ProfilePath(), frame, user));
    // Asked again, the dialog starts from what was kept; cancelled, nothing changes.
    EXPECT_FALSE(AskCorrection(printer, "Bureau", ProfilePath(), frame, user));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].IsNone());
    PageCorrection measured;
    measured.dxMm = 1.5;
    measured.dyMm = -2.0;
    measured.scalePercent = 100.5;
    EXPECT_EQ(shown[1], measured);
    EXPECT_EQ(user.modalTitles.back(), "Calibrer l'imprimante");

    EXPECT_EQ(printer.CorrectionOf("Bureau"), measured);
    EXPECT_TRUE(printer.CorrectionOf("Salon").IsNone());
    // The value holds the horizontal shift, the vertical shift and the scale, in that order, with
    // a point for decimals; -2.04 was rounded by the box and is written as -2.
    EXPECT_EQ(ProfileFile::Load(ProfilePath()).Find("Impression", "Bureau"), "1.5,-2,100.5");
    // A file printed to is never corrected.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(scratch.File("x.pdf")));
    EXPECT_TRUE(CorrectionFor(printer).IsNone());
    // A plain QPrinter is no CalibratedPrinter and brings no corrections with it.
    EXPECT_TRUE(CorrectionFor(QPrinter()).IsNone());

    // The next run finds them in the profile.
    CVelorineApp next(&user);
    ASSERT_TRUE(next.InitInstance({}));
    EXPECT_EQ(next.Printer().CorrectionOf("Bureau"), measured);
}

TEST_F(CalibrationTest, AFileIsNoPrinterToCalibrate) {
    user.PrintToFile(scratch.File("page.pdf"));
    frame->Action(ID_FILE_CALIBRATE)->trigger();
    // The printer is chosen first, and the refusal comes before anything is printed or any measure
    // asked for.
    EXPECT_EQ(user.printDialogs, 1);
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].text,
              "Une imprimante se calibre sur le papier qu'elle imprime : choisissez une "
              "imprimante plutôt qu'un fichier.");
    EXPECT_FALSE(std::filesystem::exists(scratch.File("page.pdf")));
    EXPECT_TRUE(user.modalTitles.empty());
}

TEST(PrinterKey, NamesAProfileCannotHoldAreEscaped) {
    struct Case {
        const char* name;
        const char* key;
    };
    // In these names "=" and "%" are escaped where they stand, "[" and ";" at the start, and
    // spaces only at the two ends; "]", inner spaces and accents stay. Escaping "%" itself keeps a
    // printer really named "a%3Db" apart from "a=b".
    for (const Case& c :
         {Case{"VelorinePDF", "VelorinePDF"}, Case{"HP_LaserJet-2", "HP_LaserJet-2"},
          Case{"a=b", "a%3Db"}, Case{"100%", "100%25"}, Case{"[x]", "%5Bx]"}, Case{";x", "%3Bx"},
          Case{" x y ", "%20x y%20"}, Case{"Imprimante du séjour", "Imprimante du séjour"}}) {
        EXPECT_EQ(PrinterKey(QString::fromUtf8(c.name)), c.key) << c.name;
        ProfileFile profile;
        EXPECT_TRUE(
            profile.SetString("Impression", PrinterKey(QString::fromUtf8(c.name)), "1,2,100"))
            << c.name;
        // Beyond the key's spelling, the profile has to accept the key and find the value again
        // under it.
        EXPECT_EQ(profile.Find("Impression", PrinterKey(QString::fromUtf8(c.name))), "1,2,100");
    }
}

}  // namespace
