// The cover on screen: measured in the screen's device pixels at its physical size and zoomed,
// whatever the device pixel ratio (ctest runs these at 1, 1.5 and 2); centred in a window larger
// than it and scrolled, by its bars and the wheel, to its edges in a smaller one; and a tiled
// picture background without a seam when the cover is fitted to any window.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/VelorineView.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

using namespace velorine;

namespace {

class CoverViewTest : public RunningAppTest {
protected:
    void Open(const QString& film) {
        ASSERT_NE(app->OpenDocumentFile(film), nullptr);
        child = frame->ActiveMdiChild();
        view = child->View();
    }
    // The viewport as the screen shows it, in device pixels.
    QImage Shot() const { return view->viewport()->grab().toImage(); }
    QColor Window() const { return view->palette().color(QPalette::Base); }
    double Ratio() const { return view->devicePixelRatioF(); }

    CChildFrame* child = nullptr;
    CVelorineView* view = nullptr;
};

// The first and last pixels of row y that are not the window's colour.
std::optional<std::pair<int, int>> Ends(const QImage& shot, int y, QColor window) {
    std::optional<std::pair<int, int>> ends;
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, y) == window) continue;
        if (!ends) ends = std::pair(x, x);
        ends->second = x;
    }
    return ends;
}

TEST_F(CoverViewTest, TheCoverIsMeasuredInTheScreensDevicePixels) {
    Open(ExampleFilm());
    // The offscreen platform gives the screen no size: the cover is drawn at the density the
    // scale factor implies, 96 device-independent pixels an inch.
    const double devicePerMm = 96 * Ratio() / 25.4;
    struct Case {
        ViewMode mode;
        int percent;
        double widthMm;
    };
    for (const Case c : {Case{ViewMode::PhysicalSize, 100, 260}, Case{ViewMode::Zoom, 125, 325},
                         Case{ViewMode::Zoom, 50, 130}}) {
        SCOPED_TRACE(c.percent);
        if (c.mode == ViewMode::Zoom)
            frame->Zoom().SetZoom(c.percent);
        else
            frame->Zoom().SetPhysicalSize();
        // Large enough for the whole cover at 125 %.
        child->resize(1400, 1100);
        QApplication::processEvents();
        const QImage shot = Shot();
        const QRectF cover = view->CoverInViewport();
        const auto ends = Ends(shot, int(cover.center().y() * Ratio()), Window());
        ASSERT_TRUE(ends);
        EXPECT_NEAR(ends->second - ends->first + 1, c.widthMm * devicePerMm,
                    c.widthMm * devicePerMm / 100);
        // Centred in the window.
        EXPECT_NEAR((ends->first + ends->second + 1) / 2.0, shot.width() / 2.0, 1);
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    }
}

TEST_F(CoverViewTest, AWindowSmallerThanTheCoverScrollsToItsEdgesInEveryMode) {
    Open(ExampleFilm());
    for (const int percent : {100, 150}) {
        SCOPED_TRACE(percent);
        if (percent == 100)
            frame->Zoom().SetPhysicalSize();
        else
            frame->Zoom().SetZoom(percent);
        child->resize(500, 320);
        QApplication::processEvents();
        QScrollBar* down = view->verticalScrollBar();
        ASSERT_TRUE(down->isVisible());
        ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
        down->setValue(0);
        view->horizontalScrollBar()->setValue(0);
        // The wheel scrolls, without Ctrl.
        const QPointF middle(100, 100);
        QWheelEvent wheel(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        EXPECT_GT(down->value(), 0);

        // At the bottom, the cover's last line shows, the margin below it; at the right, its
        // right edge.
        down->setValue(down->maximum());
        QApplication::processEvents();
        const QRectF cover = view->CoverInViewport();
        EXPECT_LT(cover.bottom(), view->viewport()->height());
        const QImage shot = Shot();
        // The back panel's black under its last line, and the window's colour below the cover.
        const QPointF inside = cover.bottomLeft() + QPointF(cover.width() * 0.2, -4);
        const QPointF below(inside.x(), cover.bottom() + 8);
        EXPECT_EQ(shot.pixelColor((inside * Ratio()).toPoint()), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor((below * Ratio()).toPoint()), Window());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        EXPECT_LT(view->CoverInViewport().right(), view->viewport()->width());
    }
}

TEST_F(CoverViewTest, FittedTilesOfAPictureBackgroundLeaveNoSeam) {
    // An opaque picture, seven by five on the cover, and a film with no poster whose only texts,
    // "Film de" and "Avec...", are black: every pixel inside the cover is the picture's, the
    // texts' or the small poster box's.
    QImage red(24, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    const std::string picture = scratch.File("rouge.png");
    ASSERT_TRUE(red.save(QString::fromStdString(picture)));
    ASSERT_EQ(BackgroundImage.Load(picture, IMAGE_PNG), 1);
    CoverStyle.IsFondImage = 1;
    CoverStyle.NbXMosaique = 7;
    CoverStyle.NbYMosaique = 5;
    CoverStyle.CouleurTourPetiteAffiche = 0x0000FF;
    CoverStyle.CouleurRealisateur = CoverStyle.CouleurActeurs = 0;
    const std::string film = scratch.File("vide.Film");
    WriteBytes(film, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    Open(QString::fromStdString(film));
    frame->Zoom().SetFit();
    for (const QSize size : {QSize(500, 330), QSize(747, 521), QSize(1003, 611)}) {
        SCOPED_TRACE(size.width());
        child->resize(size);
        QApplication::processEvents();
        const QImage shot = Shot();
        const QRect inside = QRectF(view->CoverInViewport().topLeft() * Ratio(),
                                    view->CoverInViewport().bottomRight() * Ratio())
                                 .toAlignedRect()
                                 .adjusted(2, 2, -3, -3);
        int seams = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (shot.pixelColor(x, y) == Window()) ++seams;
        EXPECT_EQ(seams, 0) << "at " << view->ShownPercent() << " %";
    }
}

}  // namespace
