// The printer's correction: the whole page moved by exactly the measured shift and scaled about
// its centre on paper and in files, never on screen; and the texts it is given in.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "film/VelorineDoc.h"
#include "render/CoverPage.h"
#include "render/PageCorrection.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

// 254 dpi: one pixel is ten logical units, so 150 units are 15 pixels.
constexpr double kDpi = 254;

QImage Page(const CVelorineDoc& film, const CoverStyleRecord& style, CImageObject* background,
            bool printing, const PageCorrection& correction) {
    PageSetup setup;
    setup.dpi = kDpi;
    setup.printing = printing;
    setup.raster = true;
    setup.page.correction = correction;
    QImage image(PixelSize(setup.page, kDpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawCoverPage(painter, film, style, background, setup);
    return image;
}

TEST(PageCorrection, MovesEveryDrawnElementOnPaperAndNothingOnScreen) {
    CVelorineDoc film;
    std::string error;
    ASSERT_TRUE(film.OnOpenDocument(SourcePath("examples/le-voyage.Film"), error)) << error;
    ASSERT_NE(film.m_pAffiche, nullptr);
    // A tiled transparent background as well: fold marks, tiles, poster, box and texts.
    CImageObject background(SourcePath("examples/fond-etoiles.gif"), IMAGE_GIF);
    ASSERT_TRUE(background.IsValid());
    CoverStyleRecord style;
    style.IsFondImage = 1;

    PageCorrection shift;
    shift.dxMm = 1.5;
    shift.dyMm = -2.0;  // downward: 200 units down the page, 20 pixels
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "paper" : "screen");
        const QImage plain = Page(film, style, &background, printing, {});
        const QImage moved = Page(film, style, &background, printing, shift);
        const int dx = printing ? 15 : 0, dy = printing ? 20 : 0;
        const int w = plain.width() - dx, h = plain.height() - dy;
        EXPECT_EQ(moved.copy(dx, dy, w, h), plain.copy(0, 0, w, h));
        // Nothing was drawn where the shift leaves the page: the cover is far from its edges.
        QImage blank(plain.size(), plain.format());
        blank.fill(Qt::white);
        EXPECT_EQ(plain.copy(w, 0, dx, plain.height()), blank.copy(w, 0, dx, plain.height()));
        EXPECT_EQ(plain.copy(0, h, plain.width(), dy), blank.copy(0, h, plain.width(), dy));
    }
}

TEST(PageCorrection, ScalesAboutThePageCentreThenShifts) {
    PageCorrection c;
    c.dxMm = -1.2;
    c.dyMm = 0.7;
    c.scalePercent = 101;
    const QPointF centre(1485, 1050);  // A4 landscape at 254 dpi
    const QTransform t = CorrectionTransform(c, kDpi, centre);
    const QPointF moved = t.map(centre);
    EXPECT_NEAR(moved.x(), centre.x() - 12, 1e-9);
    EXPECT_NEAR(moved.y(), centre.y() - 7, 1e-9);
    // 100 mm to the right of the centre and 50 mm above it come out 1 % further away.
    const QPointF far = t.map(centre + QPointF(1000, -500));
    EXPECT_NEAR(far.x() - moved.x(), 1010, 1e-9);
    EXPECT_NEAR(far.y() - moved.y(), -505, 1e-9);
}

TEST(PageCorrection, TextsAreReadWithinTheirLimits) {
    struct Case {
        const char* text;
        bool valid;
        double dx, dy;
    };
    const Case shifts[] = {
        {"1.5,-2", true, 1.5, -2}, {"+0.3, -20", true, 0.3, -20}, {"20,20", true, 20, 20},
        {"20.1,0", false, 0, 0},   {"0,-21", false, 0, 0},        {"1.5", false, 0, 0},
        {"1,2,3", false, 0, 0},    {"a,b", false, 0, 0},          {"1,,", false, 0, 0},
        {"nan,0", false, 0, 0},    {"1e1,0", true, 10, 0},        {"", false, 0, 0},
    };
    for (const Case& c : shifts) {
        SCOPED_TRACE(c.text);
        const auto shift = ParseShift(c.text);
        ASSERT_EQ(shift.has_value(), c.valid);
        if (!shift) continue;
        EXPECT_EQ(shift->dxMm, c.dx);
        EXPECT_EQ(shift->dyMm, c.dy);
        EXPECT_EQ(shift->scalePercent, 100);
    }
    EXPECT_EQ(ParseScale("95"), 95);
    EXPECT_EQ(ParseScale("104.5"), 104.5);
    EXPECT_FALSE(ParseScale("94.9"));
    EXPECT_FALSE(ParseScale("105.01"));
    EXPECT_FALSE(ParseScale("100%"));

    PageCorrection c;
    c.dxMm = 1.5;
    c.dyMm = -0.1;
    c.scalePercent = 99.5;
    EXPECT_EQ(CorrectionText(c), "1.5,-0.1,99.5");
    EXPECT_EQ(ParseCorrection(CorrectionText(c)), c);
    EXPECT_EQ(CorrectionText({}), "0,0,100");
    EXPECT_FALSE(ParseCorrection("1.5,-0.1"));
    EXPECT_FALSE(ParseCorrection("1.5,-0.1,200"));
    EXPECT_FALSE(ParseCorrection("30,0,100"));
}

}  // namespace
