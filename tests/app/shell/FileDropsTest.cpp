// Files dropped on the main window, as the window system hands them over: films open, a picture
// over a film's window becomes its poster, anything else is refused where it is held.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMdiArea>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/editing/FilmPropertiesDialog.h"
#include "app/editing/PosterFramer.h"
#include "app/shell/CommandTable.h"
#include "image/ImageObject.h"

using namespace velorine;

namespace {

// Builds drag and drop events by hand and sends them straight to the main window, so its handlers
// answer without a real pointer. Positions are in the main window's coordinates.
class FileDropsTest : public RunningAppTest {
protected:
    // The caller owns the result and must keep it alive while events use it: a Qt drag event holds
    // only a pointer to its data.
    static std::unique_ptr<QMimeData> Files(const std::vector<std::string>& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        data->setUrls(urls);
        return data;
    }
    // Where a drag held over the main window is taken: the cursor's answer.
    bool Accepted(const QMimeData& data, QPoint at) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns once the event has been handled, so the answer can be read from it at
        // once.
        QApplication::sendEvent(frame, &enter);
        return enter.isAccepted();
    }
    bool MoveAccepted(const QMimeData& data, QPoint at) {
        // Asks about a new position of a drag that is already over the window, so Accepted must
        // have taken it in first.
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        return move.isAccepted();
    }
    // A whole drag: it comes in (Qt takes no drop without that), then is dropped at.
    bool Drop(const QMimeData& data, QPoint at) {
        // The answer is left aside on purpose: even where the drag is refused the drop is still
        // tried, and its own answer is the one returned.
        Accepted(data, at);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &drop);
        Settle();
        return drop.isAccepted();
    }
    // The middle of a film's view, and a place of the main window outside every film.
    QPoint OnFilm(const CChildFrame& window) const {
        const CVelorineView* view = window.View();
        // Event positions are relative to the main window, so the view's centre is translated.
        // Work it out after the windows are laid out, since moving them makes it stale.
        return view->mapTo(frame, view->rect().center());
    }
    // A point on the tool bar, which lies outside the area that holds the films' windows.
    QPoint OffFilms() const { return frame->ToolBar()->mapTo(frame, QPoint(200, 5)); }
    // A picture of the front panel's shape by default.
    std::string Png(const std::string& name, int width = 57, int height = 99) const {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::red);
        const std::string path = scratch.File(name);
        image.save(QString::fromStdString(path), "PNG");
        return path;
    }
};

TEST_F(FileDropsTest, DroppedFilmsOpenAsOpenDoes) {
    // The second name has its extension in capitals, which must count as a film too.
    const auto films = Files({Film("a.Film").toStdString(), Film("b.FILM").toStdString()});
    EXPECT_TRUE(Accepted(*films, OffFilms()));
    EXPECT_TRUE(Drop(*films, OffFilms()));
    ASSERT_EQ(app->Documents().size(), 2u);
    EXPECT_EQ(app->Documents()[0]->Title(), "a.Film");
    EXPECT_EQ(app->Documents()[1]->Title(), "b.FILM");
    // The film opened last comes first in the recent files.
    EXPECT_EQ(app->RecentFiles().Files().front(), QString::fromStdString(scratch.File("b.FILM")));

    // A film that cannot be read is told, as when opened from the menu.
    const auto absent = Files({scratch.File("absent.Film")});
    // The drop is taken although the file does not exist; the failure shows only in the message
    // that follows.
    EXPECT_TRUE(Drop(*absent, OffFilms()));
    ASSERT_EQ(user.asked.size(), 1u);
    // rfind from position 0 tests the start of the text only, leaving out the path and the reason.
    EXPECT_EQ(user.asked[0].text.rfind("Impossible d'ouvrir le document", 0), 0u);
}

TEST_F(FileDropsTest, PictureDroppedOnAFilmBecomesItsPoster) {
    FilmDocument* first = app->OpenDocumentFile(Film("a.Film"));
    FilmDocument* second = app->OpenDocumentFile(Film("b.Film"));
    // Side by side, neither film covers the other, so the centre of the first one's view really
    // lies on it.
    frame->MdiArea()->tileSubWindows();
    Settle();
    const auto picture = Files({Png("affiche.png")});
    CChildFrame* target = FramesOf(*first).front();

    // Taken over a film's window only: elsewhere the pointer says no.
    EXPECT_TRUE(Accepted(*picture, OnFilm(*target)));
    // One drag, moved off the film and back: the answer follows the position and is not fixed when
    // the drag comes in.
    EXPECT_FALSE(MoveAccepted(*picture, OffFilms()));
    EXPECT_TRUE(MoveAccepted(*picture, OnFilm(*target)));
    EXPECT_FALSE(Drop(*picture, OffFilms()));
    EXPECT_EQ(first->Doc().m_pAffiche, nullptr);

    EXPECT_TRUE(Drop(*picture, OnFilm(*target)));
    ASSERT_NE(first->Doc().m_pAffiche, nullptr);
    // The full width of 57 shows that a picture of the right shape is kept whole.
    EXPECT_EQ(first->Doc().m_pAffiche->GetWidth(), 57);
    EXPECT_EQ(first->PosterChange().change, PosterEdit::Change::Chosen);
    EXPECT_TRUE(first->IsModified());
    EXPECT_EQ(second->Doc().m_pAffiche, nullptr);
    // The drop also brings its target forward, though the other film was opened after it.
    EXPECT_EQ(frame->ActiveMdiChild(), target);
    EXPECT_TRUE(user.modalTitles.empty());

    // Of another shape, it is framed in the film's properties first: cancelled, nothing changes.
    const auto wide = Files({Png("large.png", 48, 36)});
    // True although the dialog is cancelled: the answer tells that the drop was taken, not that
    // the film changed.
    EXPECT_TRUE(Drop(*wide, OnFilm(*target)));
    EXPECT_EQ(user.modalTitles, std::vector<QString>({"Propriétés du film"}));
    EXPECT_EQ(first->Doc().m_pAffiche->GetWidth(), 57);
    bool framed = false;
    user.onModal = [&](QDialog& dialog) {
        // isHidden rather than isVisible, because a child of a dialog that is not on screen is
        // never visible, even when it has not been hidden itself.
        framed = !static_cast<FilmPropertiesDialog&>(dialog).Framer()->isHidden();
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(Drop(*wide, OnFilm(*target)));
    EXPECT_TRUE(framed);
    // The height of 36 is kept and the width cut to the panel's shape: 36 x 57 / 99 = 20.7, hence
    // 21 of the 48 columns.
    EXPECT_EQ(first->Doc().m_pAffiche->GetWidth(), 21);
    EXPECT_EQ(first->Doc().m_pAffiche->GetHeight(), 36);
    EXPECT_TRUE(first->PosterChange().framed);
}

TEST_F(FileDropsTest, ADroppedCollectionIsImportedAskingOnlyTheFolder) {
    const std::string csv = scratch.File("cassettes.CSV");
    WriteBytes(csv, "Titre;Ann\u00e9e\nLe Voyage;1979\nLe Chat;1956\n");
    const auto collection = Files({csv});
    // The answer given when the import asks for its folder; the test does not create that folder
    // itself.
    user.folders = {QString::fromStdString(scratch.File("films"))};
    EXPECT_TRUE(Accepted(*collection, OffFilms()));
    EXPECT_TRUE(Drop(*collection, OffFilms()));
    // No caption recorded: the dropped file is already known, so no dialog asks for one.
    EXPECT_TRUE(user.lastCaption.isEmpty());
    ASSERT_EQ(user.folderQuestions.size(), 1u);
    // Both rows are written to disk, but only the first becomes an open document.
    EXPECT_TRUE(std::filesystem::exists(scratch.File("films/Le Chat.Film")));
    ASSERT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(app->Documents()[0]->Title(), "Le Voyage.Film");
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0].text, "2 films import\u00e9s dans " + scratch.File("films") +
                                      " (0 affiche, 0 ignor\u00e9).");
}

TEST_F(FileDropsTest, AnythingElseIsRefused) {
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    // Held over a film, where a good picture would be taken, so each refusal below is due to the
    // data and not to the place.
    const QPoint on = OnFilm(*frame->ActiveMdiChild());
    WriteBytes(scratch.File("notes.txt"), "Le Voyage\r\n");
    // Text under a picture's name: the content has to be looked at, not just the extension.
    WriteBytes(scratch.File("faux.png"), "pas une image");
    for (const char* name : {"a.csv", "b.csv"})
        WriteBytes(scratch.File(name), "Titre\nLe Voyage\n");
    // A folder can bear a collection's extension, so the name alone is not enough here either.
    std::filesystem::create_directory(scratch.File("dossier.csv"));
    const std::string png = Png("affiche.png");
    auto web = std::make_unique<QMimeData>();
    // Ends like a picture but is no local file.
    web->setUrls({QUrl("https://example.org/affiche.png")});
    auto text = std::make_unique<QMimeData>();
    text->setText("Le Voyage");
    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
    } cases[] = {
        {"a text file", Files({scratch.File("notes.txt")})},
        {"a picture by its name only", Files({scratch.File("faux.png")})},
        {"two pictures", Files({png, png})},
        {"a film and a picture", Files({Film("a.Film").toStdString(), png})},
        {"two collections", Files({scratch.File("a.csv"), scratch.File("b.csv")})},
        {"a folder named as a collection", Files({scratch.File("dossier.csv")})},
        {"a web address", std::move(web)},
        {"text", std::move(text)},
        {"a folder", Files({scratch.Path().string()})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Accepted(*c.data, on)) << c.what;
        // The drop is tried as well, since its handler must refuse by itself and not rely on the
        // drag's answer.
        EXPECT_FALSE(Drop(*c.data, on)) << c.what;
    }
    // A mixed drop is refused whole: had its film been opened, there would be a second document.
    EXPECT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(app->Documents()[0]->Doc().m_pAffiche, nullptr);

    // Nothing is taken while the print preview hides the films.
    frame->OnFilePrintPreview();
    // The same kind of drop at the same place is taken in the first test, so only the preview
    // makes the difference. The temporary data lives until the end of the statement, longer than
    // the event that points to it.
    EXPECT_FALSE(Accepted(*Files({Film("b.Film").toStdString()}), OffFilms()));
    frame->ClosePreview();
}

}  // namespace
