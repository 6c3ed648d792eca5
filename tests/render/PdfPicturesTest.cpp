// Pictures kept beside a PDF part as their colour table and indices, named by stand-ins.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <random>

#include "platform/DibLayout.h"
#include "platform/Palette.h"
#include "platform/qt/DibImageCache.h"
#include "render/PdfPictures.h"
#include "support/NoisePicture.h"

using namespace velorine;

namespace {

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
        const QImage picture = Noise(61, 37, unsigned(colours), colours);
        const QImage standIn = pictures.StandIn(picture);
        ASSERT_EQ(standIn.size(), QSize(2, 1)) << colours;
        EXPECT_EQ(pictures.StandIn(picture).cacheKey(), standIn.cacheKey()) << "the same picture";
        const PdfPictures::Picture* kept = pictures.Find(Pixels(standIn));
        ASSERT_NE(kept, nullptr) << colours;
        EXPECT_LE(kept->colours, colours);
        EXPECT_TRUE(Decoded(*kept) == picture) << colours << " colours";
    }
    // Opaque in a format with alpha is a picture like any other.
    const QImage argb = Noise(20, 20, 9, 10).convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(pictures.Find(Pixels(pictures.StandIn(argb))), nullptr);

    QImage clear = argb;
    clear.setPixel(3, 3, qRgba(0, 0, 0, 0));
    EXPECT_TRUE(pictures.StandIn(clear).isNull()) << "transparent pixels";
    EXPECT_TRUE(pictures.StandIn(Noise(40, 40, 3, 1000)).isNull()) << "more than 256 colours";
    EXPECT_EQ(pictures.Find("\x01\x02\x03\x04\x05\x06"), nullptr) << "any other 2 x 1 picture";
    PdfPictures other;
    EXPECT_EQ(other.Find(Pixels(pictures.StandIn(argb))), nullptr) << "another part's";
}

// Each picture's indices are compressed by what a trial on its rows finds pays: whatever the
// method, the same pixels come back, and its bytes are what that kind of picture shrinks to.
TEST(PdfPictures, EveryKindOfPictureComesBackExactlyAtItsSize) {
    // Bands of colour, matches everywhere.
    QImage bands(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < bands.height(); ++y)
        for (int x = 0; x < bands.width(); ++x)
            bands.setPixel(x, y, qRgb((x / 40) * 16, (y / 25) * 16, 128));
    // Few colours at random: no match, but the bytes code shorter than they are.
    const QImage fewColours = Noise(600, 400, 5, 6);
    // Every index equally likely: nothing shrinks.
    const QImage anyIndex = Noise(600, 400, 6, 256);
    const struct {
        const char* name;
        QImage picture;
        double atMost;  // of a byte a pixel
    } cases[] = {
        {"bands", bands, 0.1},
        {"six colours at random", fewColours, 0.45},
        {"256 colours at random", anyIndex, 1.01},
        {"small, the whole picture its trial", Noise(30, 20, 7, 3), 1.0},
    };
    PdfPictures pictures;
    for (const auto& c : cases) {
        const PdfPictures::Picture* kept = pictures.Find(Pixels(pictures.StandIn(c.picture)));
        ASSERT_NE(kept, nullptr) << c.name;
        EXPECT_TRUE(Decoded(*kept) == c.picture) << c.name;
        const double pixels = double(c.picture.width()) * c.picture.height();
        EXPECT_LE(double(kept->data.size()), c.atMost * pixels) << c.name;
    }
}

// A packed bitmap of random pixels: info header, colour table of used entries (a colour each,
// or with DIB_PAL_COLORS a palette index each), rows.
std::vector<std::uint8_t> Dib(int depth, int width, int height, std::uint32_t used, bool palIndices,
                              unsigned seed) {
    std::mt19937 random(seed);
    BITMAPINFOHEADER h;
    h.biWidth = width;
    h.biHeight = height;  // negative: top-down rows
    h.biBitCount = std::uint16_t(depth);
    h.biClrUsed = used;
    const std::size_t table = used * (palIndices ? 2 : 4);
    const std::size_t rows =
        std::size_t(DibRowBytes(depth, width)) * std::size_t(height < 0 ? -height : height);
    std::vector<std::uint8_t> block(40 + table + rows);
    WriteInfoHeader(block.data(), h);
    for (std::size_t i = 40; i < block.size(); ++i) block[i] = std::uint8_t(random());
    return block;
}

// Asked for indices, a decoded picture of 8 bits or fewer is the same picture: every pixel the
// colour the colour decoding gives it, a pixel beyond the colour table included.
TEST(DibImageCache, IndexedPicturesHaveTheColoursOfTheColourDecoding) {
    std::vector<PALETTEENTRY> entries(20);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {std::uint8_t(i * 13), std::uint8_t(255 - i), std::uint8_t(i * 7), 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(entries.data(), int(entries.size())));
    struct Case {
        int depth, width, height;
        std::uint32_t used;
        bool palIndices;
    };
    for (const Case& c :
         {Case{1, 37, 5, 2, false}, Case{2, 9, 4, 4, false}, Case{4, 21, -6, 16, false},
          Case{8, 33, 7, 10, false}, Case{8, 16, 3, 256, false}, Case{8, 12, 4, 20, true},
          Case{4, 7, 3, 5, true}}) {
        const auto block = Dib(c.depth, c.width, c.height, c.used, c.palIndices, unsigned(c.depth));
        const std::uint8_t* bits = block.data() + 40 + c.used * (c.palIndices ? 2 : 4);
        const unsigned usage = c.palIndices ? DIB_PAL_COLORS : DIB_RGB_COLORS;
        DibImageCache colours, indices;
        const QImage want = colours.Decode(block.data(), bits, usage, &palette);
        const QImage got = indices.Decode(block.data(), bits, usage, &palette, nullptr, true);
        ASSERT_EQ(got.format(), QImage::Format_Indexed8) << c.depth << " bits";
        EXPECT_TRUE(got.convertToFormat(QImage::Format_RGB32) == want) << c.depth << " bits";
        EXPECT_EQ(indices.Decode(block.data(), bits, usage, &palette, nullptr, true).cacheKey(),
                  got.cacheKey())
            << "kept";
    }
    // Deeper pictures come as colours all the same.
    const auto deep = Dib(24, 5, 5, 0, false, 3);
    DibImageCache cache;
    EXPECT_EQ(cache.Decode(deep.data(), deep.data() + 40, DIB_RGB_COLORS, nullptr, nullptr, true)
                  .format(),
              QImage::Format_RGB32);
}

TEST(PdfPictures, PicturesWithAColourTableKeepTheirIndices) {
    PdfPictures pictures;
    QImage indexed = Noise(45, 13, 4, 100).convertToFormat(QImage::Format_Indexed8);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    const PdfPictures::Picture* kept = pictures.Find(Pixels(pictures.StandIn(indexed)));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(Decoded(*kept) == indexed.convertToFormat(QImage::Format_RGB32));
    // An index past the table has no colour to store.
    QImage beyond = indexed;
    beyond.setColorCount(3);
    EXPECT_TRUE(pictures.StandIn(beyond).isNull());
}

}  // namespace
