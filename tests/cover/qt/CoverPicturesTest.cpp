// Posters and the picture background on recorded calls, and the transparent background in pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/QPainterSurface.h"
#include "settings/CoverStyle.h"

using namespace velorine;

namespace {

std::vector<std::string> Blits(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind("StretchDIBits ", 0) == 0) out.push_back(c);
    return out;
}

// Spells a copy the way the recording surface writes it, with the whole picture as the source:
// origin 0 0, then sw and sh, which return in the dib(...) part. Callers pass heights as negative
// numbers because y falls towards the bottom of the page.
std::string Blit(int x, int y, int w, int h, int sw, int sh, int depth,
                 const char* rop = "SRCCOPY") {
    return "StretchDIBits " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(w) + " " + std::to_string(h) + " 0 0 " + std::to_string(sw) + " " +
           std::to_string(sh) + " dib(" + std::to_string(sw) + "x" + std::to_string(sh) + "x" +
           std::to_string(depth) + ") 1 " + rop;
}

struct PosterCase {
    int w, h;
    int front[4], spine[4];  // xDest, yDest, destWidth, destHeight
};

TEST(Posters, FittedIntoTheFrontAndTheSpineBox) {
    // The boxes are 11400 x 19700 from (16450, -650) and 2600 x 3700 from (13550, -950). The
    // picture keeps its proportions, fills one side and is centred along the other. For 300 x 450
    // the front height is 11400 * 450 / 300 = 17100, and half of the 2600 left over moves y down
    // to -1950. On the spine the height is the limit: the width is 3700 * 300 / 450 = 2466.67 and
    // x is 13550 + 66.67. Both lose their fraction only at the end, giving 2466 and 13616;
    // centring the truncated width would give 13617.
    const PosterCase cases[] = {
        {300, 450, {16450, -1950, 11400, -17100}, {13616, -950, 2466, -3700}},
        {100, 100, {16450, -4800, 11400, -11400}, {13550, -1500, 2600, -2600}},
        {114, 197, {16450, -650, 11400, -19700}, {13779, -950, 2141, -3700}},
        {26, 37, {16450, -2388, 11400, -16223}, {13550, -950, 2600, -3700}},
        {640, 480, {16450, -6225, 11400, -8550}, {13550, -1825, 2600, -1950}},
        {200, 400, {17225, -650, 9850, -19700}, {13925, -950, 1850, -3700}},
        {1, 1000, {22140, -650, 19, -19700}, {14848, -950, 3, -3700}},
    };
    for (const auto& c : cases) {
        CVelorineDoc doc;
        doc.m_pAffiche = std::make_unique<CImageObject>();
        ASSERT_GT(doc.m_pAffiche->Create(c.w, c.h, 24, -1), 0);
        RecordingSurface surface;
        DrawCover(surface, VideoCassetteLayout(), doc, CoverStyleRecord{}, nullptr);
        const std::vector<std::string> expected = {
            Blit(c.front[0], c.front[1], c.front[2], c.front[3], c.w, c.h, 24),
            Blit(c.spine[0], c.spine[1], c.spine[2], c.spine[3], c.w, c.h, 24)};
        EXPECT_EQ(Blits(surface.Calls()), expected) << c.w << "x" << c.h;
    }
}

TEST(Posters, PaletteIsSelectedAroundBothCopiesAndRestored) {
    CVelorineDoc doc;
    doc.m_pAffiche = std::make_unique<CImageObject>();
    doc.m_pAffiche->Create(300, 450, 8, -1);
    doc.m_pAffiche->GetImpl()->SetGreyPalette(256);
    RecordingSurface surface;
    DrawCover(surface, VideoCassetteLayout(), doc, CoverStyleRecord{}, nullptr);
    std::vector<std::string> palettes;
    // Cuts each call after its first argument. "SelectPalette " and "StretchDIBits " are both 14
    // characters long, so a search from index 14 finds the space behind that argument.
    // "RealizePalette" has none there, so find returns npos and the call is kept whole.
    for (const auto& c : surface.Calls())
        if (c.rfind("SelectPalette", 0) == 0 || c == "RealizePalette" ||
            c.rfind("StretchDIBits", 0) == 0)
            palettes.push_back(c.substr(0, c.find(' ', 14)));
    const std::vector<std::string> expected = {
        "SelectPalette palette(256)", "RealizePalette", "RealizePalette",
        "StretchDIBits 16450",        "RealizePalette", "StretchDIBits 13616",
        "SelectPalette null"};
    EXPECT_EQ(palettes, expected);
}

TEST(Posters, NoPosterDrawsNothing) {
    CVelorineDoc doc;
    RecordingSurface surface;
    DrawCover(surface, VideoCassetteLayout(), doc, CoverStyleRecord{}, nullptr);
    EXPECT_TRUE(Blits(surface.Calls()).empty());
    EXPECT_TRUE(surface.CallsNamed("SelectPalette").empty());
}

// Draws the picture background for a film without posters, so the copies in a trace are tiles and
// nothing else. A test prepares picture and style first, since Trace passes them on as they stand.
// The picture's address is passed even if Create was not called, so "no picture" means an empty
// object here, not a null pointer.
class Mosaic : public testing::Test {
protected:
    std::vector<std::string> Trace(SurfaceMetrics m = {}) {
        RecordingSurface surface(m);
        CVelorineDoc doc;
        DrawCover(surface, VideoCassetteLayout(), doc, style, &picture);
        return surface.Calls();
    }
    CoverStyleRecord style = [] {
        CoverStyleRecord s;
        s.IsFondImage = 1;
        return s;
    }();
    CImageObject picture;
};

// The cover is 26000 x 19700 around the page centre (14850, -10500), so a cell is 2600 x 1970 and
// the first one starts at (1850, -650). The last, with i = 9 and j = 9, starts at (25250, -18380).
TEST_F(Mosaic, DefaultCountsGiveExactCells) {
    picture.Create(16, 8, 24, -1);
    const auto blits = Blits(Trace());
    ASSERT_EQ(blits.size(), 100u);
    // Columns left to right, rows top to bottom within each column.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(
                blits[std::size_t(i * 10 + j)],
                Blit(14850 - 13000 + 2600 * i, -10500 + 9850 - 1970 * j, 2600, -1970, 16, 8, 24));
    // The one rectangle allowed is the frame 100 units outside the spine's poster box; a fill
    // behind the tiles would be a second.
    const auto rectangles = [&] {
        std::vector<std::string> r;
        for (const auto& c : Trace())
            if (c.rfind("Rectangle", 0) == 0) r.push_back(c);
        return r;
    }();
    EXPECT_EQ(rectangles, std::vector<std::string>{"Rectangle 13450 -850 16250 -4750"})
        << "nothing is painted under the tiles";
}

TEST_F(Mosaic, CellsArePlacedFromUnroundedPositions) {
    picture.Create(4, 4, 24, -1);
    style.NbXMosaique = 1;
    style.NbYMosaique = 3;
    SurfaceMetrics portrait;
    portrait.widthMm = 210;
    portrait.heightMm = 297;  // Yc = -14850
    // The page centre is (10500, -14850), so the cover starts at (-2500, -5000). A cell is 19700 /
    // 3 = 6566.67 high, and the third starts at -5000 - 13133.33, cut to -18133. Adding up
    // truncated heights of 6566 would put it at -18132.
    EXPECT_EQ(Blits(Trace(portrait)),
              (std::vector<std::string>{Blit(-2500, -5000, 26000, -6566, 4, 4, 24),
                                        Blit(-2500, -11566, 26000, -6566, 4, 4, 24),
                                        Blit(-2500, -18133, 26000, -6566, 4, 4, 24)}));
}

TEST_F(Mosaic, NoPictureDrawsTheDiagonalsAndNoCountDrawsNothing) {
    auto lines = [](const std::vector<std::string>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind("MoveTo", 0) == 0 || c.rfind("LineTo", 0) == 0) out.push_back(c);
        return out;
    };
    // The fold lines run 150 units beyond the cover's edges at -650 and -20350, and come before
    // the diagonals in the trace.
    const std::vector<std::string> folds = {"MoveTo 13250 -500", "LineTo 13250 -20500",
                                            "MoveTo 16450 -500", "LineTo 16450 -20500"};
    std::vector<std::string> withDiagonals = folds;
    for (const char* s :
         {"MoveTo 1850 -650", "LineTo 27850 -20350", "MoveTo 27850 -650", "LineTo 1850 -20350"})
        withDiagonals.push_back(s);
    EXPECT_EQ(lines(Trace()), withDiagonals);

    picture.Create(4, 4, 8, -1);
    picture.GetImpl()->SetGreyPalette(16);
    for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {-3, 5}}) {
        style.NbXMosaique = x;
        style.NbYMosaique = y;
        // The fixed indexes below depend on the calls made before the background: one more call
        // there moves the palette selection away from position 8.
        const auto calls = Trace();
        EXPECT_TRUE(Blits(calls).empty()) << x << "x" << y;
        EXPECT_EQ(lines(calls), folds);
        // The palette is still selected and put back.
        EXPECT_EQ(calls[8], "SelectPalette palette(16) 1");
        EXPECT_EQ(calls[10], "SelectPalette null 1");
    }
}

// The limit holds for each direction by itself: 26000 / 261 is about 99.6 units, under 100, so no
// tile is drawn however tall the cells are. The largest int in both directions must end the same
// way, which stepping through the cells one by one could not do in reasonable time.
TEST_F(Mosaic, CellsBelowOneMillimetreDrawNoTile) {
    picture.Create(4, 4, 24, -1);
    struct Case {
        int x, y;
        std::size_t tiles;
    };
    // 26000 / 260 and 19700 / 197 are exactly 100 units; one more cell makes them smaller.
    for (const Case c : {Case{260, 1, 260}, Case{261, 1, 0}, Case{1, 197, 197}, Case{1, 198, 0},
                         Case{100, 100, 10000}, Case{2147483647, 2147483647, 0},
                         Case{2147483647, 1, 0}, Case{1, 2147483647, 0}}) {
        style.NbXMosaique = c.x;
        style.NbYMosaique = c.y;
        const auto blits = Blits(Trace());
        EXPECT_EQ(blits.size(), c.tiles) << c.x << "x" << c.y;
        if (c.tiles == 260) {
            EXPECT_EQ(blits.back(), Blit(14850 - 13000 + 259 * 100, -650, 100, -19700, 4, 4, 24));
        }
    }
}

// A 2 x 2 picture: red, transparent (index 1), green, blue.
void MakeTransparentPicture(CImageObject& picture) {
    picture.Create(2, 2, 8, -1);
    // Index 1 has a grey of its own that the pixel checks do not expect, so a transparent pixel
    // painted as an ordinary one would be noticed.
    const std::uint8_t rgb[] = {255, 0, 0,   77, 77, 77, 0,   255, 0,
                                0,   0, 255, 0,  0,  0,  255, 255, 255};
    picture.SetPalette(6, rgb);
    // Top row (memory row 1): red, transparent; bottom row: green, blue.
    picture.SetPixelIndex(0, 1, 0);
    picture.SetPixelIndex(1, 1, 1);
    picture.SetPixelIndex(0, 0, 2);
    picture.SetPixelIndex(1, 0, 3);
    picture.GetImpl()->transparentIndex = 1;
}

TEST_F(Mosaic, TransparentPixelsShowTheSurfaceAndFoldMarks) {
    MakeTransparentPicture(picture);
    style.NbXMosaique = 1;
    style.NbYMosaique = 1;
    constexpr double dpi = 100;
    auto px = [&](double units) { return int(std::lround(units * dpi / 2540.0)); };
    for (bool raster : {true, false}) {
        // The PDF side: the vector path (no raster operations) drawn onto a raster image.
        QImage image(px(29700), px(21000), QImage::Format_RGB32);
        image.fill(QColor(250, 240, 10));  // the surface's own colour
        {
            // The inner block destroys the surface and then the painter before any pixel is read,
            // and the image outlives both.
            QPainter painter(&image);
            QPainterSurfaceOptions o;
            o.dpi = dpi;
            o.printing = true;
            o.raster = raster;
            QPainterSurface surface(painter, o);
            CVelorineDoc doc;
            DrawCover(surface, VideoCassetteLayout(), doc, style, &picture);
        }
        // One cell covers the cover: its quarters are the four pixels.
        EXPECT_EQ(image.pixel(px(1850 + 6500), px(650 + 5000)), qRgb(255, 0, 0)) << raster;
        EXPECT_EQ(image.pixel(px(1850 + 19500), px(650 + 5000)), qRgb(250, 240, 10)) << raster;
        EXPECT_EQ(image.pixel(px(1850 + 6500), px(650 + 15000)), qRgb(0, 255, 0)) << raster;
        EXPECT_EQ(image.pixel(px(1850 + 19500), px(650 + 15000)), qRgb(0, 0, 255)) << raster;
        // The fold mark at the spine/front fold shows through the transparent quarter only.
        // (Unsnapped vector coordinates may put the one-pixel line on either neighbour.)
        auto markAt = [&](int y) {
            for (int x = px(16450) - 1; x <= px(16450) + 1; ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0)) return true;
            return false;
        };
        // The fold at 16450 lies right of the centre, 14850, so it crosses the transparent quarter
        // above and the blue one below.
        EXPECT_TRUE(markAt(px(650 + 4000))) << raster;
        EXPECT_FALSE(markAt(px(650 + 15000))) << raster;
    }
    // The picture's pixels are back as they were.
    EXPECT_EQ(picture.GetPixelIndex(1, 1), 1);
    EXPECT_EQ(picture.GetPixelIndex(0, 1), 0);
}

}  // namespace
