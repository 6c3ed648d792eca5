// The cover on screen: at its physical size where the display's reported size puts it, whatever
// the window's size, on the window colour.
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/VelorineView.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

using namespace velorine;

namespace {

class CoverViewTest : public AppTest {};

TEST_F(CoverViewTest, CoverStaysWhereTheDisplaySizePutsIt) {
    // With its poster, and a copy without one: the cover shows all the same.
    for (const QString& film : {ExampleFilm(), Film()}) {
        SCOPED_TRACE(film.toStdString());
        CVelorineApp app(&user);
        ASSERT_TRUE(app.InitInstance({film}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame()));
        CChildFrame* child = app.MainFrame()->ActiveMdiChild();
        CVelorineView* view = child->View();

        const PageSetup setup = view->ScreenPageSetup();
        EXPECT_FALSE(setup.printing);
        EXPECT_TRUE(setup.raster);
        // Physical size: the display's reported millimetres at its real density.
        const QScreen* display = view->screen();
        EXPECT_EQ(QSizeF(setup.page.widthMm, setup.page.heightMm), display->physicalSize());
        EXPECT_NEAR(setup.dpi,
                    display->size().height() * view->devicePixelRatioF() * 25.4 /
                        display->physicalSize().height(),
                    0.01);
        // Widget pixels per millimetre, and the cover's top edge from the page centre.
        const double perMm = setup.dpi / view->devicePixelRatioF() / 25.4;
        const double centreX = WholeMillimetres(setup.page.widthMm) / 2.0;
        const double top = WholeMillimetres(setup.page.heightMm) / 2.0 - 197 / 2.0;
        ASSERT_GE(top, 3) << "the display is too small for this test";
        // A point of the back panel above its texts, and one just above the cover.
        const QPoint inside(int((centreX - 60) * perMm), int((top + 2) * perMm));
        const QPoint above(int((centreX - 60) * perMm), int((top - 2) * perMm));
        const QColor window = view->palette().color(QPalette::Base);

        for (const QSize size : {QSize(500, 300), QSize(700, 500), QSize(300, 200)}) {
            SCOPED_TRACE(size.width());
            child->resize(size);
            QApplication::processEvents();
            const int painted = view->PaintCount();
            const QImage shot = view->grab().toImage();
            EXPECT_GT(view->PaintCount(), painted);
            ASSERT_TRUE(shot.rect().contains(inside));
            EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(above), window);
        }
    }
}

}  // namespace
