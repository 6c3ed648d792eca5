// A film's history: one named step per change kept, undone and redone from the edit menu, its
// toolbar buttons and the keyboard; the "*" and the save question following it; saved states
// that can still be undone, posters included; and the bound on what the steps hold.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "EditingFixture.h"
#include "app/document/FilmHistory.h"
#include "app/editing/PosterChoice.h"
#include "image/ImageObject.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

class FilmHistoryTest : public EditingTest {
protected:
    // The properties dialog run by the command, acted on by change, then OK.
    void Properties(const std::function<void(FilmPropertiesDialog&)>& change) {
        OnDialog([&](FilmPropertiesDialog& dialog) {
            change(dialog);
            return int(QDialog::Accepted);
        });
        frame->Action(ID_FILM_PROPERTIES)->trigger();
        user.onModal = nullptr;
    }
    void Retitle(const QString& title) {
        Properties([&](FilmPropertiesDialog& dialog) { Type(dialog, FilmField::Title, title); });
    }
    QString UndoItem() const { return frame->Action(ID_EDIT_UNDO)->text(); }
    QString RedoItem() const { return frame->Action(ID_EDIT_REDO)->text(); }
    bool CanUndo() const { return frame->Action(ID_EDIT_UNDO)->isEnabled(); }
    bool CanRedo() const { return frame->Action(ID_EDIT_REDO)->isEnabled(); }
    int Steps(const FilmDocument& film) const { return film.History().Stack().count(); }
    QString WindowTitle() {
        Settle();
        return frame->windowTitle();
    }
    // The example film and its poster, copied into the scratch folder.
    FilmDocument* OpenVoyage() {
        WriteBytes(scratch.File("Voyage.jpg"), ReadBytes(SourcePath("examples/le-voyage.jpg")));
        return app->OpenDocumentFile(Film("Voyage.Film"));
    }
};

// A title changed through the dialog puts "*" in the title; Ctrl+Z takes it away and gives the
// old title back; Ctrl+Y, and Ctrl+Shift+Z, bring it back.
TEST_F(FilmHistoryTest, UndoAndRedoFromTheKeyboardFollowTheStepsAndTheirNames) {
    FilmDocument* film = OpenKate();
    Settle();
    EXPECT_EQ(UndoItem(), "&Annuler\tCtrl+Z");
    EXPECT_EQ(RedoItem(), "&Rétablir\tCtrl+Y");
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());

    Retitle("Tom & Jerry");
    EXPECT_EQ(WindowTitle(), "Velorine - Kate.Film*");
    EXPECT_EQ(UndoItem(), "&Annuler Modifier le titre\tCtrl+Z");
    EXPECT_EQ(frame->Action(ID_EDIT_UNDO)->toolTip(), "Annuler Modifier le titre");
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());

    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");
    EXPECT_EQ(WindowTitle(), "Velorine - Kate.Film");
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(RedoItem(), "&Rétablir Modifier le titre\tCtrl+Y");

    QTest::keyClick(frame, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(film->Doc().m_strTitre, "Tom && Jerry");
    EXPECT_EQ(WindowTitle(), "Velorine - Kate.Film*");
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(film->Doc().m_strTitre, "Tom && Jerry");
    QTest::keyClick(frame, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");

    // Undone back to the file, the film closes without a question.
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_TRUE(user.asked.empty());
    EXPECT_TRUE(app->Documents().empty());
}

// Each window's film has its own history; the edit menu follows the active one, and is off while
// the print preview shows.
TEST_F(FilmHistoryTest, TheMenuFollowsTheActiveFilmAndThePreview) {
    FilmDocument* kate = OpenKate();
    Retitle("Tom & Jerry");
    FilmDocument* other = app->OpenDocumentFile(FilmOf("Autre.Film", kKateFilm));
    Settle();
    EXPECT_FALSE(CanUndo());
    frame->ActivateChildFrame(FramesOf(*kate).front());
    EXPECT_TRUE(CanUndo());
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(kate->Doc().m_strTitre, "Kate && Leopold");
    EXPECT_EQ(other->Doc().m_strTitre, "Kate && Leopold");
    EXPECT_TRUE(CanRedo());

    frame->OnFilePrintPreview();
    EXPECT_FALSE(CanRedo());
    frame->ClosePreview();
    EXPECT_TRUE(CanRedo());
}

// Each accepted dialog is one step named for what it changed; Cancel and the appearance
// commands make none.
TEST_F(FilmHistoryTest, StepsAreNamedForWhatChanged) {
    FilmDocument* film = OpenVoyage();
    const std::string picture = Picture("affiche.png", 114, 197);
    struct Case {
        std::function<void(FilmPropertiesDialog&)> change;
        const char* name;
    };
    const std::vector<Case> cases = {
        {[&](auto& d) { Type(d, FilmField::Director, "Agnès Varda"); }, "Modifier le réalisateur"},
        {[&](auto& d) { Type(d, FilmField::Year, "1962"); }, "Modifier l'année"},
        {[&](auto& d) { Type(d, FilmField::Country, "Italie"); }, "Modifier le pays"},
        {[&](auto& d) { Type(d, FilmField::Genre, "Drame"); }, "Modifier le genre"},
        {[&](auto& d) { Type(d, FilmField::Duration, "90 mn"); }, "Modifier la durée"},
        {[&](auto& d) { Type(d, FilmField::Cast, "Corinne Marchand"); }, "Modifier les acteurs"},
        {[&](auto& d) { Type(d, FilmField::Summary, "Deux heures."); }, "Modifier le résumé"},
        {[&](auto& d) {
             user.pictures = {picture};
             d.ChooseButton()->click();
         },
         "Changer l'affiche"},
        {[&](auto& d) { d.RemoveButton()->click(); }, "Retirer l'affiche"},
        {[&](auto& d) {
             Type(d, FilmField::Title, "Cléo");
             Type(d, FilmField::Year, "1961");
         },
         "Modifier les propriétés du film"},
    };
    for (const Case& c : cases) {
        Properties(c.change);
        EXPECT_EQ(film->History().Stack().undoText(), c.name);
    }
    EXPECT_EQ(Steps(*film), int(cases.size()));

    OnDialog([&](FilmPropertiesDialog& dialog) {
        Type(dialog, FilmField::Title, "Autre");
        return int(QDialog::Rejected);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    frame->Action(ID_COULEURS_BLANC)->trigger();
    EXPECT_EQ(Steps(*film), int(cases.size()));

    // Undone one by one, the film is the file it was read from, poster included.
    const CImageObject* shown = nullptr;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        frame->Action(ID_EDIT_UNDO)->trigger();
        if (i == 2) shown = film->Doc().m_pAffiche.get();  // the picture chosen, back
    }
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 600);
    EXPECT_EQ(film->PosterChange().change, PosterEdit::Change::None);
    EXPECT_FALSE(film->IsModified());
}

// Steps of the same text in a row are one; back to what it was, the step goes. Another field
// between them, or the film saved, keeps them apart.
TEST_F(FilmHistoryTest, StepsOfTheSameTextInARowMerge) {
    FilmDocument* film = OpenKate();
    Retitle("A");
    Retitle("B");
    EXPECT_EQ(Steps(*film), 1);
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");
    frame->Action(ID_EDIT_REDO)->trigger();
    Retitle("Kate & Leopold");
    EXPECT_EQ(Steps(*film), 0);
    EXPECT_FALSE(film->IsModified());

    Retitle("A");
    Properties([&](auto& d) { Type(d, FilmField::Year, "1990"); });
    Retitle("B");
    EXPECT_EQ(Steps(*film), 3);
    frame->Action(ID_FILE_SAVE)->trigger();
    Retitle("C");
    EXPECT_EQ(Steps(*film), 4);
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_FALSE(film->IsModified());
    EXPECT_EQ(film->Doc().m_strTitre, "B");
}

// Saving marks the state saved; what came before can still be undone, and saved: the old texts
// and the old poster are written back, and a poster the film did not have is taken away.
TEST_F(FilmHistoryTest, UndoneBeyondASaveTheFilmIsWrittenBackWithItsPoster) {
    FilmDocument* film = OpenVoyage();
    const std::string film0 = ReadBytes(scratch.File("Voyage.Film"));
    const std::string poster0 = ReadBytes(scratch.File("Voyage.jpg"));
    Properties([&](FilmPropertiesDialog& dialog) {
        Type(dialog, FilmField::Title, "Autre voyage");
        user.pictures = {Picture("affiche.png", 114, 197)};
        dialog.ChooseButton()->click();
    });
    frame->Action(ID_FILE_SAVE)->trigger();
    ASSERT_TRUE(ReadBytes(scratch.File("Voyage.jpg")) != poster0);
    EXPECT_FALSE(film->IsModified());

    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_TRUE(film->IsModified());
    EXPECT_EQ(WindowTitle(), "Velorine - Voyage.Film*");
    EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 600);
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(ReadBytes(scratch.File("Voyage.Film")), film0);
    EXPECT_TRUE(ReadBytes(scratch.File("Voyage.jpg")) == poster0);

    // Redone, the picture chosen is written again.
    frame->Action(ID_EDIT_REDO)->trigger();
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 114);
    EXPECT_TRUE(ReadBytes(scratch.File("Voyage.jpg")) != poster0);

    // A film that had no poster loses the one saved when it is undone, without a question: the
    // program wrote it.
    FilmDocument* kate = OpenKate();
    Properties([&](FilmPropertiesDialog& dialog) {
        user.pictures = {Picture("rouge.png", 114, 197)};
        dialog.ChooseButton()->click();
    });
    frame->Action(ID_FILE_SAVE)->trigger();
    ASSERT_TRUE(std::filesystem::exists(scratch.File("Kate.jpg")));
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_TRUE(kate->IsModified());
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(std::filesystem::exists(scratch.File("Kate.jpg")));
    EXPECT_TRUE(user.asked.empty());
}

// A picture dropped is a step; a film read again from its file forgets its history.
TEST_F(FilmHistoryTest, DroppedPicturesAreStepsAndReadingTheFileAgainForgetsThem) {
    FilmDocument* film = OpenKate();
    ASSERT_TRUE(
        UsePictureAsPoster(*film, QString::fromStdString(Picture("a.png", 114, 197)), user, frame));
    EXPECT_EQ(film->History().Stack().undoText(), "Changer l'affiche");
    user.answers = {IDNO};
    EXPECT_EQ(app->OpenDocumentFile(film->PathName()), film);
    EXPECT_EQ(Steps(*film), 0);
    EXPECT_EQ(film->Doc().m_pAffiche, nullptr);
}

// Past the bound, the oldest steps go and the newest stays, even alone over it; the saved state
// is found again while its step is kept.
TEST_F(FilmHistoryTest, PostersInTheHistoryAreBoundedByTheirBytes) {
    FilmDocument* film = OpenKate();
    const std::size_t poster = 400 * 691;  // a picture decoded, at a byte a pixel
    film->History().SetLimitBytes(poster * 5 / 2);
    for (int i = 0; i < 6; ++i) {
        // Pictures of their own: the same one twice is no change.
        QImage image(400, 691, QImage::Format_RGB32);
        image.fill(qRgb(40 * i, 0, 255 - 40 * i));
        const QString picture = QString::fromStdString(scratch.File(std::to_string(i) + ".png"));
        ASSERT_TRUE(image.save(picture));
        ASSERT_TRUE(UsePictureAsPoster(*film, picture, user, frame));
        if (i == 3) frame->Action(ID_FILE_SAVE)->trigger();
    }
    // Each step holds the picture it replaced: two of them fit.
    EXPECT_EQ(Steps(*film), 2);
    EXPECT_LE(film->History().Bytes(), film->History().LimitBytes());
    frame->Action(ID_EDIT_UNDO)->trigger();
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(film->History().Stack().isClean());
    EXPECT_FALSE(film->IsModified());

    film->History().SetLimitBytes(1);
    Retitle("B");
    EXPECT_EQ(Steps(*film), 1);
    EXPECT_EQ(film->History().Stack().undoText(), "Modifier le titre");
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");
}

}  // namespace
