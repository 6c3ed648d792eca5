// « &Boîtier »: the case chosen from the menu, its marks and pane, the view, printing, preview,
// export and calibration following it, the custom sizes, the profile, a cover larger than the
// paper said before printing, and the export for a print shop.
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/VelorineView.h"
#include "app/export/PrintShopDialog.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/CoverPrinting.h"
#include "app/shell/CaseControls.h"
#include "app/shell/CommandTable.h"
#include "app/shell/CustomCaseDialog.h"
#include "app/shell/ViewZoomControls.h"
#include "support/RunTool.h"

using namespace velorine;

namespace {

struct CaseItem {
    CommandId id;
    CoverCase coverCase;
    const char* pane;
    int width, height;  // 0.01 mm
};
const CaseItem kItems[] = {
    {ID_CASE_DVD, CoverCase::Dvd, "DVD", 27300, 18400},
    {ID_CASE_SLIM_DVD, CoverCase::SlimDvd, "DVD fin", 26500, 18400},
    {ID_CASE_BLURAY, CoverCase::BluRay, "Blu-ray", 27000, 14900},
    {ID_CASE_CD, CoverCase::Cd, "CD", 28300, 12000},
    {ID_CASE_VIDEO_CASSETTE, CoverCase::VideoCassette, "Cassette vidéo", 26000, 19700},
};

class CaseCommandsTest : public RunningAppTest {
protected:
    QStringList Arguments() const override { return {ExampleFilm()}; }
    CVelorineView* View() const { return frame->ActiveMdiChild()->View(); }
    QString Pane() const { return frame->Cases().Pane()->text(); }
    std::vector<CommandId> Checked() const {
        std::vector<CommandId> checked;
        for (CommandId id : {ID_CASE_VIDEO_CASSETTE, ID_CASE_DVD, ID_CASE_SLIM_DVD, ID_CASE_BLURAY,
                             ID_CASE_CD, ID_CASE_CUSTOM})
            if (frame->Action(id)->isChecked()) checked.push_back(id);
        return checked;
    }
    // The custom dialog's answer: these sizes and OK, or nothing and Cancel.
    void AnswerCustom(std::optional<CaseSize> size) {
        user.onModal = [size](QDialog& dialog) {
            auto* custom = qobject_cast<CustomCaseDialog*>(&dialog);
            if (!custom || !size) return int(QDialog::Rejected);
            custom->WidthBox()->setValue(size->width / 100.0);
            custom->HeightBox()->setValue(size->height / 100.0);
            custom->SpineBox()->setValue(size->spine / 100.0);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(CaseCommandsTest, EachCaseFromTheMenuReachesTheViewThePrinterAndThePane) {
    EXPECT_EQ(Checked(), std::vector<CommandId>{ID_CASE_VIDEO_CASSETTE});
    EXPECT_EQ(Pane(), "Cassette vidéo");
    frame->ZoomControls().ShowFitted();
    for (const CaseItem& item : kItems) {
        frame->Action(item.id)->trigger();
        EXPECT_EQ(Checked(), std::vector<CommandId>{item.id}) << item.pane;
        EXPECT_EQ(Pane(), QString::fromUtf8(item.pane));
        // The view shows the case in its proportions, fitted to the window.
        const QRectF cover = View()->CoverInViewport();
        EXPECT_NEAR(cover.width() / cover.height(), double(item.width) / item.height, 0.01)
            << item.pane;
        EXPECT_TRUE(QRectF(View()->viewport()->rect()).contains(cover)) << item.pane;
        // Printing, the preview and the calibration page draw on the program's printer.
        const PageSetup printed = PrinterPageSetup(app->Printer());
        EXPECT_EQ(printed.layout.width, item.width) << item.pane;
        EXPECT_EQ(printed.layout.height, item.height) << item.pane;
    }
    // A checked item chosen again keeps its mark.
    frame->Action(ID_CASE_VIDEO_CASSETTE)->trigger();
    EXPECT_EQ(Checked(), std::vector<CommandId>{ID_CASE_VIDEO_CASSETTE});
}

TEST_F(CaseCommandsTest, ACustomCaseIsMeasuredInItsDialogAndRemembered) {
    AnswerCustom(CaseSize{19000, 13500, 1450});
    frame->Action(ID_CASE_CUSTOM)->trigger();
    EXPECT_EQ(user.modalTitles.back(), "Boîtier sur mesure");
    EXPECT_EQ(Checked(), std::vector<CommandId>{ID_CASE_CUSTOM});
    EXPECT_EQ(Pane(), "Sur mesure 190 × 135 mm");
    EXPECT_EQ(frame->Case().Layout().spine, 1450);
    // Cancelled, the case and its mark stay; another case keeps the custom size for later.
    frame->Action(ID_CASE_DVD)->trigger();
    AnswerCustom(std::nullopt);
    frame->Action(ID_CASE_CUSTOM)->trigger();
    EXPECT_EQ(Checked(), std::vector<CommandId>{ID_CASE_DVD});
    EXPECT_EQ(frame->Case().Choice().custom, (CaseSize{19000, 13500, 1450}));
    // The spine leaves each panel 20 mm.
    CustomCaseDialog dialog({10000, 10000, 6000});
    EXPECT_DOUBLE_EQ(dialog.SpineBox()->maximum(), 60);
    // The width and height are whole millimetres, the spine tenths of one.
    dialog.WidthBox()->setValue(80.4);
    EXPECT_DOUBLE_EQ(dialog.SpineBox()->maximum(), 40);
    EXPECT_EQ(dialog.Size(), (CaseSize{8000, 10000, 4000}));
}

TEST_F(CaseCommandsTest, TheCaseIsKeptInItsOwnSectionOfTheProfile) {
    // Never chosen: nothing written.
    app->ExitInstance();
    EXPECT_EQ(Profile().find("[Boitier]"), std::string::npos) << Profile();
    for (const auto& [choose, written] :
         std::vector<std::pair<std::function<void(CVelorineApp&)>, std::string>>{
             {[](CVelorineApp& a) { a.MainFrame()->Cases().Choose(CoverCase::SlimDvd); },
              "[Boitier]\nNom=dvd-slim\n"},
             {[](CVelorineApp& a) {
                  a.MainFrame()->Case().ChooseCustom({19000, 13500, 1400});
              },
              "[Boitier]\nNom=custom\nSurMesure=190,135,14\n"}}) {
        std::filesystem::remove(ProfilePath());
        {
            CVelorineApp first(&user);
            ASSERT_TRUE(first.InitInstance({}));
            choose(first);
            first.ExitInstance();
        }
        const std::string profile = Profile();
        EXPECT_NE(profile.find(written), std::string::npos) << profile;
        // The nineteen appearance keys are not written for it.
        EXPECT_EQ(profile.find("CouleurTitre"), std::string::npos) << profile;
        CVelorineApp second(&user);
        ASSERT_TRUE(second.InitInstance({}));
        const CaseChoice read = second.MainFrame()->Case().Choice();
        EXPECT_EQ(CaseLayout(read).width, second.MainFrame()->Case().Layout().width);
        EXPECT_EQ(LayoutFor(second.Printer()).width, second.MainFrame()->Case().Layout().width);
        EXPECT_NE(read.id, CoverCase::VideoCassette) << written;
        second.ExitInstance();
    }
}

TEST_F(CaseCommandsTest, ACaseLargerThanThePaperIsSaidBeforePrinting) {
    const std::string pdf = scratch.File("cut.pdf");
    user.PrintToFile(pdf);
    ASSERT_TRUE(frame->Case().ChooseCustom({40000, 30000, 3000}));
    user.answers = {IDNO};
    frame->Action(ID_FILE_PRINT)->trigger();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_NE(user.asked[0].text.find("La jaquette (400 × 300 mm) est plus grande que la zone "
                                      "imprimable du papier"),
              std::string::npos)
        << user.asked[0].text;
    EXPECT_EQ(user.asked[0].type, unsigned(MB_YESNO));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    user.answers = {IDYES};
    frame->Action(ID_FILE_PRINT)->trigger();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    // A case that fits asks nothing.
    std::filesystem::remove(pdf);
    frame->Action(ID_CASE_DVD)->trigger();
    frame->Action(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(user.asked.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The printed and exported pages show the case at its size: the black cover measured down the
// page at 127 dpi, 0.2 mm a pixel.
TEST_F(CaseCommandsTest, PrintsAndExportsDrawTheCase) {
    frame->Action(ID_CASE_BLURAY)->trigger();
    const std::string printed = scratch.File("printed.pdf"), exported = scratch.File("export.pdf");
    user.PrintToFile(printed);
    frame->Action(ID_FILE_PRINT)->trigger();
    user.saves = {{QString::fromStdString(exported), {}}};
    frame->Action(ID_FILE_EXPORT)->trigger();
    for (const std::string& pdf : {printed, exported}) {
        ASSERT_EQ(RunTool("pdftoppm", {"-r", "127", "-png", "-singlefile", pdf, pdf + "-page"},
                          scratch.Path())
                      .status,
                  0);
        const QImage page(QString::fromStdString(pdf + "-page.png"));
        ASSERT_FALSE(page.isNull()) << pdf;
        // A column 1 mm inside the cover's left edge, black from its top to its bottom.
        int left = -1;
        for (int x = 0; x < page.width() && left < 0; ++x)
            if (page.pixelColor(x, page.height() / 2) == QColor(Qt::black)) left = x;
        ASSERT_GE(left, 0) << pdf;
        int top = -1, bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            if (qGray(page.pixel(left + 5, y)) < 64) {
                if (top < 0) top = y;
                bottom = y;
            }
        EXPECT_NEAR((bottom - top + 1) / 5.0, 149, 0.4) << pdf;
    }
}

TEST_F(CaseCommandsTest, TheExportForAPrintShopHasItsBleedMarksAndBoxes) {
    frame->Action(ID_CASE_DVD)->trigger();
    const std::string pdf = scratch.File("imprimeur.pdf"), png = scratch.File("imprimeur.png");
    user.saves = {{QString::fromStdString(pdf), {}}, {QString::fromStdString(png), {}}};
    std::vector<QString> pages;
    user.onModal = [&pages](QDialog& dialog) {
        auto* shop = qobject_cast<PrintShopDialog*>(&dialog);
        if (!shop) return int(QDialog::Rejected);
        EXPECT_DOUBLE_EQ(shop->BleedBox()->value(), 3);
        EXPECT_TRUE(shop->CropMarksBox()->isChecked());
        pages.push_back(shop->PageText());
        if (shop->DpiBox()) shop->DpiBox()->setValue(100);
        return int(QDialog::Accepted);
    };
    frame->Action(ID_FILE_EXPORT_PRINT_SHOP)->trigger();
    frame->Action(ID_FILE_EXPORT_PRINT_SHOP)->trigger();
    EXPECT_EQ(user.saveQuestions.back().filters, "Document PDF (*.pdf);;Image PNG (*.png)");
    EXPECT_EQ(pages, (std::vector<QString>{"Page : 293 × 204 mm",
                                           "Page : 293 × 204 mm, 3461 × 2409 pixels"}));
    const std::string info = RunTool("pdfinfo", {"-box", pdf}, scratch.Path()).out;
    // 10 mm in from the page's edges, 273 x 184 mm; 3 mm more each way.
    EXPECT_NE(info.find("TrimBox:            28.35    28.08   802.20   549.65"), std::string::npos)
        << info;
    EXPECT_NE(info.find("BleedBox:           19.84    19.57   810.71   558.16"), std::string::npos)
        << info;
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1154, 803));
}

}  // namespace
