// "Exporter..." and "Exporter tous les films ouverts...": the renderer's files of the active film
// or of every open one, the format by name or by the type chosen, and failures told in French
// with the file's path.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSpinBox>
#include <QTest>
#include <sstream>

#include "AppTestSupport.h"
#include "app/dialogs/ReasonText.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/export/CoverExport.h"
#include "app/export/ExportResolutionDialog.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/FailureReason.h"
#include "support/FileSizeLimit.h"
#include "support/RunTool.h"

using namespace velorine;

namespace {

class ExportTest : public RunningAppTest {
protected:
    QStringList Arguments() const override { return {ExampleFilm()}; }

    // pdfinfo's page count and first page's size in points, pdftotext's text of each page.
    std::string Info(const std::string& pdf) {
        return RunTool("pdfinfo", {pdf}, scratch.Path()).out;
    }
    std::string PageText(const std::string& pdf, int page) {
        const std::string n = std::to_string(page);
        return RunTool("pdftotext", {"-f", n, "-l", n, pdf, "-"}, scratch.Path()).out;
    }
    // A film of its own title, in the scratch folder.
    QString TitledFilm(const std::string& name, const std::string& title) {
        const std::string path = scratch.File(name);
        WriteBytes(path,
                   title + "\nQuelqu'un\n1980\nFrance\nDrame\n90 mn\nUn;Deux\nR\xE9sum\xE9.\n");
        return QString::fromStdString(path);
    }
    // The one message told, or an empty string.
    std::string Told() const { return user.asked.empty() ? "" : user.asked.back().text; }
};

TEST_F(ExportTest, WritesTheActiveFilmInTheFormatItsNameAsks) {
    const std::string pdf = scratch.File("voyage.pdf"), svg = scratch.File("voyage.SVG");
    user.saves = {{QString::fromStdString(pdf), {}}, {QString::fromStdString(svg), {}}};
    frame->Action(ID_FILE_EXPORT)->trigger();
    frame->Action(ID_FILE_EXPORT)->trigger();
    EXPECT_EQ(Told(), "");
    // No printer set up: an A4 landscape page, as velorine-render makes it.
    const std::string info = Info(pdf);
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(PageText(pdf, 1).find("Le Voyage"), std::string::npos);
    EXPECT_EQ(ReadBytes(svg).rfind("<?xml", 0), 0u);
    // Asked under the film's name, in its own folder, then in the folder of that export.
    ASSERT_EQ(user.saveQuestions.size(), 2u);
    EXPECT_EQ(user.saveQuestions[0].caption, "Exporter la jaquette");
    EXPECT_EQ(user.saveQuestions[0].proposed,
              QString::fromStdString(SourcePath("examples/le-voyage.pdf")));
    EXPECT_EQ(user.saveQuestions[1].proposed,
              QString::fromStdString(scratch.File("le-voyage.pdf")));
    EXPECT_EQ(user.saveQuestions[0].filters,
              "Document PDF (*.pdf);;Image PNG (*.png);;Image SVG (*.svg)");
}

// A film made in the program and never saved is proposed under its title, as a save would name
// it, in the home folder (not the one the program was started from), and drawn as it is typed.
TEST_F(ExportTest, AFilmNeverSavedIsProposedUnderItsTitle) {
    app->OnFileNew();  // its properties cancelled: an empty film
    FilmDocument* film = app->Documents().back();
    FilmTexts texts = film->Edit().Texts();
    texts.title = "Kate: Leopold";
    film->SetTexts(texts);
    const std::string pdf = scratch.File("kate.pdf");
    user.saves = {{QString::fromStdString(pdf), {}}};
    frame->Action(ID_FILE_EXPORT)->trigger();
    ASSERT_EQ(user.saveQuestions.size(), 1u);
    EXPECT_EQ(user.saveQuestions[0].proposed, QDir::home().filePath("Kate- Leopold.pdf"));
    EXPECT_NE(PageText(pdf, 1).find("Kate: Leopold"), std::string::npos);
}

TEST_F(ExportTest, PngIsDrawnAtTheResolutionAsked) {
    const QString base = QString::fromStdString(scratch.File("voyage"));
    // A name without an extension takes the type chosen.
    user.saves = {{base, "Image PNG (*.png)"}, {base + "-non.png", {}}};
    int asked = 0;
    user.onModal = [&](QDialog& dialog) {
        auto* resolution = qobject_cast<ExportResolutionDialog*>(&dialog);
        if (!resolution) return int(QDialog::Rejected);
        EXPECT_EQ(resolution->Dpi(), 300);
        EXPECT_EQ(resolution->PixelText(), "3508 \u00d7 2480 pixels");
        if (asked++ > 0) return int(QDialog::Rejected);
        resolution->DpiBox()->setValue(100);
        EXPECT_EQ(resolution->PixelText(), "1169 \u00d7 827 pixels");
        return int(QDialog::Accepted);
    };
    frame->Action(ID_FILE_EXPORT)->trigger();
    const QImage png(base + ".png");
    EXPECT_EQ(png.size(), QSize(1169, 827));
    EXPECT_EQ(png.dotsPerMeterX(), 3937);
    // Cancelled at the resolution: nothing is written.
    frame->Action(ID_FILE_EXPORT)->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(std::filesystem::exists(scratch.File("voyage-non.png")));
    EXPECT_EQ(user.modalTitles.back(), "Exporter en PNG");
}

TEST_F(ExportTest, FailuresAreToldWithThePathAndTheSystemsReasonInFrench) {
    const std::string missing = scratch.File("nulle-part/voyage.pdf");
    user.saves = {{QString::fromStdString(missing), {}}};
    frame->Action(ID_FILE_EXPORT)->trigger();
    EXPECT_EQ(Told(), "Impossible d'exporter dans « " + missing + " ».\n" +
                          ReasonText(SystemFailure(ENOENT)).toStdString());

    // A disk that fills up while the file is written: the old file stays as it was.
    const std::string full = scratch.File("plein.png");
    WriteBytes(full, "ancien");
    user.saves = {{QString::fromStdString(full), {}}};
    user.onModal = [](QDialog&) { return int(QDialog::Accepted); };
    {
        const FileSizeLimit limit(4096);
        frame->Action(ID_FILE_EXPORT)->trigger();
    }
    EXPECT_EQ(Told(), "Impossible d'exporter dans « " + full + " ».\n" +
                          ReasonText(SystemFailure(EFBIG)).toStdString());
    EXPECT_EQ(ReadBytes(full), "ancien");
}

TEST_F(ExportTest, AllOpenFilmsGoInOnePdfInWindowOrder) {
    ASSERT_NE(app->OpenDocumentFile(TitledFilm("b.Film", "Le Deuxieme")), nullptr);
    ASSERT_NE(app->OpenDocumentFile(TitledFilm("a.Film", "Le Troisieme")), nullptr);
    // A second window of the first film adds no page.
    frame->ActivateChildFrame(FramesOf(*app->Documents().front()).front());
    frame->OnWindowNew();
    const std::string pdf = scratch.File("toutes");
    user.saves = {{QString::fromStdString(pdf), {}}};
    frame->Action(ID_FILE_EXPORT_ALL)->trigger();
    EXPECT_EQ(Told(), "");
    ASSERT_EQ(user.saveQuestions.size(), 1u);
    EXPECT_EQ(user.saveQuestions[0].caption, "Exporter tous les films ouverts");
    EXPECT_EQ(user.saveQuestions[0].filters, "Document PDF (*.pdf)");
    EXPECT_EQ(user.saveQuestions[0].proposed,
              QString::fromStdString(SourcePath("examples/jaquettes.pdf")));
    const std::string written = pdf + ".pdf";
    EXPECT_NE(Info(written).find("Pages:           3\n"), std::string::npos) << Info(written);
    EXPECT_NE(PageText(written, 1).find("Le Voyage"), std::string::npos);
    EXPECT_NE(PageText(written, 2).find("Le Deuxieme"), std::string::npos);
    EXPECT_NE(PageText(written, 3).find("Le Troisieme"), std::string::npos);
}

TEST(ExportFormat, FollowsTheNameThenTheTypeChosen) {
    struct Case {
        const char* path;
        const char* filter;
        ExportFormat format;
        const char* written;
    };
    for (const Case& c : {Case{"a.PNG", "Document PDF (*.pdf)", ExportFormat::Png, "a.PNG"},
                          Case{"a.svg", "", ExportFormat::Svg, "a.svg"},
                          Case{"a", "Image SVG (*.svg)", ExportFormat::Svg, "a.svg"},
                          Case{"a.trace", "Image PNG (*.png)", ExportFormat::Png, "a.trace.png"},
                          Case{"a", "", ExportFormat::Pdf, "a.pdf"}}) {
        QString path = c.path;
        EXPECT_EQ(ExportFormatFor(path, c.filter), c.format) << c.path;
        EXPECT_EQ(path, c.written);
    }
}

}  // namespace
