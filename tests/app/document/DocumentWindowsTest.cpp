// Document windows: one film shared by several windows, their titles, closing, and the settings
// commands redrawing every window at once.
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

TEST_F(DocumentWindowsTest, CloseCommandClosesEveryWindowOfTheActiveFilm) {
    ASSERT_NE(app->OpenDocumentFile(Film("other.Film")), nullptr);
    ASSERT_NE(app->OpenDocumentFile(Film()), nullptr);
    frame->OnWindowNew();
    ASSERT_EQ(Titles().size(), 3);
    frame->Action(ID_FILE_CLOSE)->trigger();
    Settle();
    EXPECT_EQ(Titles(), QStringList({"other.Film"}));
    EXPECT_TRUE(user.asked.empty());  // documents are never modified: no question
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
