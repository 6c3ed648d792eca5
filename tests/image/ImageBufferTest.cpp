#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "image/ImageImpl.h"
#include "platform/MessageBox.h"

using namespace velorine;

namespace {

struct CountingPrompter : MessagePrompter {
    std::vector<std::string> texts;
    int Ask(std::string_view text, std::string_view, unsigned type) override {
        EXPECT_EQ(type, MB_OK);
        texts.emplace_back(text);
        return IDOK;
    }
};

struct PrompterScope {
    CountingPrompter prompter;
    MessagePrompter* previous = SetMessagePrompter(&prompter);
    ~PrompterScope() { SetMessagePrompter(previous); }
};

std::uint16_t TableWord(const CImageImpl& image, int i) {
    std::uint16_t w;
    std::memcpy(&w, image.imageDIB + 40 + 2 * i, 2);
    return w;
}

// A 32-bit (or 16-bit) bit-field image: the three masks right after the header.
void MakeBitfields(CImageImpl& image, int depth, std::uint32_t r, std::uint32_t g,
                   std::uint32_t b) {
    DibBlock block = CreateDIB(depth, image.imageWidth, image.imageHeight);
    BITMAPINFOHEADER h = ReadInfoHeader(block.bytes.get());
    h.biCompression = BI_BITFIELDS;
    h.biClrUsed = 3;
    WriteInfoHeader(block.bytes.get(), h);
    const std::uint32_t masks[3] = {r, g, b};
    std::memcpy(block.bytes.get() + 40, masks, 12);
    image.AdoptDIB(std::move(block));
}

}  // namespace

TEST(ImageBuffer, CreateLaysOutHeaderTableAndRows) {
    struct Case {
        int width, height, depth, flags;
        int stride, expectFlags;
        std::uint32_t clrUsed, sizeImage;
        std::ptrdiff_t bitsOffset;
    } const cases[] = {
        {10, 5, 8, -1, 12, 0, 256, 60, 1064}, {10, 5, 24, -1, 32, 2, 0, 160, 40},
        {9, 300, 4, -1, 8, 0, 16, 2400, 104}, {9, 3, 1, -1, 4, 0, 2, 12, 48},
        {9, 3, 2, -1, 4, 0, 4, 12, 56},       {3, 2, 32, -1, 12, 2, 0, 24, 40},
        {3, 2, 16, 6, 8, 6, 0, 16, 40},       {3, 2, 8, 3, 4, 3, 256, 8, 1064},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
        CImageImpl image;
        ASSERT_EQ(image.Create(c.width, c.height, c.depth, c.flags), c.stride);
        EXPECT_EQ(image.imageStride, c.stride);
        EXPECT_EQ(image.imageFlags, c.expectFlags);
        EXPECT_EQ(image.imageBits - image.imageDIB, c.bitsOffset);
        EXPECT_EQ(image.GetDIBSize(), std::size_t(c.sizeImage) + 1064);
        const BITMAPINFOHEADER h = ReadInfoHeader(image.imageDIB);
        EXPECT_EQ(h.biSize, 40u);
        EXPECT_EQ(h.biWidth, c.width);
        EXPECT_EQ(h.biHeight, c.height);
        EXPECT_EQ(h.biPlanes, 1);
        EXPECT_EQ(h.biBitCount, c.depth);
        EXPECT_EQ(h.biCompression, 0u);
        EXPECT_EQ(h.biSizeImage, c.sizeImage);
        EXPECT_EQ(h.biClrUsed, c.clrUsed);
        EXPECT_EQ(image.transparentIndex, -1);
        for (std::uint32_t i = 0; i < c.sizeImage; ++i) ASSERT_EQ(image.imageBits[i], 0);
    }
}

TEST(ImageBuffer, ColourTableRepeatsTheSixteenStandardColours) {
    const std::uint8_t standard[16][3] = {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    CImageImpl image;
    ASSERT_NE(image.Create(10, 5, 8, -1), 0);
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* e = image.imageDIB + 40 + 4 * i;
        const std::uint8_t* s = standard[i % 16];
        ASSERT_EQ((std::vector<int>{e[0], e[1], e[2], e[3]}),
                  (std::vector<int>{s[2], s[1], s[0], 0}))
            << "entry " << i;
    }
    // Without a palette the colour comes from that table.
    std::uint8_t r = 0, g = 0, b = 0;
    ASSERT_EQ(image.SetPixelIndex(4, 2, 0x19), 1);
    ASSERT_EQ(image.GetPixelRGB(4, 2, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
}

TEST(ImageBuffer, CreateFailureLeavesAnEmptyImageWithTheRequestedSizes) {
    struct Case {
        int width, height, depth;
        const char* reason;
    } const cases[] = {
        {0, 5, 8, "bad size: 0 x 5 pixels"},
        {5, -1, 8, "bad size: 5 x -1 pixels"},
        {5, 5, 0, "unsupported depth: 0 bits per pixel"},
        {5, 5, 33, "unsupported depth: 33 bits per pixel"},
        {1 << 14, (1 << 13) + 1, 8,
         "over the pixel limit: 16384 x 8193 pixels (at most 134217728)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.depth);
        CImageImpl image;
        ASSERT_NE(image.Create(4, 4, 8, -1), 0);
        image.SetGreyPalette(16);
        EXPECT_EQ(image.Create(c.width, c.height, c.depth, 3), 0);
        EXPECT_EQ(image.LastError(), c.reason);
        EXPECT_EQ(image.imageDIB, nullptr);
        EXPECT_EQ(image.imageBits, nullptr);
        EXPECT_EQ(image.imagePalette, nullptr);
        EXPECT_EQ(image.GetDIBSize(), 0u);
        EXPECT_EQ(image.imageWidth, c.width);
        EXPECT_EQ(image.imageHeight, c.height);
        EXPECT_EQ(image.imageDepth, c.depth);
        EXPECT_EQ(image.imageFlags, 3);
        std::uint8_t r, g, b;
        EXPECT_EQ(image.GetPixelIndex(0, 0), -1);
        EXPECT_EQ(image.SetPixelIndex(0, 0, 1), 0);
        EXPECT_EQ(image.GetPixelRGB(0, 0, r, g, b), 0);
        EXPECT_EQ(image.SetPixelRGB(0, 0, 1, 2, 3), 0);
    }
}

TEST(ImageBuffer, IndexAccessIsolatesEachPixelsBitsMostSignificantFirst) {
    // Depths that do not divide 8 put some pixels across two bytes.
    for (int depth : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(depth);
        CImageImpl image;
        ASSERT_NE(image.Create(11, 3, depth, -1), 0);
        const int maxIndex = (1 << depth) - 1;
        for (int x = 0; x < 11; ++x)
            ASSERT_EQ(image.SetPixelIndex(x, 1, (x * 7 + 3) & maxIndex), 1);
        for (int x = 0; x < 11; ++x) EXPECT_EQ(image.GetPixelIndex(x, 1), (x * 7 + 3) & maxIndex);
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(image.GetPixelIndex(x, 0), 0);
            EXPECT_EQ(image.GetPixelIndex(x, 2), 0);
        }
        // Only the index's low bits are stored.
        ASSERT_EQ(image.SetPixelIndex(0, 2, 0x100 | maxIndex), 1);
        EXPECT_EQ(image.GetPixelIndex(0, 2), maxIndex);
        EXPECT_EQ(image.GetPixelIndex(1, 2), 0);
    }
    // The leftmost pixel sits in the top bits of its byte; row 0 is the first memory row.
    struct Raw {
        int depth, x, index;
        int byte;
        std::uint8_t value;
    } const raws[] = {{1, 0, 1, 0, 0x80}, {1, 9, 1, 1, 0x40},   {2, 1, 3, 0, 0x30},
                      {4, 1, 5, 0, 0x05}, {4, 2, 0xA, 1, 0xA0}, {8, 3, 200, 3, 200},
                      {3, 2, 5, 0, 0x02}, {3, 2, 5, 1, 0x80}, {6, 1, 0x3F, 0, 0x03}};
    for (const Raw& c : raws) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << " x " << c.x);
        CImageImpl image;
        ASSERT_NE(image.Create(16, 2, c.depth, -1), 0);
        ASSERT_EQ(image.SetPixelIndex(c.x, 0, c.index), 1);
        EXPECT_EQ(image.imageBits[c.byte], c.value);
    }
}

TEST(ImageBuffer, OutsidePixelsAndIndexAccessAboveEightBitsAreRefused) {
    CImageImpl image;
    ASSERT_NE(image.Create(4, 3, 8, -1), 0);
    std::uint8_t r, g, b;
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        EXPECT_EQ(image.IsInside(x, y), 0);
        EXPECT_EQ(image.GetPixelIndex(x, y), -1);
        EXPECT_EQ(image.SetPixelIndex(x, y, 1), 0);
        EXPECT_EQ(image.GetPixelRGB(x, y, r, g, b), 0);
    }
    EXPECT_EQ(image.IsInside(3, 2), 1);

    CImageImpl deep;
    ASSERT_NE(deep.Create(4, 3, 24, -1), 0);
    EXPECT_EQ(deep.GetPixelIndex(0, 0), -1);
    EXPECT_EQ(deep.SetPixelIndex(0, 0, 1), 0);
    EXPECT_EQ(deep.SetPixelRGB(4, 0, 1, 2, 3), 0);
}

TEST(ImageBuffer, DirectColourRoundTripsAndByteLayout) {
    struct Case {
        int depth;
        std::uint32_t compression;
        std::uint8_t r, g, b;
        std::vector<std::uint8_t> bytes;  // at the pixel's address
    } const cases[] = {
        {24, BI_RGB, 10, 20, 30, {30, 20, 10}},          {32, BI_RGB, 10, 20, 30, {30, 20, 10, 0}},
        {16, BI_RGB, 255, 0, 255, {0x1F, 0x7C}},         {16, BI_RGB, 0, 255, 0, {0xE0, 0x03}},
        {32, BI_BITFIELDS, 10, 20, 30, {10, 20, 30, 0}},  // masks: red low, blue high
        {16, BI_BITFIELDS, 255, 0, 0, {0x00, 0xF8}},      // 5-6-5
        {16, BI_BITFIELDS, 0, 255, 255, {0xFF, 0x07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " bits, compression " << c.compression);
        CImageImpl image;
        ASSERT_NE(image.Create(3, 2, c.depth, -1), 0);
        if (c.compression == BI_BITFIELDS) {
            if (c.depth == 32)
                MakeBitfields(image, 32, 0x000000FF, 0x0000FF00, 0x00FF0000);
            else
                MakeBitfields(image, 16, 0xF800, 0x07E0, 0x001F);
            ASSERT_EQ(image.imageBits - image.imageDIB, 52);
        }
        ASSERT_EQ(image.SetPixelRGB(2, 1, c.r, c.g, c.b), 1);
        const std::uint8_t* p = image.imageBits + image.imageStride + 2 * c.depth / 8;
        EXPECT_EQ(std::vector<std::uint8_t>(p, p + c.bytes.size()), c.bytes);
        std::uint8_t r = 1, g = 1, b = 1;
        ASSERT_EQ(image.GetPixelRGB(2, 1, r, g, b), 1);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.r, c.g, c.b}));
        ASSERT_EQ(image.GetPixelRGB(1, 1, r, g, b), 1);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
    }
}

TEST(ImageBuffer, SixteenBitFieldsScaleToFullRange) {
    CImageImpl image;
    ASSERT_NE(image.Create(2, 1, 16, -1), 0);
    image.imageBits[0] = 0x10;  // x1r5g5b5: blue 16 of 31
    image.imageBits[1] = 0x00;
    std::uint8_t r, g, b;
    ASSERT_EQ(image.GetPixelRGB(0, 0, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 16 * 255 / 31}));
}

TEST(ImageBuffer, GreyPalettesAndTheIndexFormTable) {
    struct Case {
        int count;
        int step;
    } const cases[] = {{256, 1}, {16, 16}, {4, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CImageImpl image;
        ASSERT_NE(image.Create(4, 4, 8, -1), 0);
        image.SetGreyPalette(c.count);
        ASSERT_NE(image.imagePalette, nullptr);
        EXPECT_EQ(image.imageFlags, 3);
        ASSERT_EQ(image.imagePalette->GetEntryCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            std::uint8_t r, g, b;
            ASSERT_EQ(GetPaletteRGB(image.imagePalette.get(), i, r, g, b), 1);
            ASSERT_EQ((std::vector<int>{r, g, b}), (std::vector<int>(3, i * c.step)));
        }
        for (int i = 0; i < 256; ++i) ASSERT_EQ(TableWord(image, i), i) << "word " << i;
    }
}

TEST(ImageBuffer, PaletteFormsAndTheirResults) {
    PrompterScope scope;
    const std::uint8_t triples[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 200, 100, 0};

    CImageImpl image;
    ASSERT_NE(image.Create(5, 2, 4, -1), 0);
    EXPECT_EQ(image.SetPalette(4, triples), 1);
    EXPECT_TRUE(scope.prompter.texts.empty());
    ASSERT_EQ(image.imagePalette->GetEntryCount(), 4);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(TableWord(image, i), i);
    ASSERT_EQ(image.SetPixelIndex(3, 1, 2), 1);
    std::uint8_t r, g, b;
    ASSERT_EQ(image.GetPixelRGB(3, 1, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{70, 80, 90}));
    ASSERT_EQ(image.SetPixelIndex(3, 1, 9), 1);
    EXPECT_EQ(image.GetPixelRGB(3, 1, r, g, b), 0) << "index past the palette's entries";

    // A second palette: one message box, then the replacement.
    const std::uint8_t other[] = {1, 2, 3};
    EXPECT_EQ(image.SetPalette(1, other), 1);
    ASSERT_EQ(scope.prompter.texts.size(), 1u);
    EXPECT_EQ(scope.prompter.texts[0], "CImageImpl::imagePalette already exists!");
    EXPECT_EQ(image.imagePalette->GetEntryCount(), 1);

    // A null palette object changes nothing.
    image.imageFlags = 0;
    image.imageDIB[40] = 0xAB;
    EXPECT_EQ(image.SetPalette(std::unique_ptr<CPalette>()), 0);
    EXPECT_EQ(image.imageFlags, 0);
    EXPECT_EQ(image.imageDIB[40], 0xAB);
    EXPECT_EQ(image.imagePalette->GetEntryCount(), 1);

    // A palette object is taken as it is.
    auto palette = std::make_unique<CPalette>();
    const PALETTEENTRY entries[] = {{5, 6, 7, 0}, {8, 9, 10, 0}};
    palette->CreatePalette(entries, 2);
    const CPalette* raw = palette.get();
    EXPECT_EQ(image.SetPalette(std::move(palette)), 1);
    EXPECT_EQ(image.imagePalette.get(), raw);
    EXPECT_EQ(image.imageFlags, 3);
    EXPECT_EQ(TableWord(image, 0), 0);
    EXPECT_EQ(scope.prompter.texts.size(), 1u);

    // Three arrays: null greens and blues repeat the reds.
    const std::uint8_t reds[] = {0, 99};
    image.SetPalette(2, reds, nullptr, nullptr);
    ASSERT_EQ(GetPaletteRGB(image.imagePalette.get(), 1, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{99, 99, 99}));
}

TEST(ImageBuffer, PaletteWithoutBlockIsStillAttached) {
    CImageImpl image;
    const std::uint8_t triples[] = {1, 2, 3};
    EXPECT_EQ(image.SetPalette(1, triples), 0) << "no table to write";
    EXPECT_NE(image.imagePalette, nullptr);
    EXPECT_EQ(image.imageFlags, 3);
}

TEST(ImageBuffer, ColourAccessThroughThePalette) {
    CImageImpl image;
    ASSERT_NE(image.Create(4, 4, 8, 3), 0);
    EXPECT_EQ(image.SetPixelRGB(0, 0, 1, 2, 3), 0) << "palette flag without a palette";

    // An exact match wins over an earlier near one.
    const std::uint8_t triples[] = {10, 10, 10, 9, 9, 9, 200, 0, 0, 10, 10, 11};
    image.SetPalette(4, triples);
    ASSERT_EQ(image.SetPixelRGB(1, 2, 10, 10, 11), 1);
    EXPECT_EQ(image.GetPixelIndex(1, 2), 3);
    ASSERT_EQ(image.SetPixelRGB(1, 2, 190, 5, 5), 1);
    EXPECT_EQ(image.GetPixelIndex(1, 2), 2);
    EXPECT_EQ(NearestPaletteIndex(image.imagePalette.get(), 9, 9, 9), 1);

    // A deep image with a palette keeps its colour in the pixel.
    CImageImpl deep;
    ASSERT_NE(deep.Create(2, 2, 24, -1), 0);
    deep.SetPalette(4, triples);
    deep.imageFlags = 2;
    ASSERT_EQ(deep.SetPixelRGB(1, 1, 7, 8, 9), 1);
    std::uint8_t r, g, b;
    ASSERT_EQ(deep.GetPixelRGB(1, 1, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{7, 8, 9}));
}

TEST(ImageBuffer, FillDIBColorTableForms) {
    CImageImpl image;
    ASSERT_NE(image.Create(2, 2, 32, -1), 0);
    MakeBitfields(image, 32, 0xFF0000, 0xFF00, 0xFF);
    std::vector<std::uint8_t> before(image.imageDIB, image.imageDIB + image.GetDIBSize());
    EXPECT_EQ(FillDIBColorTable(image.imageDIB, nullptr, 1), 1);
    EXPECT_EQ(FillDIBColorTable(image.imageDIB, nullptr, 0), 1);
    EXPECT_EQ(std::vector<std::uint8_t>(image.imageDIB, image.imageDIB + image.GetDIBSize()),
              before)
        << "the masks are not a colour table";

    EXPECT_EQ(FillDIBColorTable(nullptr, nullptr, 1), 0);

    // Colour form from a palette; biClrUsed 0 at depth 4 means sixteen entries.
    DibBlock block = CreateDIB(4, 3, 3);
    BITMAPINFOHEADER h = ReadInfoHeader(block.bytes.get());
    h.biClrUsed = 0;
    WriteInfoHeader(block.bytes.get(), h);
    std::memset(block.bytes.get() + 40, 0xEE, 64 + 4);
    CPalette palette;
    const PALETTEENTRY entries[] = {{1, 2, 3, 9}, {4, 5, 6, 9}};
    palette.CreatePalette(entries, 2);
    EXPECT_EQ(FillDIBColorTable(block.bytes.get(), &palette, 0), 1);
    const std::uint8_t* t = block.bytes.get() + 40;
    EXPECT_EQ(std::vector<std::uint8_t>(t, t + 8),
              (std::vector<std::uint8_t>{3, 2, 1, 0, 6, 5, 4, 0}));
    EXPECT_EQ(t[64], 0xEE) << "nothing past sixteen entries";

    // Index form writes n words and leaves the rest of the table.
    std::memset(block.bytes.get() + 40, 0xEE, 64);
    EXPECT_EQ(FillDIBColorTable(block.bytes.get(), &palette, 1), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t[2 * i] | t[2 * i + 1] << 8, i);
    EXPECT_EQ(t[32], 0xEE);
}

TEST(ImageBuffer, BuildPaletteAndPaletteLookups) {
    const std::uint8_t reds[] = {1, 2}, greens[] = {3, 4}, blues[] = {5, 6};
    CPalette palette;
    EXPECT_EQ(BuildPalette(palette, 2, reds, greens, blues), 1);
    EXPECT_EQ(palette.GetEntryCount(), 2);
    EXPECT_EQ(palette.Entries()[1].peFlags, 0);
    EXPECT_EQ(BuildPalette(palette, 1, blues, blues, blues), 0) << "already holds a palette";
    EXPECT_EQ(palette.Entries()[0].peRed, 1);

    std::uint8_t r = 0, g = 0, b = 0;
    ASSERT_EQ(GetPaletteRGB(&palette, 1, r, g, b), 1);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{2, 4, 6}));
    for (int index : {-1, 2, 256}) EXPECT_EQ(GetPaletteRGB(&palette, index, r, g, b), 0) << index;
    EXPECT_EQ(GetPaletteRGB(nullptr, 0, r, g, b), 0);

    CPalette empty;
    EXPECT_EQ(BuildPalette(empty, 0, reds, greens, blues), 1) << "the platform refuses; still 1";
    EXPECT_FALSE(empty.IsCreated());
}

TEST(ImageBuffer, CreateReplacesBlockAndPalette) {
    CImageImpl image;
    ASSERT_NE(image.Create(4, 4, 8, -1), 0);
    image.SetGreyPalette(256);
    image.transparentIndex = 5;
    ASSERT_EQ(image.Create(2, 2, 4, -1), 4);
    EXPECT_EQ(image.imagePalette, nullptr);
    EXPECT_EQ(image.imageFlags, 0);
    EXPECT_EQ(image.transparentIndex, 5);
    EXPECT_EQ(image.imageDIB[40 + 4 * 9 + 2], 255) << "fresh table in colour form";
}

TEST(ImageBuffer, CopyImageFromDuplicatesBlockAndPalette) {
    CImageImpl source;
    ASSERT_NE(source.Create(3, 2, 4, -1), 0);
    source.SetGreyPalette(16);
    source.SetPixelIndex(2, 1, 9);
    source.transparentIndex = 4;

    CImageImpl copy;
    EXPECT_EQ(copy.CopyImageFrom(CImageImpl()), 0);
    EXPECT_EQ(copy.imageDIB, nullptr);
    ASSERT_EQ(copy.CopyImageFrom(source), 1);
    EXPECT_NE(copy.imageDIB, source.imageDIB);
    EXPECT_EQ(copy.imageBits - copy.imageDIB, source.imageBits - source.imageDIB);
    EXPECT_EQ(std::vector<std::uint8_t>(copy.imageDIB, copy.imageDIB + copy.GetDIBSize()),
              std::vector<std::uint8_t>(source.imageDIB, source.imageDIB + source.GetDIBSize()));
    EXPECT_EQ((std::vector<int>{copy.imageWidth, copy.imageHeight, copy.imageDepth, copy.imageFlags,
                                copy.imageStride, copy.transparentIndex}),
              (std::vector<int>{3, 2, 4, 3, 4, 4}));
    ASSERT_NE(copy.imagePalette, nullptr);
    EXPECT_NE(copy.imagePalette.get(), source.imagePalette.get());
    std::uint8_t r, g, b;
    ASSERT_EQ(copy.GetPixelRGB(2, 1, r, g, b), 1);
    EXPECT_EQ(r, 9 * 16);
}
