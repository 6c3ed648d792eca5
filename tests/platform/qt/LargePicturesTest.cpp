// Pictures at the edges of what a surface can hold: too large to decode, too wide for a PDF,
// and the decoded-picture cache that keeps them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include "image/ImageImpl.h"
#include "platform/qt/DibImageCache.h"
#include "platform/qt/QPainterSurface.h"

using namespace velorine;

namespace {

// A picture of width x height in two halves, left red and right blue (8 bits, four colours;
// index 3 green).
void TwoHalves(CImageImpl& picture, int width, int height) {
    ASSERT_GT(picture.Create(width, height, 8, -1), 0);
    const std::uint8_t rgb[] = {255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 255, 0};
    picture.SetPalette(4, rgb);
    for (int y = 0; y < height; ++y)
        std::fill_n(picture.imageBits + std::size_t(y) * picture.imageStride + width / 2,
                    width - width / 2, std::uint8_t(1));
}

struct Skipped {
    int count = 0, width = 0, height = 0;
};

QPainterSurfaceOptions Options(bool raster, Skipped& skipped) {
    QPainterSurfaceOptions o;
    o.raster = raster;
    o.pictureSkipped = [&skipped](int w, int h) {
        ++skipped.count;
        skipped.width = w;
        skipped.height = h;
    };
    return o;
}

TEST(LargePictures, OneTooLargeToHoldIsLeftOutAndTheRestDrawn) {
    // Wider than any Qt image can be (its rows' bit counts would pass an int), while the block
    // itself is a modest 64 MiB.
    CImageImpl wide;
    TwoHalves(wide, 1 << 26, 1);
    for (bool raster : {true, false}) {
        QImage page(40, 20, QImage::Format_RGB32);
        page.fill(Qt::white);
        Skipped skipped;
        {
            QPainter painter(&page);
            QPainterSurface surface(painter, Options(raster, skipped));  // MM_TEXT: pixels
            EXPECT_EQ(wide.StretchDraw(&surface, 0, 0, 40, 20, 0, 0, -1, -1), 1);
            surface.FillSolidRect(30, 10, 10, 10, RGB(0, 255, 0));
        }
        EXPECT_EQ(skipped.count, 1) << raster;
        EXPECT_EQ(skipped.width, 1 << 26);
        EXPECT_EQ(skipped.height, 1);
        EXPECT_EQ(page.pixel(5, 5), qRgb(255, 255, 255)) << "nothing of it is drawn";
        EXPECT_EQ(page.pixel(35, 15), qRgb(0, 255, 0)) << "what follows is drawn";
    }
}

TEST(LargePictures, VectorTargetsShrinkSidesBeyondTheLimit) {
    constexpr int kLimit = QPainterSurface::kMaxVectorPictureSide;
    for (const auto& [width, height] : {std::pair{65535, 2}, {2, 40000}, {kLimit + 1, 4}}) {
        CImageImpl picture;
        TwoHalves(picture, width, height);
        // The vector path onto a raster image: halves where they belong, nothing skipped.
        QImage page(100, 50, QImage::Format_RGB32);
        page.fill(Qt::white);
        Skipped skipped;
        {
            QPainter painter(&page);
            QPainterSurface surface(painter, Options(false, skipped));
            surface.SelectPalette(picture.imagePalette.get(), true);
            picture.StretchDraw(&surface, 0, 0, 100, 50, 0, 0, -1, -1);
        }
        EXPECT_EQ(skipped.count, 0);
        EXPECT_EQ(page.pixel(10, 25), qRgb(255, 0, 0)) << width << "x" << height;
        EXPECT_EQ(page.pixel(90, 25), qRgb(0, 0, 255)) << width << "x" << height;
    }
}

TEST(LargePictures, PdfHoldsEveryPictureWithItsPixels) {
    CImageImpl picture;
    TwoHalves(picture, 65535, 2);  // beyond the 65500 pixels a side of the PDF's JPEG images
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        Skipped skipped;
        QPainterSurface surface(painter, Options(false, skipped));
        surface.SelectPalette(picture.imagePalette.get(), true);
        picture.StretchDraw(&surface, 0, 0, 2000, 1000, 0, 0, -1, -1);
        EXPECT_EQ(skipped.count, 0);
    }
    // Every image object: its size, and a stream that holds something.
    const QString text = QString::fromLatin1(pdf.data());
    static const QRegularExpression image(
        QStringLiteral("/Subtype /Image\\s*/Width (\\d+)\\s*/Height (\\d+)[^>]*/Length (\\d+)"));
    int images = 0;
    for (auto it = image.globalMatch(text); it.hasNext(); ++images) {
        const auto m = it.next();
        EXPECT_LE(m.captured(1).toInt(), QPainterSurface::kMaxVectorPictureSide);
        EXPECT_EQ(m.captured(2).toInt(), 2);
        EXPECT_GT(m.captured(3).toInt(), 0) << "an empty image";
    }
    EXPECT_EQ(images, 1);
}

// A 24-bit picture: no colour table, and no palette to compare.
TEST(DibImageCache, TrueColourPicturesAreFoundAgainByTheirBytes) {
    CImageImpl picture;
    ASSERT_GT(picture.Create(3, 2, 24, -1), 0);
    picture.SetPixelRGB(0, 0, 10, 20, 30);
    DibImageCache cache;
    const QImage first = cache.Decode(picture.imageDIB, picture.imageBits, DIB_RGB_COLORS, nullptr);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixel(0, 1), qRgb(10, 20, 30));  // rows bottom-up in the block
    const QImage again = cache.Decode(picture.imageDIB, picture.imageBits, DIB_RGB_COLORS, nullptr);
    EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "the same bytes: the same picture";
    picture.SetPixelRGB(0, 0, 40, 50, 60);
    const QImage changed =
        cache.Decode(picture.imageDIB, picture.imageBits, DIB_RGB_COLORS, nullptr);
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_EQ(changed.pixel(0, 1), qRgb(40, 50, 60));
}

TEST(DibImageCache, ShrunkAndClearedCopiesAreMadeOnce) {
    CImageImpl picture;
    TwoHalves(picture, 300, 2);
    DibImageCache cache;
    const QImage decoded = cache.Decode(picture.imageDIB, picture.imageBits, DIB_PAL_COLORS,
                                        picture.imagePalette.get());
    EXPECT_EQ(cache.WithinSide(decoded, 300).cacheKey(), decoded.cacheKey());
    const QImage shrunk = cache.WithinSide(decoded, 100);
    EXPECT_EQ(shrunk.size(), QSize(100, 2));
    EXPECT_EQ(shrunk.pixel(10, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shrunk.pixel(90, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cache.WithinSide(decoded, 100).cacheKey(), shrunk.cacheKey());
    const QImage cleared = cache.WithoutColour(shrunk, qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(cleared.pixel(90, 0)), 0);
    EXPECT_EQ(cleared.pixel(10, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cache.WithoutColour(shrunk, qRgb(0, 0, 255)).cacheKey(), cleared.cacheKey());
}

}  // namespace
