// Pictures kept between paints of a screen: decoded once, held at the size they are shown at
// (or the screen's), drawn as the picture itself would be, and decoded again only when they
// change or are shown larger than what is kept.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "image/ImageImpl.h"
#include "platform/qt/QPainterSurface.h"
#include "platform/qt/ScreenPictureCache.h"

using namespace velorine;

namespace {

// A picture of 64 colours in blocks of 60 x 40 pixels in random order, 8 bits, with index 0 its
// transparent colour when asked.
void Blocks(CImageImpl& picture, int width, int height, bool transparent, unsigned seed = 1) {
    ASSERT_GT(picture.Create(width, height, 8, -1), 0);
    std::uint8_t rgb[64 * 3];
    for (int i = 0; i < 64; ++i) {
        rgb[i * 3] = std::uint8_t(i * 4);
        rgb[i * 3 + 1] = std::uint8_t(255 - i * 4);
        rgb[i * 3 + 2] = std::uint8_t(i * 29);
    }
    picture.SetPalette(64, rgb);
    std::mt19937 random(seed);
    std::vector<std::uint8_t> blocks(std::size_t(width / 60 + 1) * std::size_t(height / 40 + 1));
    for (std::uint8_t& b : blocks) b = std::uint8_t(random() % 64);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.imageBits[std::size_t(y) * picture.imageStride + x] =
                blocks[std::size_t(y / 40) * std::size_t(width / 60 + 1) + std::size_t(x / 60)];
    if (transparent) picture.transparentIndex = 0;
}

// One paint of the picture stretched into a rectangle of the window, through scale (a view's
// zoom) and the cache when given.
QImage Paint(CImageImpl& picture, QRect where, double scale, ScreenPictureCache* cache) {
    QImage window(400, 300, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    QPainter painter(&window);
    painter.scale(scale, scale);
    QPainterSurfaceOptions o;
    o.printing = false;
    o.screenPictures = cache;
    {
        QPainterSurface surface(painter, o);  // MM_TEXT: device pixels
        surface.SelectPalette(picture.imagePalette.get(), true);
        picture.StretchDraw(&surface, where.x(), where.y(), where.width(), where.height(), 0, 0, -1,
                            -1);
    }
    if (cache) cache->EndPaint();
    return window;
}

TEST(ScreenPictureCache, DecodesOnceAndKeepsAScreenSizedCopy) {
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        CImageImpl poster;
        Blocks(poster, 3000, 2000, transparent);
        ScreenPictureCache cache;
        cache.SetScreenSize(QSize(400, 300));
        const QRect where(20, 30, 150, 100);
        const QImage direct = Paint(poster, where, 1, nullptr);
        for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Paint(poster, where, 1, &cache), direct);
        // A transparent picture is drawn as its mask and its paint, each decoded once.
        EXPECT_EQ(cache.Decodes(), transparent ? 2 : 1);
        // The copy fits the screen (and the mask with it), not 24 MB of decoded pixels.
        EXPECT_LE(cache.KeptBytes(), std::size_t(transparent ? 3 : 1) * 300 * 450 * 4);
        // Outside the rectangle nothing is touched.
        const QImage shown = Paint(poster, where, 1, &cache);
        EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 255, 255));
        EXPECT_EQ(shown.pixel(175, 135), qRgb(255, 255, 255));
    }
}

TEST(ScreenPictureCache, DecodesAgainWhenClearedChangedOrShownLarger) {
    CImageImpl poster;
    Blocks(poster, 3000, 2000, false);
    ScreenPictureCache cache;
    cache.SetScreenSize(QSize(400, 300));
    const QRect where(0, 0, 150, 100);
    Paint(poster, where, 1, &cache);
    // Shown larger within the screen's size: what is kept serves.
    Paint(poster, where, 2, &cache);
    EXPECT_EQ(cache.Decodes(), 1);
    // Zoomed past it: decoded once more, at the size now shown, and that serves from then on.
    const QImage zoomed = Paint(poster, where, 4, &cache);
    Paint(poster, where, 4, &cache);
    EXPECT_EQ(cache.Decodes(), 2);
    EXPECT_EQ(zoomed, Paint(poster, where, 4, nullptr));

    cache.Clear();
    Paint(poster, where, 1, &cache);
    EXPECT_EQ(cache.Decodes(), 3);

    // Another picture in the same place is never taken for the one kept.
    CImageImpl other;
    Blocks(other, 3000, 2000, false, 2);
    std::copy_n(other.imageBits, std::size_t(other.imageStride) * 2000, poster.imageBits);
    const QImage shown = Paint(poster, where, 1, &cache);
    EXPECT_EQ(cache.Decodes(), 4);
    EXPECT_EQ(shown, Paint(other, where, 1, nullptr));
}

TEST(ScreenPictureCache, DropsWhatThePaintsNoLongerDraw) {
    CImageImpl a, b;
    Blocks(a, 500, 400, false, 1);
    Blocks(b, 500, 400, false, 2);
    ScreenPictureCache cache;
    Paint(a, QRect(0, 0, 100, 80), 1, &cache);
    const std::size_t one = cache.KeptBytes();
    EXPECT_GT(one, 0u);
    for (int paint = 0; paint < 20; ++paint) Paint(b, QRect(0, 0, 100, 80), 1, &cache);
    EXPECT_EQ(cache.KeptBytes(), one) << "only b is kept";
    EXPECT_EQ(cache.Decodes(), 2);
}

}  // namespace
