// Saving films from the program: what is written and where, the poster beside the film, what
// a failure says, and the question asked before a modified film goes.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cctype>
#include <filesystem>

#include "EditingFixture.h"
#include "app/dialogs/ReasonText.h"
#include "app/editing/FilmSaving.h"
#include "film/FilmReader.h"
#include "film/FilmWriter.h"
#include "image/ImageObject.h"

using namespace velorine;

namespace {

class FilmSavingTest : public EditingTest {
protected:
    // The film's texts changed as the dialog would change them.
    static void Edit(FilmDocument& film, void (*change)(FilmTexts&)) {
        FilmTexts texts = film.Edit().Texts();
        change(texts);
        film.SetTexts(texts);
    }
    static void NewTitle(FilmTexts& texts) { texts.title = "Le Chat & la Souris"; }
    void Choose(FilmDocument& film, const std::string& picture) {
        user.pictures = {picture};
        FilmPropertiesDialog dialog(film, user, frame);
        dialog.ChooseButton()->click();
    }
    QString Status() const { return frame->MessageText(); }
};

// From Ctrl+N to a film on disk: the texts typed, the poster chosen, the name proposed from the
// title, the recent list, the status bar, the title without its "*".
TEST_F(FilmSavingTest, NewFilmIsWrittenAsTypedWithItsPoster) {
    const std::string picture = Picture("affiche.png", 60, 90);
    OnDialog([&](FilmPropertiesDialog& dialog) {
        QTest::keyClicks(dialog.Field(FilmField::Title), "Kate & Leopold");
        QTest::keyClicks(dialog.Field(FilmField::Director), "James Mangold");
        QTest::keyClicks(dialog.Field(FilmField::Year), "2001");
        // QTest types ASCII only.
        Type(dialog, FilmField::Country, "États-Unis");
        Type(dialog, FilmField::Genre, "Comédie");
        QTest::keyClicks(dialog.Field(FilmField::Duration), "118 mn");
        QTest::keyClicks(dialog.Field(FilmField::Cast), "Meg Ryan");
        QTest::keyClick(dialog.Field(FilmField::Cast), Qt::Key_Return);
        QTest::keyClicks(dialog.Field(FilmField::Cast), "Hugh Jackman");
        QTest::keyClicks(dialog.Field(FilmField::Summary),
                         "Un duc tombe dans le New York de 2001.");
        user.pictures = {picture};
        dialog.ChooseButton()->click();
        return int(QDialog::Accepted);
    });
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    FilmDocument* film = Active();
    EXPECT_TRUE(film->IsModified());
    EXPECT_EQ(film->ShownTitle(), "Sans titre*");

    const std::string path = scratch.File("Kate & Leopold.Film");
    user.saves = {{QString::fromStdString(path), {}}};
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(user.saveQuestions.size(), 1u);
    EXPECT_TRUE(user.saveQuestions[0].proposed.endsWith("/Kate & Leopold.Film"));
    EXPECT_EQ(user.saveQuestions[0].caption, "Enregistrer sous");
    EXPECT_EQ(user.saveQuestions[0].filters, "Fichier Velorine (*.Film)");
    EXPECT_EQ(ReadBytes(path), WriteFilm(film->Edit().Texts()).bytes);
    EXPECT_EQ(ReadBytes(path),
              "Kate && Leopold\r\nJames Mangold\r\n2001\r\n\xC9tats-Unis\r\nCom\xE9"
              "die\r\n118 mn\r\nMeg Ryan;Hugh Jackman\r\nUn duc tombe dans le New York de "
              "2001.\r\n");
    EXPECT_EQ(film->PathName(), QString::fromStdString(path));
    EXPECT_FALSE(film->IsModified());
    EXPECT_EQ(Status(),
              "« Kate & Leopold.Film » enregistré en Windows-1252. Affiche écrite : "
              "« Kate & Leopold.jpg ».");
    EXPECT_EQ(app->RecentFiles().Files().front(), QString::fromStdString(path));
    Settle();
    EXPECT_EQ(frame->ActiveMdiChild()->windowTitle(), "Kate & Leopold.Film");

    // The film reopens as it was made: the poster is the JPEG beside it.
    CVelorineDoc reopened;
    std::string error;
    ASSERT_TRUE(reopened.OnOpenDocument(path, error)) << error;
    EXPECT_TRUE(SameRecord(reopened, film->Doc()));
    ASSERT_NE(reopened.m_pAffiche, nullptr);
    EXPECT_EQ(reopened.m_pAffiche->GetWidth(), 60);
    EXPECT_EQ(film->Doc().m_pAffiche->GetFileName(), scratch.File("Kate & Leopold.jpg"));
}

// Every stored film, saved as it was opened, is the file it was read from; an edit rewrites its
// line and the status bar names the file's encoding.
TEST_F(FilmSavingTest, FilmSavedUnchangedIsTheFileItWasReadFrom) {
    for (const char* folder : {"examples", "fuzz/corpus/film"}) {
        for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder))) {
            if (entry.path().extension() != ".Film") continue;
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(std::string(folder) + "/" + name);
            const std::string bytes = ReadBytes(entry.path().string());
            FilmDocument* film = app->OpenDocumentFile(FilmOf(name, bytes));
            ASSERT_NE(film, nullptr);
            frame->Action(ID_FILE_SAVE)->trigger();
            EXPECT_EQ(ReadBytes(scratch.File(name)), bytes);
            EXPECT_TRUE(user.saveQuestions.empty());
            EXPECT_TRUE(user.asked.empty());

            Edit(*film, [](FilmTexts& t) { t.year = "1999"; });
            frame->Action(ID_FILE_SAVE)->trigger();
            EXPECT_EQ(FilmLines::FromBytes(ReadBytes(scratch.File(name))).Texts(),
                      film->Edit().Texts());
            EXPECT_EQ(Status().indexOf("enregistré en "), QString::fromStdString(name).size() + 5)
                << Status().toStdString();
            frame->Action(ID_FILE_CLOSE)->trigger();
            Settle();
        }
    }
    EXPECT_TRUE(app->Documents().empty());
}

TEST_F(FilmSavingTest, CharacterBeyondWindows1252MakesTheFilmUtf8AndTheStatusBarSaysSo) {
    FilmDocument* film = OpenKate();
    Edit(*film, [](FilmTexts& t) { t.country = "日本"; });
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Status(),
              "« Kate.Film » enregistré en UTF-8 avec marque d'ordre des octets (il était en "
              "Windows-1252 : un caractère n'y a pas sa place). 2 caractère(s) absent(s) de "
              "Windows-1252 imprimé(s) « ? ».");
    EXPECT_EQ(film->Doc().m_strPays, "??");
}

TEST_F(FilmSavingTest, SaveAsAddsTheExtensionAndTakesThePosterAlong) {
    const QString original = FilmOf("Kate.Film", kKateFilm);
    WriteBytes(scratch.File("Kate.jpg"), ReadBytes(SourcePath("examples/le-voyage.jpg")));
    FilmDocument* film = app->OpenDocumentFile(original);
    ASSERT_NE(film->Doc().m_pAffiche, nullptr);
    user.saves = {{QString::fromStdString(scratch.File("Copie")), {}}};
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(user.saveQuestions.size(), 1u);
    EXPECT_EQ(user.saveQuestions[0].proposed, original);
    EXPECT_EQ(ReadBytes(scratch.File("Copie.Film")), kKateFilm);
    EXPECT_EQ(ReadBytes(scratch.File("Copie.jpg")), ReadBytes(scratch.File("Kate.jpg")));
    EXPECT_EQ(film->Title(), "Copie.Film");
    EXPECT_EQ(app->RecentFiles().Files().front(),
              QString::fromStdString(scratch.File("Copie.Film")));

    // A name an open film has is refused: two windows would claim one file.
    ASSERT_NE(app->OpenDocumentFile(original), nullptr);
    user.saves = {{QString::fromStdString(scratch.File("Copie.Film")), {}}};
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].text, "Le film « " + scratch.File("Copie.Film") +
                                      " » est ouvert dans une autre fenêtre : fermez-le avant "
                                      "d'enregistrer sous ce nom.");
}

// Saving over what cannot be written: the path and the system's reason, in French; the film
// stays modified and the old file as it was.
TEST_F(FilmSavingTest, FailedSaveSaysWhyAndLosesNothing) {
    FilmDocument* film = OpenKate();
    Edit(*film, NewTitle);
    std::filesystem::create_directory(scratch.File("Dossier.Film"));
    const std::string readOnly = scratch.File("lecture seule");
    std::filesystem::create_directory(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    const bool root = ::geteuid() == 0;  // root writes in a read-only folder
    struct Case {
        std::string path, reason;
    };
    ASSERT_EQ(::mkfifo(scratch.File("Tube.Film").c_str(), 0644), 0);
    std::vector<Case> cases = {
        {scratch.File("Dossier.Film"), ReasonText(SystemFailure(EISDIR), false).toStdString()},
        {scratch.File("Tube.Film"), "ce n'est pas un fichier ordinaire"},
        {scratch.File("absent/Kate.Film"), ReasonText(SystemFailure(ENOENT), false).toStdString()},
    };
    if (!root)
        cases.push_back(
            {readOnly + "/Kate.Film", ReasonText(SystemFailure(EACCES), false).toStdString()});
    for (Case& c : cases) {
        c.reason[0] = char(std::toupper(c.reason[0]));
        user.asked.clear();
        user.saves = {{QString::fromStdString(c.path), {}}};
        frame->Action(ID_FILE_SAVE_AS)->trigger();
        ASSERT_EQ(user.asked.size(), 1u) << c.path;
        EXPECT_EQ(user.asked[0].text,
                  "Impossible d'enregistrer le film « " + c.path + " ».\n" + c.reason);
        EXPECT_TRUE(film->IsModified());
        EXPECT_EQ(film->PathName(), QString::fromStdString(scratch.File("Kate.Film")));
    }
    ::chmod(readOnly.c_str(), 0755);
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")), kKateFilm);
    EXPECT_EQ(film->Doc().m_strTitre, "Le Chat && la Souris");
}

// "Retirer" deletes nothing until the save, and then only a poster this run wrote without
// asking.
TEST_F(FilmSavingTest, RemovedPosterIsDeletedAtTheSaveOnlyWhenOursOrAllowed) {
    FilmDocument* film = OpenKate();
    Choose(*film, Picture("rouge.png", 20, 30));
    frame->Action(ID_FILE_SAVE)->trigger();
    ASSERT_TRUE(std::filesystem::exists(scratch.File("Kate.jpg")));
    const auto remove = [&] {
        FilmPropertiesDialog dialog(*film, user, frame);
        dialog.RemoveButton()->click();
    };
    remove();
    EXPECT_EQ(film->PosterChange().change, PosterEdit::Change::Removed);
    EXPECT_TRUE(std::filesystem::exists(scratch.File("Kate.jpg")));
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(std::filesystem::exists(scratch.File("Kate.jpg")));
    EXPECT_TRUE(user.asked.empty());
    EXPECT_FALSE(film->IsModified());

    // A poster this run did not write: asked, and kept on "Non".
    WriteBytes(scratch.File("Autre.jpg"), ReadBytes(SourcePath("examples/le-voyage.jpg")));
    film = app->OpenDocumentFile(FilmOf("Autre.Film", kKateFilm));
    ASSERT_NE(film->Doc().m_pAffiche, nullptr);
    for (const int answer : {IDNO, IDYES}) {
        remove();
        user.answers = {answer};
        frame->Action(ID_FILE_SAVE)->trigger();
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].text, "Supprimer l'affiche « " + scratch.File("Autre.jpg") +
                                          " » ?\nVelorine ne l'a pas écrite pendant cette "
                                          "session.");
        EXPECT_EQ(std::filesystem::exists(scratch.File("Autre.jpg")), answer == IDNO);
        user.asked.clear();
    }
}

// The question before a modified film's last window closes: Oui saves, Non drops the changes,
// Annuler keeps the window.
TEST_F(FilmSavingTest, ClosingTheLastWindowOfAModifiedFilmAsks) {
    FilmDocument* film = OpenKate();
    Edit(*film, NewTitle);
    frame->OnWindowNew();
    frame->ActiveMdiChild()->close();  // another window remains: no question
    Settle();
    EXPECT_TRUE(user.asked.empty());

    user.answers = {IDCANCEL};
    frame->ActiveMdiChild()->close();
    Settle();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].text, "Enregistrer les modifications de « Kate.Film » ?");
    EXPECT_EQ(user.asked[0].caption, "Velorine");
    EXPECT_EQ(user.asked[0].type, MB_YESNOCANCEL);
    ASSERT_EQ(app->Documents().size(), 1u);

    // "&Fermer" asks once for all the film's windows; Oui writes it, then it closes.
    frame->OnWindowNew();
    user.answers = {IDYES};
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_EQ(user.asked.size(), 2u);
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")).substr(0, 21), "Le Chat && la Souris\r");

    film = OpenKate();
    Edit(*film, [](FilmTexts& t) { t.year = "1990"; });
    user.answers = {IDNO};
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")).find("1990"), std::string::npos);
}

// Oui on a film that has no file asks for its name; cancelling that keeps the window.
TEST_F(FilmSavingTest, NewFilmAskedToBeSavedAsksForItsName) {
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    Edit(*Active(), NewTitle);
    user.answers = {IDYES};
    frame->ActiveMdiChild()->close();
    Settle();
    EXPECT_EQ(user.asked[0].text, "Enregistrer les modifications de « Sans titre » ?");
    ASSERT_EQ(user.saveQuestions.size(), 1u);
    EXPECT_TRUE(user.saveQuestions[0].proposed.endsWith("/Le Chat & la Souris.Film"));
    EXPECT_EQ(app->Documents().size(), 1u);
}

// Quitting asks for each modified film, in order, before the settings' own question; Annuler
// stops the quitting.
TEST_F(FilmSavingTest, QuittingAsksForEveryModifiedFilmBeforeTheSettings) {
    FilmDocument* kate = OpenKate();
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    FilmDocument* other = app->OpenDocumentFile(FilmOf("Autre.Film", kKateFilm));
    Edit(*kate, NewTitle);
    Edit(*other, NewTitle);
    IsOptionsModifiees = 1;

    user.answers = {IDNO, IDCANCEL};
    frame->Action(ID_APP_EXIT)->trigger();
    ASSERT_EQ(user.asked.size(), 2u);
    EXPECT_EQ(user.asked[0].text, "Enregistrer les modifications de « Kate.Film » ?");
    EXPECT_EQ(user.asked[1].text, "Enregistrer les modifications de « Autre.Film » ?");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(app->Documents().size(), 3u);
    EXPECT_TRUE(kate->IsModified());  // "Non" dropped nothing while the program goes on

    user.asked.clear();
    user.answers = {IDNO, IDNO, IDNO};
    frame->Action(ID_APP_EXIT)->trigger();
    Settle();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(app->ExitInstance(), 0);
    ASSERT_EQ(user.asked.size(), 3u);
    ScriptedInteraction::ExpectSettingsQuestion(user.asked[2]);
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")), kKateFilm);
}

// Opening a modified film's file again: Oui saves it, Non reads the file again, Annuler leaves
// the window as it is.
TEST_F(FilmSavingTest, OpeningAModifiedFilmAgainOffersToSaveOrReadItAgain) {
    FilmDocument* film = OpenKate();
    const QString path = film->PathName();
    Edit(*film, NewTitle);

    user.answers = {IDCANCEL};
    EXPECT_EQ(app->OpenDocumentFile(path), film);
    EXPECT_EQ(film->Doc().m_strTitre, "Le Chat && la Souris");
    user.answers = {IDNO};
    EXPECT_EQ(app->OpenDocumentFile(path), film);
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");
    EXPECT_FALSE(film->IsModified());
    EXPECT_EQ(user.asked.size(), 2u);
    EXPECT_EQ(user.asked[1].text, "Enregistrer les modifications de « Kate.Film » ?");

    Edit(*film, NewTitle);
    user.answers = {IDYES};
    EXPECT_EQ(app->OpenDocumentFile(path), film);
    EXPECT_FALSE(film->IsModified());
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")).substr(0, 20), "Le Chat && la Souris");
    // Not modified: it is only brought forward.
    EXPECT_EQ(app->OpenDocumentFile(path), film);
    EXPECT_EQ(user.asked.size(), 3u);
}

}  // namespace
