// "Imprimer tous les films ouverts...": one job of a page per film in window order, a page range
// choosing among them, and "Annuler" ending the job after the page in hand, then taking it back.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "AppTestSupport.h"
#include "ShownBoxes.h"
#include "app/printing/PrintProgressDialog.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "support/RunTool.h"

using namespace velorine;

namespace {

class PrintAllTest : public RunningAppTest {
protected:
    QStringList Arguments() const override { return {ExampleFilm()}; }
    void SetUp() override {
        RunningAppTest::SetUp();
        for (const char* title : {"Le Deuxieme", "Le Troisieme"}) {
            const std::string path = scratch.File(std::string(title) + ".Film");
            WriteBytes(path, std::string(title) + "\nX\n1980\nFrance\nDrame\n90 mn\nUn\nR.\n");
            ASSERT_NE(app->OpenDocumentFile(QString::fromStdString(path)), nullptr);
        }
    }
    void PrintToPdf(int from = 0, int to = 0) { user.PrintToFile(pdf, from, to); }
    // The titles on the printed pages, one a page.
    std::vector<std::string> PrintedTitles() {
        std::vector<std::string> titles;
        const std::string info = RunTool("pdfinfo", {pdf}, scratch.Path()).out;
        const auto at = info.find("Pages:");
        const int pages = at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
        for (int page = 1; page <= pages; ++page) {
            const std::string n = std::to_string(page);
            const std::string text =
                RunTool("pdftotext", {"-f", n, "-l", n, pdf, "-"}, scratch.Path()).out;
            for (const char* title : {"Le Voyage", "Le Deuxieme", "Le Troisieme"})
                if (text.find(title) != std::string::npos) titles.push_back(title);
        }
        return titles;
    }

    std::string pdf = scratch.File("tous.pdf");
};

TEST_F(PrintAllTest, EveryFilmOnAPageOfItsOwnInOneJob) {
    PrintToPdf();
    frame->Action(ID_FILE_PRINT_ALL)->trigger();
    EXPECT_EQ(user.printDialogs, 1);
    EXPECT_EQ(PrintedTitles(),
              std::vector<std::string>({"Le Voyage", "Le Deuxieme", "Le Troisieme"}));

    PrintToPdf(2, 3);
    frame->Action(ID_FILE_PRINT_ALL)->trigger();
    EXPECT_EQ(PrintedTitles(), std::vector<std::string>({"Le Deuxieme", "Le Troisieme"}));
}

TEST_F(PrintAllTest, CancelStopsAfterThePageInHandAndTakesTheJobBack) {
    PrintToPdf();
    // "Annuler" pressed as the box counts the second page, before that page is drawn.
    QStringList counted;
    ShownBoxes boxes([&](ProgressDialog& box) {
        QObject::connect(&box, &ProgressDialog::statusShown, &box, [&] {
            const QString line = box.Lines().back();
            if (!counted.contains(line)) counted << line;
            if (line == "Page 2 sur 3") box.CancelButton()->click();
        });
    });
    frame->Action(ID_FILE_PRINT_ALL)->trigger();
    // The second page was finished, no third begun, and the job taken back.
    EXPECT_EQ(counted, QStringList({"Page 1 sur 3", "Page 2 sur 3"}));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(user.asked.empty());
}

}  // namespace
