// The QPainter surface: where the cover's pixels land, and DrawText's own line layout.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "image/ImageImpl.h"
#include "platform/qt/QPainterSurface.h"
#include "platform/qt/TextLayout.h"
#include "settings/CoverStyle.h"
#include "support/CoverFont.h"

using namespace velorine;

namespace {

constexpr double kDpi = 100;

int Px(int units) { return int(std::lround(units * kDpi / 2540.0)); }
QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class CoverPixels : public testing::Test {
protected:
    void Render(const CVelorineDoc& doc) {
        image = QImage(Px(29700), Px(21000), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterSurfaceOptions o;
        o.dpi = kDpi;
        o.printing = true;
        QPainterSurface surface(painter, o);
        DrawCover(surface, doc, style, nullptr);
    }
    // The colour at a logical point of the page (0.01 mm, y up from the top edge).
    QRgb At(int x, int y) const { return image.pixel(Px(x), Px(-y)); }
    int CountInBox(COLORREF colour, int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = Px(-top); y < Px(-bottom); ++y)
            for (int x = Px(left); x < Px(right); ++x) n += image.pixel(x, y) == Rgb(colour);
        return n;
    }

    CoverStyleRecord style = [] {
        CoverStyleRecord s;
        s.CouleurFondVelorine = RGB(10, 20, 200);
        s.CouleurTourVelorine = RGB(250, 0, 0);
        s.CouleurFondPetiteAffiche = RGB(0, 200, 0);
        s.CouleurTourPetiteAffiche = RGB(255, 255, 0);
        s.CouleurResume = RGB(255, 128, 0);
        return s;
    }();
    QImage image;
};

TEST_F(CoverPixels, FillOutlineBoxAndFoldMarksLandWhereTheLayoutPutsThem) {
    CVelorineDoc doc;
    Render(doc);
    // Landscape A4: Xc 14850, Yc -10500; the cover spans 1850..27850 by -650..-20350.
    EXPECT_EQ(At(5000, -15000), Rgb(style.CouleurFondVelorine));
    EXPECT_EQ(image.pixel(Px(1850), Px(10500)), Rgb(style.CouleurTourVelorine));
    EXPECT_EQ(image.pixel(Px(20000), Px(650)), Rgb(style.CouleurTourVelorine));
    EXPECT_EQ(At(1000, -10000), qRgb(255, 255, 255)) << "paper outside the cover";
    EXPECT_EQ(At(14850, -2000), Rgb(style.CouleurFondPetiteAffiche));
    EXPECT_EQ(image.pixel(Px(13450), Px(2800)), Rgb(style.CouleurTourPetiteAffiche));
    EXPECT_EQ(image.pixel(Px(13250), Px(570)), qRgb(0, 0, 0)) << "fold mark end above the cover";
    EXPECT_EQ(image.pixel(Px(16450), Px(20430)), qRgb(0, 0, 0)) << "fold mark end below";
    EXPECT_EQ(At(13250, -10000), Rgb(style.CouleurFondVelorine)) << "the fill covers the mark";
}

TEST_F(CoverPixels, SummaryTextStaysInsideItsBox) {
    CVelorineDoc doc;
    for (int i = 0; i < 80; ++i)
        doc.m_strResume +=
            "Un long r\xE9sum\xE9 qui d\xE9"
            "borde. ";
    Render(doc);
    // Box: 2050, -9750, 13050, -18400. The text is drawn and wraps down to the bottom edge,
    // and nothing of its colour passes the box.
    EXPECT_GT(CountInBox(style.CouleurResume, 2050, -9750, 13050, -10500), 0);
    EXPECT_GT(CountInBox(style.CouleurResume, 2050, -17800, 13050, -18400), 0);
    EXPECT_EQ(CountInBox(style.CouleurResume, 2050, -18400 - 30, 13050, -20350), 0);
    EXPECT_EQ(CountInBox(style.CouleurResume, 13050 + 30, -9750, 27850, -18400), 0);
}

TEST(CoverFont, TimesNewRomanIsLiberationSerifByNameAtTheSameSizeOnEveryDevice) {
    for (const double dpi : {96.0, 300.0}) {
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        QPainterSurfaceOptions options;
        options.dpi = dpi;
        QPainterSurface surface(painter, options);
        surface.SetMapMode(MM_HIMETRIC);
        const QFont font = surface.RealiseFont(BoldTimes(-1764));
        // Asked for by its own name, not through fontconfig's aliases; the name itself after it.
        EXPECT_EQ(font.families(), QStringList({QStringLiteral("Liberation Serif"),
                                                QStringLiteral("Times New Roman")}));
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(font.pixelSize(), 1764) << "measured in 0.01 mm, whatever the device";
        // A point font is a whole number of 0.01 mm whatever the device's pixels: 50 pt.
        EXPECT_EQ(surface.CreatePointFontIndirect(BoldTimes(500)).lfHeight, -1763) << dpi;
    }
}

class Layout : public testing::Test {
protected:
    QFont font = [] {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(20);
        f.setKerning(false);
        return f;
    }();
    QFontMetricsF fm{font};
    std::vector<QString> Lines(const QString& text, double width, unsigned format) {
        std::vector<QString> out;
        for (const auto& l : LayoutText(text, fm, width, format).lines) out.push_back(l.text);
        return out;
    }
};

TEST_F(Layout, BreaksBetweenWordsAndAtLineFeeds) {
    const double width = fm.horizontalAdvance(QStringLiteral("aaa bbb")) + 1;
    using V = std::vector<QString>;
    EXPECT_EQ(Lines("aaa bbb ccc", width, DT_WORDBREAK), (V{"aaa bbb", "ccc"}));
    EXPECT_EQ(Lines("aaa  bbb ccc", width, DT_WORDBREAK), (V{"aaa", "bbb ccc"}));
    EXPECT_EQ(Lines("aaa\nbbb\r\nccc\rd", 1000, DT_WORDBREAK), (V{"aaa", "bbb", "ccc", "d"}));
    EXPECT_EQ(Lines("Avec...\nA\nB\n", 1000, DT_WORDBREAK), (V{"Avec...", "A", "B", ""}));
    // A word wider than the box keeps its own line and is clipped by the box.
    EXPECT_EQ(Lines("a bbbbbbbbbbbbbbbbbbbb c", width, DT_WORDBREAK),
              (V{"a", "bbbbbbbbbbbbbbbbbbbb", "c"}));
    EXPECT_EQ(Lines("aaa bbb ccc", width, 0), (V{"aaa bbb ccc"}));
    EXPECT_EQ(Lines("aaa\nbbb", width, DT_SINGLELINE | DT_WORDBREAK), (V{"aaa\nbbb"}));
}

TEST_F(Layout, AmpersandUnderlinesTheNextCharacter) {
    auto lines = LayoutText(QStringLiteral("Le Chat & la Souris"), fm, 1000, DT_WORDBREAK).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Le Chat  la Souris"));
    EXPECT_EQ(lines[0].underlined, std::vector<int>{8}) << "the space after the '&'";

    lines = LayoutText(QStringLiteral("Le Chat && la &Souris&"), fm, 1000, DT_WORDBREAK).lines;
    EXPECT_EQ(lines[0].text, QStringLiteral("Le Chat & la Souris"));
    EXPECT_EQ(lines[0].underlined, std::vector<int>{13});

    // Wrapped lines keep their own underlines, counted from their own start.
    const double oneWord = fm.horizontalAdvance(QStringLiteral("aaa")) + 1;
    lines = LayoutText(QStringLiteral("&aa a&a&a aaa a&&&a"), fm, oneWord, DT_WORDBREAK).lines;
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::vector<int>> underlined = {{0}, {1, 2}, {}, {2}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].underlined, underlined[i]) << lines[i].text.toStdString();

    lines = LayoutText(QStringLiteral("a&b"), fm, 1000, DT_NOPREFIX).lines;
    EXPECT_EQ(lines[0].text, QStringLiteral("a&b"));
    EXPECT_TRUE(lines[0].underlined.empty());
}

TEST(DrawText, LinesAreOneFontHeightApartWithoutLeading) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterSurface surface(painter, {});  // MM_TEXT: logical units are pixels
    const LOGFONT lf = BoldTimes(-100);
    surface.SelectObject(lf);
    surface.SetBkMode(TRANSPARENT);
    const int height = surface.DrawText("I\nI", RECT{10, 10, 390, 390}, DT_WORDBREAK);
    painter.end();

    const QFontMetricsF fm(surface.RealiseFont(lf), &image);
    const double lineHeight = fm.ascent() + fm.descent();
    EXPECT_EQ(height, int(std::lround(2 * lineHeight)));
    // The top of each 'I' is found one line height apart.
    std::vector<int> tops;
    bool inInk = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inInk) tops.push_back(y);
        inInk = ink;
    }
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_NEAR(tops[1] - tops[0], lineHeight, 1.0);
    EXPECT_LT(lineHeight, fm.lineSpacing()) << "the font has leading that must not be used";
}

}  // namespace

namespace {

// The mask-and-paint pair of a transparent draw on a raster device: every pixel must be
// (destination AND mask) OR picture, whether the surface draws the pair as one picture (a
// palette with pure black and white) or with the two raster operations (a palette without).
TEST(RasterBlits, TransparentPairGivesAndThenOrPixels) {
    for (bool pure : {true, false}) {
        SCOPED_TRACE(pure ? "pure black and white" : "near black and white");
        CImageImpl picture;
        picture.Create(4, 3, 8, -1);
        const std::uint8_t v = pure ? 0 : 6, w = pure ? 255 : 249;
        const std::uint8_t rgb[] = {v, v, v, w, w, w, 200, 30, 90, 10, 220, 40};
        picture.SetPalette(4, rgb);
        picture.transparentIndex = 3;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) picture.SetPixelIndex(x, y, (x + y) % 4);

        QImage image(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) image.setPixel(x, y, qRgb(x * 30, y * 40, 255 - x * 20));
        const QImage before = image.copy();
        {
            QPainter painter(&image);
            QPainterSurface surface(painter, {});
            surface.SelectPalette(picture.imagePalette.get(), true);
            picture.StretchDraw(&surface, 2, 1, 4, 3, 0, 0, -1, -1);  // 1:1 in pixels
        }
        auto colour = [&](int index) {
            return qRgb(rgb[3 * index], rgb[3 * index + 1], rgb[3 * index + 2]);
        };
        const QRgb black = colour(0), white = colour(1);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                QRgb expected = before.pixel(x, y);
                if (x >= 2 && x < 6 && y >= 1 && y < 4) {
                    const int index = picture.GetPixelIndex(x - 2, 2 - (y - 1));  // rows bottom-up
                    const bool clear = index == 3;
                    const QRgb mask = clear ? white : black, paint = clear ? black : colour(index);
                    expected = ((expected & mask) | paint) | 0xFF000000;
                }
                EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
    }
}

}  // namespace
