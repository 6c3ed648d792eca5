// Whole-row colour conversion against GetPixelRGB, pixel for pixel, for every layout a buffer
// can have.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "image/ImageRows.h"

using namespace velorine;

namespace {

struct Layout {
    const char* name;
    int depth;
    int paletteSize;  // 0: no palette (the colour table is used, or the pixels themselves)
    bool bitFields;
    std::uint32_t masks[3];
};

// An image of odd width (padded rows) with random pixels and, for indexed layouts, a palette
// or colour table of the given size, so that some indices may have no colour.
void Fill(CImageImpl& image, const Layout& l, std::mt19937& random) {
    ASSERT_GT(image.Create(37, 5, l.depth, -1), 0) << l.name;
    BITMAPINFOHEADER h = ReadInfoHeader(image.imageDIB);
    if (l.bitFields) {
        h.biCompression = BI_BITFIELDS;
        WriteInfoHeader(image.imageDIB, h);
        std::memcpy(image.imageDIB + 40, l.masks, 12);
    }
    if (l.paletteSize > 0) {
        std::vector<std::uint8_t> triples(std::size_t(l.paletteSize) * 3);
        for (auto& v : triples) v = std::uint8_t(random());
        image.SetPalette(l.paletteSize, triples.data());
    } else if (l.depth <= 8) {
        // A colour table in colour form with fewer entries than indices.
        h.biClrUsed = (1u << l.depth) - 1;
        WriteInfoHeader(image.imageDIB, h);
        for (std::uint32_t i = 0; i < h.biClrUsed * 4; ++i)
            image.imageDIB[40 + i] = std::uint8_t(random());
    }
    for (int i = 0; i < image.imageStride * image.imageHeight; ++i)
        image.imageBits[i] = std::uint8_t(random());
}

TEST(RgbRowReader, GivesGetPixelRgbForEveryLayout) {
    const Layout layouts[] = {
        {"1 bit, palette", 1, 2, false, {}},
        {"2 bits, short palette", 2, 3, false, {}},
        {"4 bits, palette", 4, 16, false, {}},
        {"8 bits, full palette", 8, 256, false, {}},
        {"8 bits, short palette", 8, 200, false, {}},
        {"4 bits, colour table", 4, 0, false, {}},
        {"8 bits, colour table", 8, 0, false, {}},
        {"8 bits, bit fields, no palette", 8, 0, true, {0xE0, 0x1C, 0x03}},
        {"16 bits, 5-5-5", 16, 0, false, {}},
        {"16 bits, 5-6-5 fields", 16, 0, true, {0xF800, 0x07E0, 0x001F}},
        {"16 bits, an empty field", 16, 0, true, {0x7C00, 0, 0x001F}},
        {"24 bits", 24, 0, false, {}},
        {"24 bits with a palette", 24, 16, false, {}},
        {"32 bits", 32, 0, false, {}},
        {"32 bits, fields", 32, 0, true, {0x3FF00000, 0x000FFC00, 0x000003FF}},
        {"12 bits", 12, 0, false, {}},
    };
    std::mt19937 random(7);
    for (const Layout& l : layouts) {
        CImageImpl image;
        Fill(image, l, random);
        const RgbRowReader reader(image);
        std::vector<std::uint8_t> row(std::size_t(image.imageWidth) * 3, 0xAA);
        for (int y = 0; y < image.imageHeight; ++y) {
            const int missing = reader.Read(y, row.data());
            int expectedMissing = -1;
            for (int x = 0; x < image.imageWidth && expectedMissing < 0; ++x) {
                std::uint8_t r = 0, g = 0, b = 0;
                if (!image.GetPixelRGB(x, y, r, g, b)) {
                    expectedMissing = x;
                    break;
                }
                const std::uint8_t* got = &row[std::size_t(x) * 3];
                ASSERT_TRUE(got[0] == r && got[1] == g && got[2] == b)
                    << l.name << ": pixel " << x << ", " << y;
            }
            ASSERT_EQ(missing, expectedMissing) << l.name << ": row " << y;
        }
    }
}

TEST(RgbRowReader, ReportsTheFirstPixelWithoutColour) {
    CImageImpl image;
    ASSERT_GT(image.Create(10, 2, 8, -1), 0);
    const std::uint8_t triples[] = {1, 2, 3, 4, 5, 6};
    image.SetPalette(2, triples);
    std::memset(image.imageBits, 1, std::size_t(image.imageStride) * 2);
    image.imageBits[image.imageStride + 7] = 2;  // no third colour
    const RgbRowReader reader(image);
    std::vector<std::uint8_t> row(30);
    EXPECT_EQ(reader.Read(0, row.data()), -1);
    EXPECT_EQ(row[27], 4);
    EXPECT_EQ(reader.Read(1, row.data()), 7);
}

TEST(TakeImageFrom, MovesThePictureWithoutCopyingIt) {
    CImageImpl source;
    ASSERT_GT(source.Create(3, 2, 8, -1), 0);
    const std::uint8_t triples[] = {9, 8, 7};
    source.SetPalette(1, triples);
    source.transparentIndex = 0;
    const std::uint8_t* bits = source.imageBits;
    CImageImpl target;
    ASSERT_EQ(target.TakeImageFrom(source), 1);
    EXPECT_EQ(target.imageBits, bits);
    EXPECT_EQ(target.imageWidth, 3);
    EXPECT_EQ(target.imageDepth, 8);
    EXPECT_EQ(target.transparentIndex, 0);
    ASSERT_NE(target.imagePalette, nullptr);
    EXPECT_EQ(target.imagePalette->GetEntryCount(), 1);
    EXPECT_EQ(source.imageDIB, nullptr);
    EXPECT_EQ(source.imageBits, nullptr);
    EXPECT_EQ(target.TakeImageFrom(source), 0) << "nothing left to take";
}

}  // namespace
