// Pictures kept beside a PDF part as their colour table and indices, named by stand-ins.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <random>

#include "render/PdfPictures.h"

using namespace velorine;

namespace {

QImage Colours(int width, int height, int colours, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned c = unsigned(random()) % unsigned(colours);
            image.setPixel(x, y, qRgb(int(c & 255), int(c * 37 % 256), int(c >> 8) * 50));
        }
    return image;
}

// The stand-in's pixels as the PDF writer stores them: red, green, blue of each.
std::string Pixels(const QImage& standIn) {
    std::string bytes;
    for (int x = 0; x < standIn.width(); ++x) {
        const QRgb c = standIn.pixel(x, 0);
        bytes += {char(qRed(c)), char(qGreen(c)), char(qBlue(c))};
    }
    return bytes;
}

// The picture's colours from its table and its decompressed indices.
QImage Decoded(const PdfPictures::Picture& p) {
    const std::size_t size = std::size_t(p.width) * std::size_t(p.height);
    QByteArray zlib;
    for (int shift : {24, 16, 8, 0}) zlib += char((size >> shift) & 255);  // qUncompress's prefix
    zlib += QByteArray(p.data.data(), qsizetype(p.data.size()));
    const QByteArray indices = qUncompress(zlib);
    QImage image(p.width, p.height, QImage::Format_RGB32);
    if (std::size_t(indices.size()) != size) return {};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto i = std::size_t(std::uint8_t(indices[qsizetype(y) * p.width + x]));
            if (int(i) >= p.colours) return {};
            const auto c = [&](int k) {
                return int(std::uint8_t(p.palette[3 * i + std::size_t(k)]));
            };
            image.setPixel(x, y, qRgb(c(0), c(1), c(2)));
        }
    return image;
}

TEST(PdfPictures, OpaquePicturesOfFewColoursAreKeptExactlyAndNamedByTheirStandIn) {
    PdfPictures pictures;
    for (int colours : {1, 2, 128, 256}) {
        const QImage picture = Colours(61, 37, colours, unsigned(colours));
        const QImage standIn = pictures.StandIn(picture);
        ASSERT_EQ(standIn.size(), QSize(2, 1)) << colours;
        EXPECT_EQ(pictures.StandIn(picture).cacheKey(), standIn.cacheKey()) << "the same picture";
        const PdfPictures::Picture* kept = pictures.Find(Pixels(standIn));
        ASSERT_NE(kept, nullptr) << colours;
        EXPECT_LE(kept->colours, colours);
        EXPECT_TRUE(Decoded(*kept) == picture) << colours << " colours";
    }
    // Opaque in a format with alpha is a picture like any other.
    const QImage argb = Colours(20, 20, 10, 9).convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(pictures.Find(Pixels(pictures.StandIn(argb))), nullptr);

    QImage clear = argb;
    clear.setPixel(3, 3, qRgba(0, 0, 0, 0));
    EXPECT_TRUE(pictures.StandIn(clear).isNull()) << "transparent pixels";
    EXPECT_TRUE(pictures.StandIn(Colours(40, 40, 1000, 3)).isNull()) << "more than 256 colours";
    EXPECT_EQ(pictures.Find("\x01\x02\x03\x04\x05\x06"), nullptr) << "any other 2 x 1 picture";
    PdfPictures other;
    EXPECT_EQ(other.Find(Pixels(pictures.StandIn(argb))), nullptr) << "another part's";
}

}  // namespace
