// Document windows: one film shared by several windows, their titles, where new ones go, closing
// them by menu and by key, and the settings commands redrawing every window at once.
#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "app/shell/WindowCascade.h"

using namespace velorine;

namespace {

class DocumentWindowsTest : public RunningAppTest {
protected:
    QStringList Titles() const {
        QStringList titles;
        for (QMdiSubWindow* w : frame->MdiArea()->subWindowList(QMdiArea::CreationOrder))
            titles << w->windowTitle();
        return titles;
    }
};

TEST(WindowCascade, NewWindowsStepWithinTheAreaAndStartOverAtItsCorner) {
    const QSize area(1000, 600);
    const int bar = 16, step = 30;
    struct Case {
        QSize wanted;
        QSize first;   // the first window's size, at the corner
        int restarts;  // the first window back at the corner
    };
    for (const Case& c : {
             // Larger than the area: the area, each step smaller, until less than 750 x 450.
             Case{{1200, 900}, {1000, 600}, 6},
             // Too tall only: the vertical scroll bar widens it.
             Case{{700, 900}, {716, 600}, 6},
             // Smaller: its own size, until less than 375 x 225 is left.
             Case{{500, 300}, {500, 300}, 13},
         }) {
        SCOPED_TRACE(c.wanted.width());
        std::optional<QPoint> last;
        for (int i = 0; i <= c.restarts; ++i) {
            const QRect place = CascadePlace(area, c.wanted, bar, last, step);
            EXPECT_TRUE(QRect(QPoint(), area).contains(place)) << i;
            const int k = i == c.restarts ? 0 : i;
            EXPECT_EQ(place.topLeft(), QPoint(k * step, k * step)) << i;
            // Within the area, and as wide as the cover or the room there.
            if (k == 0)
                EXPECT_EQ(place.size(), c.first) << i;
            else
                EXPECT_GE(place.width(), std::min(c.wanted.width(), area.width() - k * step));
            last = place.topLeft();
        }
    }
}

TEST_F(DocumentWindowsTest, NewWindowsCascadeWithinTheArea) {
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    for (int i = 0; i < 11; ++i) frame->OnWindowNew();
    const QRect area(QPoint(), frame->MdiArea()->viewport()->size());
    const QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 12);
    int atCorner = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(area.contains(windows[i]->geometry())) << i;
        if (i > 0) {
            EXPECT_NE(windows[i]->pos(), windows[i - 1]->pos()) << i;
        }
        if (windows[i]->pos() == QPoint()) ++atCorner;
    }
    EXPECT_GE(atCorner, 2);
}

TEST_F(DocumentWindowsTest, NewWindowNumbersTheWindowsOfOneFilm) {
    FilmDocument* film = app->OpenDocumentFile(Film());
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(Titles(), QStringList({"le-voyage.Film"}));

    frame->Action(ID_WINDOW_NEW)->trigger();
    EXPECT_EQ(Titles(), QStringList({"le-voyage.Film:1", "le-voyage.Film:2"}));
    EXPECT_EQ(app->Documents(), std::vector<FilmDocument*>({film}));
    EXPECT_EQ(frame->ActiveMdiChild()->GetDocument(), film);
    // The main window names the document, without the window's number.
    EXPECT_EQ(frame->windowTitle(), "Velorine - le-voyage.Film");

    frame->OnWindowNew();
    FramesOf(*film).front()->close();
    Settle();
    EXPECT_EQ(Titles(), QStringList({"le-voyage.Film:1", "le-voyage.Film:2"}));
    FramesOf(*film).front()->close();
    Settle();
    EXPECT_EQ(Titles(), QStringList({"le-voyage.Film"}));
}

TEST_F(DocumentWindowsTest, MaximisedWindowPutsItsTitleInBrackets) {
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    frame->OnWindowNew();
    frame->ActiveMdiChild()->showMaximized();
    Settle();
    EXPECT_EQ(frame->windowTitle(), "Velorine - [le-voyage.Film:2]");
    frame->ActiveMdiChild()->showNormal();
    Settle();
    EXPECT_EQ(frame->windowTitle(), "Velorine - le-voyage.Film");
}

TEST_F(DocumentWindowsTest, LastWindowTakesTheDocumentWithIt) {
    std::weak_ptr<FilmDocument> watch;
    {
        FilmDocument* film = app->OpenDocumentFile(Film());
        ASSERT_NE(film, nullptr);
        frame->OnWindowNew();
        watch = FramesOf(*film).front()->View()->SharedDocument();
    }
    frame->ActiveMdiChild()->close();
    Settle();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(app->Documents().size(), 1u);
    frame->ActiveMdiChild()->close();
    Settle();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(app->Documents().empty());
}

TEST_F(DocumentWindowsTest, CloseKeysCloseTheActiveWindowOrItsWholeFilm) {
    FilmDocument* other = app->OpenDocumentFile(Film("other.Film"));
    ASSERT_NE(other, nullptr);
    FilmDocument* voyage = app->OpenDocumentFile(Film());
    ASSERT_NE(voyage, nullptr);
    frame->OnWindowNew();
    ASSERT_EQ(Titles().size(), 3);
    EXPECT_EQ(frame->Action(ID_FILE_CLOSE)->text(), "&Fermer\tCtrl+W");
    // Pressed on the cover, as after a click on it: Ctrl+F4 closes the active window only.
    const auto press = [this](Qt::Key key) {
        QWidget* cover = frame->ActiveMdiChild()->View()->viewport();
        cover->setFocus();
        QTest::keyClick(cover, key, Qt::ControlModifier);
        Settle();
    };
    press(Qt::Key_F4);
    EXPECT_EQ(Titles(), QStringList({"other.Film", "le-voyage.Film"}));
    // "&Fermer", Ctrl+W: every window of the active film.
    frame->ActivateChildFrame(FramesOf(*voyage).front());
    frame->OnWindowNew();
    press(Qt::Key_W);
    EXPECT_EQ(Titles(), QStringList({"other.Film"}));
    EXPECT_TRUE(user.asked.empty());  // nothing was modified: no question
    // A modified film's last window asks first; "Annuler" keeps it.
    FilmTexts texts = other->Edit().Texts();
    texts.title = "Autre";
    other->SetTexts(texts);
    press(Qt::Key_F4);
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(Titles().size(), 1);
}

TEST_F(DocumentWindowsTest, OpeningAnOpenFilmActivatesItsWindow) {
    FilmDocument* first = app->OpenDocumentFile(Film());
    ASSERT_NE(app->OpenDocumentFile(Film("other.Film")), nullptr);
    EXPECT_EQ(app->OpenDocumentFile(Film()), first);
    EXPECT_EQ(Titles().size(), 2);
    EXPECT_EQ(frame->ActiveMdiChild()->GetDocument(), first);
}

TEST_F(DocumentWindowsTest, PresetsRedrawEveryWindowOfEveryFilm) {
    FilmDocument* film = app->OpenDocumentFile(Film());
    frame->OnWindowNew();
    ASSERT_NE(app->OpenDocumentFile(Film("other.Film")), nullptr);
    std::vector<CVelorineView*> views;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
        views.push_back(qobject_cast<CChildFrame*>(w)->View());
    ASSERT_EQ(views.size(), 3u);
    ASSERT_EQ(FramesOf(*film).size(), 2u);
    // Side by side, so that none hides another.
    frame->Action(ID_WINDOW_TILE_HORZ)->trigger();
    Settle();

    for (CommandId id : {ID_COULEURS_BLANC, ID_COULEURS_NOIR}) {
        std::vector<int> painted;
        for (CVelorineView* v : views) painted.push_back(v->PaintCount());
        frame->Action(id)->trigger();
        for (CVelorineView* v : views) EXPECT_EQ(v->UpdateCount(), id == ID_COULEURS_BLANC ? 1 : 2);
        // Each view paints again with the new settings.
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return views[i]->PaintCount() > painted[i]; }))
                << "view " << i;
        }
    }
    EXPECT_EQ(CoverStyle.CouleurFondVelorine, 0x00000000u);
    EXPECT_EQ(IsOptionsModifiees, 1);
}

TEST_F(DocumentWindowsTest, PresetsWorkWithoutAnyFilmOpen) {
    frame->Action(ID_COULEURS_BLANC)->trigger();
    EXPECT_EQ(CoverStyle.CouleurResume, 0x00FF0000u);
    EXPECT_EQ(IsOptionsModifiees, 1);
}

}  // namespace
