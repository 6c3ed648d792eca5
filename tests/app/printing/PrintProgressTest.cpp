// The print-progress box: its lines, on screen and painted before anything is drawn, painted and
// answering while the pages are drawn, and "Annuler" leaving nothing printed.
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <thread>

#include "AppTestSupport.h"
#include "app/printing/CoverPrinting.h"
#include "app/printing/PrintJob.h"
#include "app/printing/PrintProgressDialog.h"

using namespace velorine;

namespace {

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    std::atomic<int> paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Waits, on the step's thread, until "Annuler" is pressed (at most a few seconds).
void WaitForAnnuler(const PrintProgressDialog& box) {
    for (int i = 0; i < 500 && !box.Cancelled(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class PrintProgressTest : public AppTest {
protected:
    void PrintToFile(QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setDocName("voyage.Film");
    }
    std::string pdf = scratch.File("cover.pdf");
};

TEST_F(PrintProgressTest, NamesTheDocumentThePrinterAndItsPortSayingSurOnce) {
    QPrinter file;
    PrintToFile(file);
    const PrintDestination toFile = DestinationOf(file);
    EXPECT_EQ(toFile.printer, "PDF");
    EXPECT_EQ(toFile.port, QString::fromStdString(pdf));
    EXPECT_EQ(
        PrintProgressDialog("voyage.Film", toFile).Lines(),
        QStringList({"Impression", "voyage.Film", "sur", "PDF", QString::fromStdString(pdf)}));
    // A queue whose device is not known shows its name alone.
    EXPECT_EQ(PrintProgressDialog("voyage.Film", {"Bureau", ""}).Lines(),
              QStringList({"Impression", "voyage.Film", "sur", "Bureau"}));

    for (const auto& [uri, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"cups-pdf:/", "cups-pdf:/"},
             {"ipp://imprimante:631/printers/bureau", "ipp://imprimante:631/printers/bureau"},
             {"smb://lea:secret@serveur/bureau", "smb://serveur/bureau"},
             {"", ""}})
        EXPECT_EQ(PortShown(uri), shown) << uri;
}

// The queue that scripts/printer-setup makes, where there is one.
TEST_F(PrintProgressTest, ACupsQueuesDeviceIsItsPort) {
    if (QPrinterInfo::printerInfo("VelorinePDF").isNull()) GTEST_SKIP() << "no VelorinePDF queue";
    QPrinter printer;
    printer.setPrinterName("VelorinePDF");
    const PrintDestination destination = DestinationOf(printer);
    EXPECT_EQ(destination.printer, "VelorinePDF");
    EXPECT_EQ(destination.port, "cups-pdf:/");
}

TEST_F(PrintProgressTest, IsOnScreenWithItsTextsBeforeTheStepRuns) {
    PrintProgressDialog box("voyage.Film", {"PDF", "/tmp/x.pdf"});
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isHidden()) continue;  // the page, for jobs of several
        counters.push_back(std::make_unique<PaintCounter>());
        label->installEventFilter(counters.back().get());
    }
    box.ShowPainted();
    EXPECT_TRUE(box.windowHandle()->isExposed());
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    for (const auto& counter : counters) EXPECT_GT(counter->paints, 0);
}

TEST_F(PrintProgressTest, StaysPaintedAndAnswersAnnulerWhileTheStepRuns) {
    QWidget behind;
    behind.show();
    PrintProgressDialog box("voyage.Film", {"PDF", "/tmp/x.pdf"}, &behind);
    box.ShowPainted();
    PaintCounter painted;
    box.installEventFilter(&painted);
    bool visibleAfterAnnuler = false, buttonAfterAnnuler = true, behindUpdates = true;
    QTimer::singleShot(30, &box, [&] {
        box.update();
        QTimer::singleShot(30, &box, [&] {
            behindUpdates = behind.updatesEnabled();
            box.CancelButton()->click();
            visibleAfterAnnuler = box.isVisible();
            buttonAfterAnnuler = box.CancelButton()->isEnabled();
        });
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(box.RunStep([&] { WaitForAnnuler(box); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_GT(painted.paints, 0);
    // The box stays until the step has returned; the window behind it waits.
    EXPECT_TRUE(visibleAfterAnnuler);
    EXPECT_FALSE(buttonAfterAnnuler);
    EXPECT_FALSE(behindUpdates);
    EXPECT_TRUE(behind.updatesEnabled());
    EXPECT_FALSE(box.RunStep([] { ADD_FAILURE() << "a cancelled job runs no more steps"; }));
}

TEST_F(PrintProgressTest, TheStepMayNameTheFilmAndThePage) {
    PrintProgressDialog box("un.Film", {"PDF", "/tmp/x.pdf"});
    box.ShowPainted();
    EXPECT_TRUE(box.RunStep([&] {
        box.SetDocName("deux.Film");
        box.SetPage(2);
    }));
    QApplication::processEvents();
    EXPECT_EQ(box.Lines(),
              QStringList({"Impression", "deux.Film", "sur", "PDF", "/tmp/x.pdf", "Page 2"}));
}

TEST_F(PrintProgressTest, AnnulerAsTheBoxAppearsBeginsNoJob) {
    QPrinter printer;
    PrintToFile(printer);
    PrintProgressDialog box("voyage.Film", DestinationOf(printer));
    QTimer::singleShot(0, box.CancelButton(), &QPushButton::click);
    bool drawn = false;
    EXPECT_EQ(RunPrintJob(
                  printer, box, [&](QPainter&) { drawn = true; }, user),
              PrintOutcome::Cancelled);
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(user.asked.empty());
    EXPECT_FALSE(box.isVisible());
}

// The page begun is finished, then the file it went to is taken back.
TEST_F(PrintProgressTest, AnnulerWhileThePageIsDrawnLeavesNoFile) {
    QPrinter printer;
    PrintToFile(printer);
    PrintProgressDialog box("voyage.Film", DestinationOf(printer));
    QTimer::singleShot(50, box.CancelButton(), &QPushButton::click);
    bool fileWhileDrawing = false;
    EXPECT_EQ(RunPrintJob(
                  printer, box,
                  [&](QPainter& painter) {
                      fileWhileDrawing = std::filesystem::exists(pdf);
                      painter.drawLine(0, 0, 100, 100);
                      WaitForAnnuler(box);
                  },
                  user),
              PrintOutcome::Cancelled);
    EXPECT_TRUE(fileWhileDrawing);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(user.asked.empty());
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
