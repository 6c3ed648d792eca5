// The bitmap layout rules, byte order and case folding that the image layer and the surfaces
// share.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/AsciiCase.h"
#include "platform/DibLayout.h"
#include "platform/LittleEndian.h"

using namespace velorine;

namespace {

BITMAPINFOHEADER Header(int depth, std::uint32_t used, std::uint32_t compression = BI_RGB) {
    BITMAPINFOHEADER h;
    h.biBitCount = std::uint16_t(depth);
    h.biClrUsed = used;
    h.biCompression = compression;
    return h;
}

TEST(DibLayout, RowsColourTablesAndWhereTheRowsStart) {
    const struct {
        int depth, width;
        std::int64_t rowBytes;
    } rows[] = {{1, 1, 4},
                {1, 33, 8},
                {4, 9, 8},
                {8, 10, 12},
                {24, 10, 32},
                {32, 3, 12},
                {24, 1 << 27, std::int64_t(3) << 27}};
    for (const auto& r : rows)
        EXPECT_EQ(DibRowBytes(r.depth, r.width), r.rowBytes) << r.depth << " x " << r.width;

    const struct {
        BITMAPINFOHEADER h;
        std::uint64_t entries, tableBytes;
    } tables[] = {
        {Header(8, 0), 256, 0},  // a block states its table; a file header may leave it to depth
        {Header(1, 0), 2, 0},
        {Header(4, 16), 16, 64},
        {Header(24, 0), 0, 0},
        {Header(24, 16), 16, 64},  // a true-colour table of suggested colours
        {Header(8, 300), 300, 1200},
        {Header(16, 3, BI_BITFIELDS), 3, 12},  // the three masks stand where the table would be
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(testing::Message() << t.h.biBitCount << " bits, " << t.h.biClrUsed);
        EXPECT_EQ(DibColourEntries(t.h), t.entries);
        EXPECT_EQ(DibTableBytes(t.h), t.tableBytes);
    }
}

TEST(DibLayout, BitFieldsScaleToTheFullRangeAndBack) {
    const struct {
        std::uint32_t mask, pixel;
        std::uint8_t value;
    } cases[] = {
        {0x7C00, 0x7C00, 255},
        {0x7C00, 0x4000, 131},
        {0x7C00, 0x83FF, 0},
        {0x000003FF, 0x3FF, 255},
        {0x3FF00000, 0x20000000, 127},
        {0xFFFFFFFF, 0xFFFFFFFF, 255},  // a field of all 32 bits still reaches white
        {0, 0xFFFFFFFF, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask << " " << c.pixel);
        EXPECT_EQ(DibBitField(c.mask).ToByte(c.pixel), c.value);
    }
    // Every level of a 5-bit field survives the way to a byte and back.
    const DibBitField green(0x03E0);
    for (std::uint32_t level = 0; level < 32; ++level)
        EXPECT_EQ(green.FromByte(green.ToByte(level << 5)), level << 5) << level;
    EXPECT_EQ(DibBitField(0x7C00).FromByte(255), 0x7C00u);

    // A bit-field block's own masks, else the fixed ones of its depth.
    std::uint8_t block[52] = {};
    BITMAPINFOHEADER h = Header(16, 0);
    WriteInfoHeader(block, h);
    EXPECT_EQ(MasksOf(block).red.ToByte(0x7C00), 255);
    EXPECT_EQ(MasksOf(block).blue.ToByte(0x001F), 255);
    h.biCompression = BI_BITFIELDS;
    WriteInfoHeader(block, h);
    WriteLE32(block + 40, 0xF800);
    WriteLE32(block + 44, 0x07E0);
    WriteLE32(block + 48, 0x001F);
    EXPECT_EQ(MasksOf(block).red.ToByte(0xF800), 255);
    EXPECT_EQ(MasksOf(block).green.ToByte(0x0400), 129);  // 32 of 63
    h = Header(32, 0);
    WriteInfoHeader(block, h);
    EXPECT_EQ(MasksOf(block).red.ToByte(0x00FF0000), 255);
    EXPECT_EQ(MasksOf(block).blue.ToByte(0x00FF0000), 0);
}

TEST(DibLayout, NumbersAndHeadersAreLittleEndian) {
    const std::uint8_t bytes[4] = {0x01, 0x02, 0x03, 0x84};
    EXPECT_EQ(ReadLE16(bytes), 0x0201);
    EXPECT_EQ(ReadLE24(bytes), 0x030201u);
    EXPECT_EQ(ReadLE32(bytes), 0x84030201u);
    std::uint8_t out[4] = {};
    WriteLE32(out, 0x84030201u);
    EXPECT_EQ(std::memcmp(out, bytes, 4), 0);
    WriteLE16(out, 0xBEEF);
    EXPECT_EQ(out[0], 0xEF);
    EXPECT_EQ(out[1], 0xBE);

    BITMAPINFOHEADER h;
    h.biWidth = -3;
    h.biHeight = 0x01020304;
    h.biBitCount = 24;
    h.biClrUsed = 0xA0B0C0D0;
    std::uint8_t block[40];
    WriteInfoHeader(block, h);
    EXPECT_EQ(ReadLE32(block), 40u);
    EXPECT_EQ(ReadLE32(block + 4), 0xFFFFFFFDu);
    EXPECT_EQ(block[8], 0x04);
    EXPECT_EQ(ReadLE16(block + 12), 1);
    EXPECT_EQ(ReadLE16(block + 14), 24);
    EXPECT_EQ(ReadLE32(block + 32), 0xA0B0C0D0u);
    const BITMAPINFOHEADER back = ReadInfoHeader(block);
    EXPECT_EQ(back.biWidth, -3);
    EXPECT_EQ(back.biHeight, 0x01020304);
    EXPECT_EQ(back.biClrUsed, 0xA0B0C0D0u);
}

TEST(AsciiCase, FoldsAsciiLettersOnly) {
    EXPECT_EQ(AsciiLowered("Fond.PNG"), "fond.png");
    EXPECT_EQ(AsciiLowered("\xC9T\xC9"), "\xC9t\xC9");  // Windows-1252 letters stay as they are
    EXPECT_TRUE(AsciiEqualsNoCase("Settings", "SETTINGS"));
    EXPECT_FALSE(AsciiEqualsNoCase("\xC9", "\xE9"));
    EXPECT_FALSE(AsciiEqualsNoCase("Setting", "Settings"));
    EXPECT_EQ(AsciiCompareNoCase("bmp", "GIF"), -1);
    EXPECT_EQ(AsciiCompareNoCase("PNG", "jpg"), 1);
    EXPECT_EQ(AsciiCompareNoCase("XPM", "xpm"), 0);
    EXPECT_EQ(AsciiCompareNoCase("xp", "XPM"), -1);
    EXPECT_EQ(AsciiCompareNoCase("z", "\xE9"), -1);  // bytes compare unsigned
}

}  // namespace
