// The view's modes: where the cover lies at its physical size, fitted and zoomed, for windows of
// three sizes; the zoom's steps and its place in the profile; and the pictures a view keeps.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/CoverViewLayout.h"
#include "app/document/DocumentPictures.h"
#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/document/ViewZoom.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "app/shell/ViewZoomControls.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

void ExpectRect(const QRectF& got, const QRectF& expected) {
    EXPECT_NEAR(got.left(), expected.left(), 0.01);
    EXPECT_NEAR(got.top(), expected.top(), 0.01);
    EXPECT_NEAR(got.width(), expected.width(), 0.01);
    EXPECT_NEAR(got.height(), expected.height(), 0.01);
}

TEST(CoverViewLayout, CoverRectangleInEachModeForThreeWindowSizes) {
    // The cover at 4 view pixels a millimetre, its fold marks 1.5 mm past its top and bottom:
    // 1040 x 788, 1040 x 800 with the marks.
    const ShownCover shown{260, 197, 1.5};
    const double physical = 4;
    struct Case {
        ViewMode mode;
        int percent;
        QSize window;
        QRectF expected;
        QSize content;
    };
    const Case cases[] = {
        // Larger than the window: after the margin, in an area to scroll.
        {ViewMode::PhysicalSize, 100, {800, 600}, {12, 18, 1040, 788}, {1064, 824}},
        // Smaller: centred, marks included.
        {ViewMode::PhysicalSize, 100, {1200, 900}, {80, 56, 1040, 788}, {1200, 900}},
        // Wide enough, too short: centred across, scrolled down.
        {ViewMode::PhysicalSize, 100, {1100, 600}, {30, 18, 1040, 788}, {1100, 824}},
        // Scaled by the side that limits it (cover and marks within the margins), centred.
        {ViewMode::Fit, 100, {800, 600}, {25.6, 16.32, 748.8, 567.36}, {800, 600}},
        {ViewMode::Fit, 100, {1200, 500}, {290.6, 15.565, 618.8, 468.86}, {1200, 500}},
        {ViewMode::Fit, 100, {1100, 600}, {175.6, 16.32, 748.8, 567.36}, {1100, 600}},
        // Zoomed: a percentage of the physical size, placed as it is.
        {ViewMode::Zoom, 50, {800, 600}, {140, 103, 520, 394}, {800, 600}},
        {ViewMode::Zoom, 50, {1200, 500}, {340, 53, 520, 394}, {1200, 500}},
        {ViewMode::Zoom, 200, {800, 600}, {12, 24, 2080, 1576}, {2104, 1624}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.percent << " "
                                        << c.window.width() << "x" << c.window.height());
        const CoverViewLayout layout =
            LayoutCoverView(c.mode, c.percent, shown, physical, c.window);
        ExpectRect(layout.cover, c.expected);
        EXPECT_EQ(layout.content, c.content);
        EXPECT_NEAR(layout.percent, 100 * c.expected.width() / 1040, 0.01);
        // Millimetres on the cover to the scrolled area and back.
        ExpectRect(QRectF(layout.ToContent({0, 0}), layout.ToContent({260, 197})), c.expected);
        EXPECT_NEAR(layout.ToCover(layout.ToContent({37, 150})).y(), 150, 1e-9);
    }
}

TEST(ViewZoom, StepsFromWhatIsShownWithinTheirRange) {
    struct Case {
        double shown;
        int in, out;
    };
    for (const Case& c :
         {Case{100, 125, 75}, Case{47.3, 50, 25}, Case{50, 75, 25}, Case{25, 50, 25},
          Case{399, 400, 375}, Case{400, 400, 375}, Case{12, 25, 25}, Case{124.999, 150, 100}}) {
        SCOPED_TRACE(c.shown);
        ViewZoom zoom;
        zoom.ZoomIn(c.shown);
        EXPECT_EQ(zoom.Mode(), ViewMode::Zoom);
        EXPECT_EQ(zoom.Percent(), c.in);
        zoom.ZoomOut(c.shown);
        EXPECT_EQ(zoom.Percent(), c.out);
    }
}

TEST(ViewZoom, ProfileKeepsTheModeInItsOwnSection) {
    struct Case {
        const char* value;
        ViewMode mode;
        int percent;
    };
    for (const Case& c :
         {Case{"ajuster", ViewMode::Fit, 100}, Case{"AJUSTER", ViewMode::Fit, 100},
          Case{"reelle", ViewMode::PhysicalSize, 100}, Case{"150", ViewMode::Zoom, 150},
          Case{"137", ViewMode::PhysicalSize, 100}, Case{"1000", ViewMode::PhysicalSize, 100},
          Case{"grand", ViewMode::PhysicalSize, 100}}) {
        SCOPED_TRACE(c.value);
        ViewZoom zoom;
        zoom.Read(ProfileFile::FromText(std::string("[Affichage]\nZoom=") + c.value + "\n"));
        EXPECT_EQ(zoom.Mode(), c.mode);
        EXPECT_EQ(zoom.Percent(), c.percent);
    }
    ViewZoom zoom;
    ProfileFile profile = ProfileFile::FromText("[Settings]\nNbXMosaique=3\n");
    zoom.Write(profile);
    EXPECT_EQ(profile.Text(), "[Settings]\nNbXMosaique=3\n") << "the default is not written";
    zoom.SetZoom(175);
    zoom.Write(profile);
    EXPECT_EQ(profile.Text(), "[Settings]\nNbXMosaique=3\n\n[Affichage]\nZoom=175\n");
    zoom.SetPhysicalSize();
    zoom.Write(profile);
    EXPECT_EQ(profile.Find("Affichage", "Zoom"), "reelle");
}

class CoverViewZoomTest : public RunningAppTest {
protected:
    QStringList Arguments() const override { return {ExampleFilm()}; }
    void SetUp() override {
        RunningAppTest::SetUp();
        child = frame->ActiveMdiChild();
        ASSERT_NE(child, nullptr);
        view = child->View();
    }
    QString Pane() const { return frame->ZoomControls().Pane()->text(); }

    CChildFrame* child = nullptr;
    CVelorineView* view = nullptr;
};

TEST_F(CoverViewZoomTest, FittedCoverIsDrawnWholeWhereItsRectangleSays) {
    frame->Action(ID_VIEW_FIT)->trigger();
    EXPECT_TRUE(frame->Action(ID_VIEW_FIT)->isChecked());
    EXPECT_FALSE(frame->Action(ID_VIEW_ACTUAL_SIZE)->isChecked());
    const QColor window = view->palette().color(QPalette::Base);
    for (const QSize size : {QSize(500, 300), QSize(420, 600)}) {
        SCOPED_TRACE(size.width());
        child->resize(size);
        QApplication::processEvents();
        const QRectF cover = view->CoverInViewport();
        const QSize room = view->viewport()->size();
        // Whole, centred, and as large as the margins allow on one side.
        EXPECT_GE(cover.left(), kCoverViewMargin - 0.5);
        EXPECT_GE(cover.top(), kCoverViewMargin - 0.5);
        EXPECT_LE(cover.right(), room.width() - kCoverViewMargin + 0.5);
        EXPECT_LE(cover.bottom(), room.height() - kCoverViewMargin + 0.5);
        EXPECT_NEAR(cover.center().x(), room.width() / 2.0, 1);
        EXPECT_NEAR(cover.width() / cover.height(), 260.0 / 197.0, 0.01);
        EXPECT_EQ(Pane(), QStringLiteral("%1\u00a0%").arg(std::lround(view->ShownPercent())));
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());

        // In device pixels: the black back panel just inside its top left corner, the window
        // colour beside it.
        const QImage shot = view->viewport()->grab().toImage();
        const double ratio = view->devicePixelRatioF();
        const auto at = [ratio](double x, double y) { return (QPointF(x, y) * ratio).toPoint(); };
        EXPECT_EQ(shot.pixelColor(
                      at(cover.left() + cover.width() * 0.02, cover.top() + cover.height() * 0.02)),
                  QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(at(cover.left() - 3, cover.center().y())), window);
        EXPECT_EQ(shot.pixelColor(at(cover.right() + 3, cover.center().y())), window);
    }
}

TEST_F(CoverViewZoomTest, ZoomCommandsStepEveryWindowAndShowScrollBars) {
    frame->OnWindowNew();
    CVelorineView* second = frame->ActiveMdiChild()->View();
    ASSERT_NE(second, view);
    child->resize(400, 300);
    QApplication::processEvents();
    const double physical = view->CoverInViewport().width();

    frame->Action(ID_VIEW_ZOOM_IN)->trigger();
    frame->Action(ID_VIEW_ZOOM_IN)->trigger();
    EXPECT_EQ(frame->Zoom().Mode(), ViewMode::Zoom);
    EXPECT_EQ(frame->Zoom().Percent(), 150);
    EXPECT_FALSE(frame->Action(ID_VIEW_ACTUAL_SIZE)->isChecked());
    EXPECT_FALSE(frame->Action(ID_VIEW_FIT)->isChecked());
    EXPECT_EQ(Pane(), QStringLiteral("150\u00a0%"));
    for (CVelorineView* v : {view, second}) {
        EXPECT_NEAR(v->ShownPercent(), 150, 1e-9);
        EXPECT_NEAR(v->CoverInViewport().width(), 1.5 * physical, 1e-9);
    }
    QApplication::processEvents();
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);

    // With Ctrl+- from the keyboard, down to the smallest step and no further.
    for (int i = 0; i < 8; ++i) QTest::keyClick(frame, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(frame->Zoom().Percent(), ViewZoom::kMinPercent);

    frame->Action(ID_VIEW_ACTUAL_SIZE)->trigger();
    EXPECT_TRUE(frame->Action(ID_VIEW_ACTUAL_SIZE)->isChecked());
    EXPECT_EQ(Pane(), QStringLiteral("100\u00a0%"));
    EXPECT_NEAR(view->CoverInViewport().width(), physical, 1e-9);
    // The physical size scrolls too in a window smaller than the cover.
    QApplication::processEvents();
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    // Clicked again, the item keeps its mark.
    frame->Action(ID_VIEW_ACTUAL_SIZE)->trigger();
    EXPECT_TRUE(frame->Action(ID_VIEW_ACTUAL_SIZE)->isChecked());
}

TEST_F(CoverViewZoomTest, CtrlWheelZoomsAboutThePointUnderThePointer) {
    child->resize(600, 450);
    frame->Zoom().SetZoom(100);
    QApplication::processEvents();
    const QPointF pointer(150, 120);
    const QPointF before = view->CoverToViewport().inverted().map(pointer);
    QWheelEvent wheel(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(frame->Zoom().Percent(), 125);
    QApplication::processEvents();
    const QPointF after = view->CoverToViewport().inverted().map(pointer);
    // Within a pixel, in millimetres.
    EXPECT_NEAR(after.x(), before.x(), 1 / view->PhysicalPixelsPerMm());
    EXPECT_NEAR(after.y(), before.y(), 1 / view->PhysicalPixelsPerMm());

    // Without Ctrl the wheel scrolls.
    const int scrolled = view->verticalScrollBar()->value();
    QWheelEvent plain(pointer, view->viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &plain);
    EXPECT_EQ(frame->Zoom().Percent(), 125);
    EXPECT_GT(view->verticalScrollBar()->value(), scrolled);
}

TEST_F(CoverViewZoomTest, TheModeIsKeptInTheProfile) {
    frame->Action(ID_VIEW_FIT)->trigger();
    frame->close();
    Settle();
    app->ExitInstance();
    EXPECT_EQ(ProfileFile::Load(ProfilePath()).Find("Affichage", "Zoom"), "ajuster");
    // The appearance keys were not touched.
    EXPECT_FALSE(ProfileFile::Load(ProfilePath()).Find("Settings", "CouleurTitre"));

    CVelorineApp next(&user);
    ASSERT_TRUE(next.InitInstance({}));
    EXPECT_EQ(next.MainFrame()->Zoom().Mode(), ViewMode::Fit);
    EXPECT_TRUE(next.MainFrame()->Action(ID_VIEW_FIT)->isChecked());
}

TEST_F(CoverViewZoomTest, PaintsDecodeThePosterOnceUntilTheFilmOrSettingsChange) {
    ScreenPictureCache& pictures = DocumentPictures::Of(*view->GetDocument());
    for (int i = 0; i < 3; ++i) view->viewport()->repaint();
    frame->OnWindowNew();
    QApplication::processEvents();
    frame->ActiveMdiChild()->View()->viewport()->repaint();
    EXPECT_EQ(pictures.Decodes(), 1);
    // The settings change: every view draws anew, from the poster decoded again once.
    frame->Action(ID_COULEURS_BLANC)->trigger();
    view->viewport()->repaint();
    view->viewport()->repaint();
    EXPECT_EQ(pictures.Decodes(), 2);
    // Far below the 2 MiB of the 600 x 900 poster decoded whole, and the window's copies.
    EXPECT_LT(pictures.KeptBytes(), std::size_t(8) << 20);
}

}  // namespace
