// Printing and preview: exactly one page of the printer's size drawn by the cover pass, nothing
// for a range after page 1, printing from the command line, and the preview in the main window.
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "AccessibleChecks.h"
#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/printing/PrintPreviewPane.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/ProfileFile.h"
#include "support/RunTool.h"

using namespace velorine;

namespace {

constexpr double kCoverWidthMm = 260, kCoverHeightMm = 197;

// A PDF's page count and its first page's size in points, from pdfinfo.
struct PdfInfo {
    int pages = 0;
    double widthPt = 0, heightPt = 0;
};
PdfInfo ReadPdfInfo(const std::string& pdf, const std::filesystem::path& scratch) {
    const ToolRun run = RunTool("pdfinfo", {pdf}, scratch);
    PdfInfo info;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
        if (line.rfind("Page size:", 0) == 0)
            std::sscanf(line.c_str(), "Page size: %lf x %lf", &info.widthPt, &info.heightPt);
    }
    return info;
}

class PrintingTest : public RunningAppTest {
protected:
    QStringList Arguments() const override { return {ExampleFilm()}; }
    void SetUp() override {
        RunningAppTest::SetUp();
        pdf = scratch.File("cover.pdf");
    }
    // The print dialog's answer: print to the PDF file, pages from..to (0: all).
    void PrintToPdf(int from = 0, int to = 0) { user.PrintToFile(pdf, from, to); }

    std::string pdf;
};

TEST_F(PrintingTest, PrintsOnePageOfThePrinterSizeWithTheCoverCentred) {
    PrintToPdf();
    frame->Action(ID_FILE_PRINT)->trigger();
    ASSERT_EQ(user.printDialogs, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const QPageLayout layout = app->Printer().pageLayout();
    const QSizeF page = layout.fullRect(QPageLayout::Point).size();
    const PdfInfo info = ReadPdfInfo(pdf, scratch.Path());
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.widthPt, page.width(), 1);
    EXPECT_NEAR(info.heightPt, page.height(), 1);

    // The cover is black with the default settings, on white paper, centred on the printable area.
    constexpr int kDpi = 50;
    ASSERT_EQ(
        RunTool("pdftoppm",
                {"-r", std::to_string(kDpi), "-png", "-singlefile", pdf, scratch.File("page")},
                scratch.Path())
            .status,
        0);
    const QImage image(QString::fromStdString(scratch.File("page.png")));
    ASSERT_FALSE(image.isNull());
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    const double left = area.center().x() - kCoverWidthMm / 2;
    const double lowerQuarter = area.center().y() + kCoverHeightMm / 4;
    auto pixel = [&](double xMm, double yMm) {
        return image.pixelColor(int(xMm * kDpi / 25.4), int(yMm * kDpi / 25.4));
    };
    EXPECT_EQ(pixel(left + 4, lowerQuarter), QColor(Qt::black));
    EXPECT_EQ(pixel(left - 4, lowerQuarter), QColor(Qt::white));
    EXPECT_EQ(pixel(left + kCoverWidthMm - 4, area.center().y() - kCoverHeightMm / 2 + 2),
              QColor(Qt::black));
    EXPECT_EQ(pixel(left + kCoverWidthMm + 4, area.center().y()), QColor(Qt::white));
}

TEST_F(PrintingTest, RangeAfterTheFirstPagePrintsNothing) {
    PrintToPdf(2, 3);
    frame->Action(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(user.printDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(user.asked.empty());
}

TEST_F(PrintingTest, CancelledDialogPrintsNothing) {
    user.print = [](QPrinter&) { return false; };
    QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(user.printDialogs, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintingTest, JobThatCannotStartIsReported) {
    pdf = scratch.File("no-such-folder/cover.pdf");
    PrintToPdf();
    frame->Action(ID_FILE_PRINT)->trigger();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].text, "Impossible de lancer l'impression.");
}

TEST_F(PrintingTest, PreviewShowsThePageInTheMainWindow) {
    frame->Action(ID_FILE_PRINT_PREVIEW)->trigger();
    PrintPreviewPane* preview = frame->Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->Preview()->pageCount() == 1; }));
    EXPECT_TRUE(preview->isVisible());
    // Its bar stands in for the menus and the toolbar; the status bar stays.
    EXPECT_FALSE(frame->ToolBar()->isVisible());
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_TRUE(frame->statusBar()->isVisible());
    for (const char* text : {"&Imprimer...", "&Suivante", "&Précédente", "&Deux pages",
                             "Zoom ava&nt", "Zoom a&rrière", "&Fermer"})
        EXPECT_NE(preview->Button(QString::fromUtf8(text)), nullptr) << text;
    EXPECT_FALSE(preview->Button("&Suivante")->isEnabled());
    EXPECT_FALSE(preview->Button("&Précédente")->isEnabled());
    EXPECT_FALSE(preview->Button("Zoom a&rrière")->isEnabled());
    EXPECT_EQ(frame->MessageText(), "Page 1");
    EXPECT_EQ(AccessibleName(preview->Preview()), "Aperçu de la page imprimée");

    preview->Button("&Deux pages")->click();
    EXPECT_NE(preview->Button("&Une page"), nullptr);
    preview->Button("Zoom ava&nt")->click();
    EXPECT_TRUE(preview->Button("Zoom a&rrière")->isEnabled());

    preview->Button("&Fermer")->click();
    EXPECT_EQ(frame->Preview(), nullptr);
    EXPECT_TRUE(frame->ToolBar()->isVisible());
    EXPECT_TRUE(frame->menuBar()->isVisible());
    EXPECT_EQ(frame->MessageText(), "Prêt");

    // The two-page choice is kept for the next preview and in the profile.
    frame->OnFilePrintPreview();
    EXPECT_NE(frame->Preview()->Button("&Une page"), nullptr);
    frame->close();
    Settle();
    app->ExitInstance();
    EXPECT_EQ(ProfileFile::Load(ProfilePath()).GetInt("Settings", "PreviewPages", 0), 2);
}

// The menus are hidden: no shortcut may open, print or switch windows behind the preview.
TEST_F(PrintingTest, PreviewDisablesTheCommandsBehindIt) {
    ASSERT_NE(app->OpenDocumentFile(Film("autre.Film")), nullptr);
    QMdiSubWindow* previewed = frame->MdiArea()->currentSubWindow();
    frame->OnFilePrintPreview();
    user.files = {Film("troisieme.Film")};
    PrintToPdf();
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_P,
                                       Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_F6})
        QTest::keyClick(frame, keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(user.printDialogs, 0);
    EXPECT_EQ(app->Documents().size(), 2u);
    for (const Command& command : Commands()) {
        if (QAction* action = frame->Action(command.id)) {
            EXPECT_EQ(action->isEnabled(), command.duringPreview) << command.text;
        }
    }

    frame->ClosePreview();
    EXPECT_EQ(frame->MdiArea()->currentSubWindow(), previewed);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(app->Documents().size(), 3u);
    QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(user.printDialogs, 1);
}

TEST_F(PrintingTest, PreviewRedrawsWhenTheSettingsChange) {
    frame->OnFilePrintPreview();
    QSignalSpy drawn(frame->Preview()->Preview(), &QPrintPreviewWidget::paintRequested);
    frame->Action(ID_COULEURS_BLANC)->trigger();
    EXPECT_EQ(drawn.count(), 1);
}

TEST_F(PrintingTest, PreviewPrintButtonPrintsAsThePrintCommand) {
    PrintToPdf();
    frame->OnFilePrintPreview();
    frame->Preview()->Button("&Imprimer...")->click();
    EXPECT_EQ(frame->Preview(), nullptr);
    EXPECT_EQ(user.printDialogs, 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(PrintingTest, PreviewClosesWithItsDocument) {
    frame->OnFilePrintPreview();
    ASSERT_NE(frame->Preview(), nullptr);
    app->Documents().front()->OnCloseDocument();
    Settle();
    EXPECT_EQ(frame->Preview(), nullptr);
    EXPECT_TRUE(frame->menuBar()->isVisible());
}

class CommandLinePrintTest : public AppTest {};

TEST_F(CommandLinePrintTest, PrintSwitchPrintsWithoutADialogAndEnds) {
    const std::string out = scratch.File("direct.pdf");
    for (const char* flag : {"/p", "-p"}) {
        SCOPED_TRACE(flag);
        std::filesystem::remove(out);
        CVelorineApp app(&user);
        // The default printer, here a file.
        app.Printer().setOutputFormat(QPrinter::PdfFormat);
        app.Printer().setOutputFileName(QString::fromStdString(out));
        EXPECT_FALSE(app.InitInstance({flag, ExampleFilm()}));
        EXPECT_FALSE(app.MainFrame()->isVisible());
        EXPECT_EQ(user.printDialogs, 0);
        EXPECT_EQ(ReadPdfInfo(out, scratch.Path()).pages, 1);
        EXPECT_EQ(app.ExitInstance(), 0);
    }
}

// Fewer than three arguments after the film prints nothing: the ones given may be shifted.
TEST_F(CommandLinePrintTest, PrintToWithoutItsThreeArgumentsIsRefused) {
    for (const QStringList& arguments :
         {QStringList{"/pt", ExampleFilm()}, QStringList{"/pt", ExampleFilm(), "VelorinePDF"},
          QStringList{ExampleFilm(), "/pt", "VelorinePDF", "pilote"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        user.asked.clear();
        CVelorineApp app(&user);
        EXPECT_FALSE(app.InitInstance(arguments));
        EXPECT_FALSE(app.MainFrame()->isVisible());
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].text,
                  "La commande /pt attend, après le film, trois arguments : l'imprimante, le "
                  "pilote et le port.");
        EXPECT_TRUE(app.Documents().empty());
        EXPECT_EQ(app.ExitInstance(), 1);
    }
}

TEST_F(CommandLinePrintTest, PrintToAnUnknownPrinterIsReported) {
    CVelorineApp app(&user);
    EXPECT_FALSE(app.InitInstance({"/pt", ExampleFilm(), "Imprimante inconnue", "pilote", "port"}));
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_NE(user.asked[0].text.find("« Imprimante inconnue »"), std::string::npos);
    EXPECT_NE(app.ExitInstance(), 0);
}

}  // namespace
