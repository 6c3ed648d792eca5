// How pictures are stored in the vector and raster files: each SVG picture once, PNG pages
// and compact pictures with exactly the pixels drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "film/VelorineDoc.h"
#include "platform/qt/DibImageCache.h"
#include "platform/qt/PictureBuffers.h"
#include "render/CoverFiles.h"
#include "render/PagePng.h"
#include "render/SvgPictureDevice.h"
#include "support/NoisePicture.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

QImage Render(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage out(400, 300, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    renderer.render(&painter);
    return out;
}

// A page drawing one picture three times (two sizes, one mirrored) and another once.
void DrawPictures(QIODevice& device) {
    const QImage poster = Noise(30, 45, 1, 1000), other = Noise(20, 20, 2, 1000);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(400, 300));
    svg.setViewBox(QRect(0, 0, 400, 300));
    QPainter painter(&svg);
    painter.drawImage(QRectF(10, 10, 60, 90), poster);
    painter.drawImage(QRectF(100, 20, 30, 45), poster);
    painter.save();
    painter.translate(300, 50);
    painter.scale(-2, 1.5);
    painter.drawImage(QPointF(0, 0), poster);
    painter.restore();
    painter.drawImage(QPointF(200, 200), other);
    painter.end();
}

TEST(SvgPictureDevice, StoresEachPictureOnceAndDrawsTheSame) {
    QBuffer direct;
    direct.open(QIODevice::WriteOnly);
    DrawPictures(direct);
    const QByteArray plain = direct.data();
    ASSERT_EQ(Count(plain.toStdString(), "data:image/png"), 4u);

    // The same bytes through the device, whole and in pieces that cut elements anywhere.
    for (qsizetype piece : {plain.size(), qsizetype(1), qsizetype(7), qsizetype(4093)}) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        SvgPictureDevice device(file);
        for (qsizetype at = 0; at < plain.size(); at += piece)
            ASSERT_EQ(device.write(plain.constData() + at, std::min(piece, plain.size() - at)),
                      std::min(piece, plain.size() - at));
        ASSERT_TRUE(device.Finish());
        const std::string out = file.data().toStdString();
        EXPECT_EQ(Count(out, "data:image/png"), 2u) << piece;
        EXPECT_EQ(Count(out, "<use "), 2u) << piece;
        const QImage want = Render(plain), got = Render(file.data());
        ASSERT_FALSE(want.isNull());
        EXPECT_TRUE(got == want) << "piece " << piece;
    }
}

TEST(SvgPictureDevice, ExampleCoverStoresItsPosterOnce) {
    CVelorineDoc film;
    std::string error;
    ASSERT_TRUE(film.OnOpenDocument(SourcePath("examples/le-long-dimanche.Film"), error)) << error;
    ASSERT_NE(film.m_pAffiche, nullptr);
    ScratchDir dir;
    const std::string out = dir.File("cover.svg");
    ASSERT_TRUE(WriteSvg(out, film, CoverJob{}, error)) << error;
    const std::string svg = ReadBytes(out);
    EXPECT_EQ(Count(svg, "data:image/png"), 1u);
    EXPECT_EQ(Count(svg, "<use xlink:href=\"#picture1\""), 1u);
    EXPECT_LT(svg.size(), 1024u * 1024u);
}

TEST(DibImageCache, CompactPicturesKeepEveryPixel) {
    DibImageCache cache;
    struct Case {
        int colours;
        bool indexed;
    };
    for (const Case& c : {Case{2, true}, Case{200, true}, Case{256, true}, Case{5000, false}}) {
        const QImage picture = Noise(64, 40, unsigned(c.colours), c.colours);
        const QImage compact = cache.Compact(picture);
        EXPECT_EQ(compact.format() == QImage::Format_Indexed8, c.indexed) << c.colours;
        EXPECT_TRUE(compact.convertToFormat(QImage::Format_RGB32) == picture) << c.colours;
        EXPECT_EQ(cache.Compact(picture).cacheKey(), compact.cacheKey()) << "kept";
    }
    // Transparent pixels too.
    QImage clear = Noise(16, 16, 3, 10).convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(3, 3, 0);
    EXPECT_TRUE(cache.Compact(clear).convertToFormat(QImage::Format_ARGB32) == clear);
}

TEST(WritePagePng, DecodesToThePageAtItsResolution) {
    QImage page = Noise(333, 101, 4, 40);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    std::string error;
    ASSERT_TRUE(WritePagePng(page, file, error)) << error;
    QImage read;
    ASSERT_TRUE(read.loadFromData(file.data(), "PNG"));
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == page);
    EXPECT_EQ(read.dotsPerMeterX(), 11811);

    EXPECT_FALSE(WritePagePng(QImage(4, 4, QImage::Format_ARGB32), file, error));
    QBuffer closed;  // not open: every write fails
    EXPECT_FALSE(WritePagePng(page, closed, error));
    EXPECT_FALSE(error.empty());
}

TEST(PictureBuffer, HandsBackBuffersForReuse) {
    const std::uint8_t* first = nullptr;
    {
        PictureBuffer a(1234567);
        ASSERT_NE(a.data(), nullptr);
        first = a.data();
    }
    PictureBuffer b(1234567);
    EXPECT_EQ(b.data(), first) << "the same memory again";
    PictureBuffer small(16);
    EXPECT_EQ(small.size(), 16u);

    const std::uint8_t bytes[] = {1, 2, 3};
    const PictureBuffer copy = PictureBuffer::CopyOf(bytes, 3);
    EXPECT_EQ(copy.data()[2], 3);

    QImage image = PooledImage(300, 300, QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.bytesPerLine(), 1200);
    image.fill(Qt::red);
    EXPECT_EQ(image.pixel(299, 299), qRgb(255, 0, 0));
    EXPECT_TRUE(PooledImage(0, 10, QImage::Format_RGB32).isNull());
}

}  // namespace
