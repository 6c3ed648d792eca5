#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "image/ImageImplBMP.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// A BMP file as a test wants it, including the ways real files get it wrong.
struct BmpRecipe {
    bool fileHeader = true;
    std::uint32_t headerSize = 40;  // 12: OS/2 core header with 3-byte colour entries
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = BI_RGB;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
    std::vector<std::uint32_t> masks;  // inside a longer header, else right behind it
    std::vector<Rgb> colours;          // red, green, blue
    Bytes pixels;
    std::optional<std::uint32_t> offBits;
};

Bytes MakeBmp(const BmpRecipe& s) {
    const bool core = s.headerSize == 12;
    const std::size_t fileHeader = s.fileHeader ? 14 : 0;
    const std::size_t masksBehind = s.headerSize < 52 ? 4 * s.masks.size() : 0;
    Bytes b(fileHeader + s.headerSize + masksBehind);
    const std::size_t h = fileHeader;
    Put32(b, h, s.headerSize);
    if (core) {
        Put16(b, h + 4, std::uint32_t(s.width));
        Put16(b, h + 6, std::uint32_t(s.height));
        Put16(b, h + 8, s.planes);
        Put16(b, h + 10, s.bitCount);
    } else {
        Put32(b, h + 4, std::uint32_t(s.width));
        Put32(b, h + 8, std::uint32_t(s.height));
        Put16(b, h + 12, s.planes);
        Put16(b, h + 14, s.bitCount);
        Put32(b, h + 16, s.compression);
        Put32(b, h + 20, s.sizeImage);
        Put32(b, h + 32, s.clrUsed);
        const std::size_t maskAt = s.headerSize < 52 ? h + s.headerSize : h + 40;
        for (std::size_t i = 0; i < s.masks.size(); ++i) Put32(b, maskAt + 4 * i, s.masks[i]);
    }
    for (const Rgb& c : s.colours) {
        b.insert(b.end(), {c[2], c[1], c[0]});
        if (!core) b.push_back(0);
    }
    const std::size_t pixelAt = b.size();
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    if (s.fileHeader) {
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 2, std::uint32_t(b.size()));
        Put32(b, 10, s.offBits.value_or(std::uint32_t(pixelAt)));
    }
    return b;
}

std::vector<Rgb> Greys(int n) {
    std::vector<Rgb> out;
    for (int i = 0; i < n; ++i) out.push_back({std::uint8_t(i * 16), std::uint8_t(i), 200});
    return out;
}

Rgb PixelOf(CImageImpl& image, int x, int y) {
    Rgb c{};
    EXPECT_EQ(image.GetPixelRGB(x, y, c[0], c[1], c[2]), 1) << x << "," << y;
    return c;
}

BITMAPINFOHEADER HeaderOf(const CImageImpl& image) { return ReadInfoHeader(image.imageDIB); }

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> SuiteFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e :
         std::filesystem::directory_iterator(SuitePath("bmpsuite/" + folder))) {
        if (e.path().extension() == ".bmp") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Bits each channel of a pixel really carries: Qt widens a short field by shifting, we scale it
// to 0-255, so both agree on the field's own bits.
std::array<int, 3> ChannelBits(const CImageImpl& image) {
    const BITMAPINFOHEADER h = HeaderOf(image);
    if (h.biBitCount == 16 && h.biCompression == BI_RGB) return {5, 5, 5};
    if (h.biCompression != BI_BITFIELDS) return {8, 8, 8};
    std::array<int, 3> bits{};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t m = Get32(image.imageDIB + 40 + 4 * i);
        bits[i] = std::min(8, __builtin_popcount(m));
    }
    return bits;
}

// Every pixel of ours against Qt's reader of the same file.
void ExpectSameColoursAsQt(CImageImpl& image, const QImage& reference) {
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(image.imageWidth, reference.width());
    ASSERT_EQ(image.imageHeight, reference.height());
    const std::array<int, 3> bits = ChannelBits(image);
    int mismatches = 0;
    for (int y = 0; y < reference.height() && mismatches < 5; ++y) {
        for (int x = 0; x < reference.width() && mismatches < 5; ++x) {
            const QRgb q = reference.pixel(x, y);
            const Rgb theirs{std::uint8_t(qRed(q)), std::uint8_t(qGreen(q)),
                             std::uint8_t(qBlue(q))};
            const Rgb ours = PixelOf(image, x, image.imageHeight - 1 - y);
            for (int c = 0; c < 3; ++c) {
                if ((ours[c] >> (8 - bits[c])) != (theirs[c] >> (8 - bits[c]))) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " channel " << c << ": ours "
                                  << int(ours[c]) << ", Qt " << int(theirs[c]);
                    ++mismatches;
                    break;
                }
            }
        }
    }
}

// A decoded image must be one the buffer can hold: sizes within the limit, rows inside the block.
void ExpectSane(CImageImplBMP& image) {
    ASSERT_NE(image.imageDIB, nullptr);
    EXPECT_GT(image.imageWidth, 0);
    EXPECT_GT(image.imageHeight, 0);
    EXPECT_LE(std::int64_t(image.imageWidth) * image.imageHeight, kMaxImagePixels);
    const std::int64_t end =
        (image.imageBits - image.imageDIB) + std::int64_t(image.imageStride) * image.imageHeight;
    EXPECT_LE(end, std::int64_t(image.GetDIBSize()));
    std::uint8_t r, g, b;
    for (int y = 0; y < image.imageHeight; ++y) {
        for (int x = 0; x < image.imageWidth; ++x) image.GetPixelRGB(x, y, r, g, b);
    }
}

void ExpectEmpty(const CImageImplBMP& image) {
    EXPECT_EQ(image.imageDIB, nullptr);
    EXPECT_EQ(image.imageBits, nullptr);
    EXPECT_EQ(image.imagePalette, nullptr);
}

class BmpFiles : public testing::Test {
protected:
    std::string Path(const std::string& name) {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    QTemporaryDir dir;
};

// --- The BMP Suite -------------------------------------------------------------------------

TEST(BmpSuite, GoodFilesShowQtsColours) {
    const auto files = SuiteFiles("g");
    ASSERT_EQ(files.size(), 27u);
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        CImageImplBMP image(path);
        ASSERT_EQ(image.Load(""), 1);
        ExpectSameColoursAsQt(image, QImage(QString::fromStdString(path)));
    }
}

TEST(BmpSuite, QuestionableAndBadFilesDecodeSanelyOrAreRefused) {
    // Files that cannot be shown; everything else in q/ and b/ decodes to a sane image.
    const std::vector<std::string> refused = {
        "q/pal1huffmsb.bmp", "q/rgb24jpeg.bmp", "q/rgb24png.bmp",
        "q/rgb24rle24.bmp",  "q/rgba64.bmp",    "b/badbitcount.bmp",
        "b/badplanes.bmp",   "b/badwidth.bmp",  "b/reallybig.bmp",
    };
    for (const std::string folder : {"q", "b"}) {
        for (const std::string& path : SuiteFiles(folder)) {
            SCOPED_TRACE(path);
            const std::string name = folder + "/" + std::filesystem::path(path).filename().string();
            CImageImplBMP image(path);
            const bool expectRefused =
                std::find(refused.begin(), refused.end(), name) != refused.end();
            ASSERT_EQ(image.Load(""), expectRefused ? 0 : 1);
            if (expectRefused) {
                ExpectEmpty(image);
            } else {
                ExpectSane(image);
            }
        }
    }
}

TEST(BmpSuite, OddLayoutsQtGetsRightMatch) {
    // Gaps before the pixels, OS/2 2.x headers, oversized tables, top-down RLE.
    for (const char* name :
         {"q/pal8offs.bmp", "q/pal8os2v2.bmp", "q/pal8os2v2-sz.bmp", "q/pal8os2-sz.bmp",
          "q/rgb24largepal.bmp", "q/rgb32fakealpha.bmp", "b/rletopdown.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = SuitePath(std::string("bmpsuite/") + name);
        CImageImplBMP image(path);
        ASSERT_EQ(image.Load(""), 1);
        ExpectSameColoursAsQt(image, QImage(QString::fromStdString(path)));
    }
    // Files Qt misreads or refuses hold the picture of g/pal8.bmp: a sparse OS/2 palette (Qt
    // takes 256 entries where the file stores 252) and a 16-byte OS/2 2.x header.
    const QImage pal8(QString::fromStdString(SuitePath("bmpsuite/g/pal8.bmp")));
    for (const char* name : {"q/pal8os2sp.bmp", "q/pal8os2v2-16.bmp"}) {
        SCOPED_TRACE(name);
        CImageImplBMP image(SuitePath(std::string("bmpsuite/") + name));
        ASSERT_EQ(image.Load(""), 1);
        ExpectSameColoursAsQt(image, pal8);
    }
}

// --- Reading what the buffer expects ---------------------------------------------------------

TEST(BmpRead, ColourTableBecomesThePalette) {
    struct Case {
        const char* what;
        BmpRecipe recipe;
        int paletteEntries;  // 0: no palette
        int flags;
    };
    BmpRecipe eight;
    eight.width = 2;
    eight.height = 1;
    eight.colours = Greys(256);
    eight.pixels = {5, 255, 0, 0};
    BmpRecipe trueColour;
    trueColour.bitCount = 24;
    trueColour.width = 1;
    trueColour.height = 1;
    trueColour.pixels = {1, 2, 3, 0};
    BmpRecipe hinted = trueColour;
    hinted.clrUsed = 16;
    hinted.colours = Greys(16);
    const Case cases[] = {
        {"8-bit, biClrUsed 0", eight, 256, 3},
        {"24-bit", trueColour, 0, 0},
        {"24-bit with 16 colours", hinted, 16, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes file = MakeBmp(c.recipe);
        CImageImplBMP image("");
        ASSERT_EQ(image.LoadMemory(file.data(), file.size()), 1);
        EXPECT_EQ(image.imageFlags, c.flags);
        ASSERT_EQ(image.imagePalette != nullptr, c.paletteEntries > 0);
        if (c.paletteEntries == 0) continue;
        EXPECT_EQ(image.imagePalette->GetEntryCount(), c.paletteEntries);
        EXPECT_EQ(HeaderOf(image).biClrUsed, std::uint32_t(c.paletteEntries));
        for (int i = 0; i < c.paletteEntries; ++i) {  // the table in memory is in index form
            std::uint16_t word;
            std::memcpy(&word, image.imageDIB + 40 + 2 * i, 2);
            ASSERT_EQ(word, i);
        }
    }
    const Bytes file = MakeBmp(eight);
    CImageImplBMP image("");
    ASSERT_EQ(image.LoadMemory(file.data(), file.size()), 1);
    EXPECT_EQ(PixelOf(image, 0, 0), (Rgb{80, 5, 200}));
    EXPECT_EQ(PixelOf(image, 1, 0), (Rgb{240, 255, 200}));
    EXPECT_EQ(image.imageBits, image.imageDIB + 40 + 1024);
}

TEST(BmpRead, Os2CoreHeaderIsWidenedAndWrittenBackAsWindows) {
    BmpRecipe os2;
    os2.headerSize = 12;
    os2.bitCount = 4;
    os2.width = 3;
    os2.height = 2;
    os2.colours = Greys(16);
    os2.pixels = {0x12, 0x30, 0, 0, 0xFE, 0xD0, 0, 0};  // bottom row 1 2 3, top row 15 14 13
    const Bytes file = MakeBmp(os2);
    CImageImplBMP image("");
    ASSERT_EQ(image.LoadMemory(file.data(), file.size()), 1);
    const BITMAPINFOHEADER h = HeaderOf(image);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 2);
    EXPECT_EQ(h.biBitCount, 4);
    EXPECT_EQ(h.biClrUsed, 16u);
    EXPECT_EQ(h.biSizeImage, 8u);
    EXPECT_EQ(image.imageBits, image.imageDIB + 40 + 64);
    EXPECT_EQ(PixelOf(image, 2, 0), (Rgb{48, 3, 200}));
    EXPECT_EQ(PixelOf(image, 0, 1), (Rgb{240, 15, 200}));

    QTemporaryDir dir;
    const std::string out = dir.filePath("os2.bmp").toStdString();
    ASSERT_EQ(image.Save(out), 1);
    const Bytes written = ReadAll(out);
    ASSERT_GE(written.size(), 54u);
    EXPECT_EQ(Get32(&written[14]), 40u);
    EXPECT_EQ(Get32(&written[10]), 14u + 40 + 64);
    ExpectSameColoursAsQt(image, QImage(QString::fromStdString(out)));
}

TEST(BmpRead, BareDibTakesPixelsRightBehindTheColourTable) {
    BmpRecipe recipe;
    recipe.fileHeader = false;
    recipe.width = 2;
    recipe.height = 2;
    recipe.clrUsed = 4;
    recipe.colours = Greys(4);
    recipe.pixels = {1, 2, 0, 0, 3, 0, 0, 0};
    const Bytes bare = MakeBmp(recipe);
    CImageImplBMP image("");
    ASSERT_EQ(image.LoadMemory(bare.data(), bare.size()), 1);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 1);
    EXPECT_EQ(image.GetPixelIndex(1, 0), 2);
    EXPECT_EQ(image.GetPixelIndex(0, 1), 3);
    EXPECT_EQ(HeaderOf(image).biSizeImage, 8u);  // computed: the file gives 0
}

TEST(BmpRead, TopDownRowsAreStoredBottomUp) {
    BmpRecipe recipe;
    recipe.width = 1;
    recipe.height = -3;
    recipe.colours = Greys(256);
    recipe.pixels = {7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0};  // top row first
    const Bytes file = MakeBmp(recipe);
    CImageImplBMP image("");
    ASSERT_EQ(image.LoadMemory(file.data(), file.size()), 1);
    EXPECT_EQ(image.imageHeight, 3);
    EXPECT_EQ(HeaderOf(image).biHeight, 3);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 9);
    EXPECT_EQ(image.GetPixelIndex(0, 2), 7);
}

TEST(BmpRead, RunLengthStreamsExpandIntoRows) {
    struct Case {
        const char* what;
        std::uint16_t bitCount;
        Bytes stream;
        std::vector<int> bottom, top;  // indices of a 4 x 2 picture
    };
    const Case cases[] = {
        {"RLE8 runs and end of line", 8, {3, 5, 0, 0, 4, 6, 0, 1}, {5, 5, 5, 0}, {6, 6, 6, 6}},
        {"RLE8 absolute run, padded",
         8,
         {0, 3, 1, 2, 3, 0, 1, 9, 0, 1},
         {1, 2, 3, 9},
         {0, 0, 0, 0}},
        {"RLE8 delta skips pixels", 8, {0, 2, 2, 1, 1, 7, 0, 1}, {0, 0, 0, 0}, {0, 0, 7, 0}},
        {"RLE8 run past the row is cut", 8, {200, 4, 0, 0, 1, 3, 0, 1}, {4, 4, 4, 4}, {3, 0, 0, 0}},
        {"RLE8 delta past the picture",
         8,
         {0, 2, 255, 255, 9, 9, 0, 1},
         {0, 0, 0, 0},
         {0, 0, 0, 0}},
        {"RLE8 stream cut short", 8, {2, 8, 0}, {8, 8, 0, 0}, {0, 0, 0, 0}},
        {"RLE4 runs alternate nibbles",
         4,
         {3, 0x12, 0, 0, 4, 0x34, 0, 1},
         {1, 2, 1, 0},
         {3, 4, 3, 4}},
        {"RLE4 absolute run", 4, {0, 3, 0x56, 0x70, 0, 1}, {5, 6, 7, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BmpRecipe recipe;
        recipe.width = 4;
        recipe.height = 2;
        recipe.bitCount = c.bitCount;
        recipe.compression = c.bitCount == 8 ? BI_RLE8 : BI_RLE4;
        recipe.colours = Greys(c.bitCount == 8 ? 256 : 16);
        recipe.pixels = c.stream;
        const Bytes file = MakeBmp(recipe);
        CImageImplBMP image("");
        ASSERT_EQ(image.LoadMemory(file.data(), file.size()), 1);
        EXPECT_EQ(HeaderOf(image).biCompression, BI_RGB);
        EXPECT_EQ(image.imageDepth, c.bitCount);
        std::vector<int> bottom, top;
        for (int x = 0; x < 4; ++x) {
            bottom.push_back(image.GetPixelIndex(x, 0));
            top.push_back(image.GetPixelIndex(x, 1));
        }
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(top, c.top);
    }
}

TEST(BmpRead, PicturesThatCannotBeShownAreRefused) {
    BmpRecipe good;
    good.colours = Greys(256);
    good.pixels.assign(8, 0);
    auto with = [&](auto change) {
        BmpRecipe s = good;
        change(s);
        return MakeBmp(s);
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes tooShort = MakeBmp(good);
    tooShort.resize(13);
    Bytes headerSize13 = MakeBmp(good);
    Put32(headerSize13, 14, 13);
    const Case cases[] = {
        {"shorter than a file header", tooShort},
        {"width 0", with([](BmpRecipe& s) { s.width = 0; })},
        {"negative width", with([](BmpRecipe& s) { s.width = -4; })},
        {"height 0", with([](BmpRecipe& s) { s.height = 0; })},
        {"height -2^31", with([](BmpRecipe& s) { s.height = INT32_MIN; })},
        {"over the pixel limit", with([](BmpRecipe& s) { s.width = s.height = 1 << 14; })},
        {"bit count 3", with([](BmpRecipe& s) { s.bitCount = 3; })},
        {"two planes", with([](BmpRecipe& s) { s.planes = 2; })},
        {"JPEG inside", with([](BmpRecipe& s) { s.compression = 4; })},
        {"RLE8 at 4 bits", with([](BmpRecipe& s) {
             s.bitCount = 4;
             s.compression = BI_RLE8;
         })},
        {"bit fields at 8 bits", with([](BmpRecipe& s) {
             s.compression = BI_BITFIELDS;
             s.masks = {1, 2, 4};
         })},
        {"header size 13", headerSize13},
        {"colour table cut short", with([](BmpRecipe& s) {
             s.colours.resize(10);
             s.offBits = 1078;
         })},
        {"pixels after the end", with([](BmpRecipe& s) { s.offBits = 100000; })},
        {"table far past the end", with([](BmpRecipe& s) {
             s.fileHeader = false;
             s.clrUsed = 0x40000000;
         })},
        {"indices without colours", with([](BmpRecipe& s) {
             s.colours.clear();
             s.offBits = 54;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CImageImplBMP image("");
        EXPECT_EQ(image.LoadMemory(c.file.data(), c.file.size()), 0);
        ExpectEmpty(image);
    }
}

TEST_F(BmpFiles, TruncatedFilesFailOrGiveASaneImage) {
    BmpRecipe plain;
    plain.width = 5;
    plain.height = 3;
    plain.clrUsed = 16;
    plain.colours = Greys(16);
    for (int i = 0; i < 24; ++i) plain.pixels.push_back(std::uint8_t(i % 16));
    BmpRecipe rle = plain;
    rle.compression = BI_RLE8;
    rle.pixels = {5, 1, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 2, 9, 0, 1};
    for (const BmpRecipe* recipe : {&plain, &rle}) {
        const Bytes file = MakeBmp(*recipe);
        const std::size_t pixelsAt = file.size() - recipe->pixels.size();
        for (std::size_t cut = 0; cut <= file.size(); ++cut) {
            SCOPED_TRACE(cut);
            const Bytes part(file.begin(), file.begin() + cut);
            CImageImplBMP image("");
            image.Create(2, 2, 8, -1);  // a previous picture is dropped either way
            const int result = image.LoadMemory(part.data(), part.size());
            ASSERT_EQ(result, cut >= pixelsAt ? 1 : 0);
            if (result == 0) {
                ExpectEmpty(image);
                continue;
            }
            ExpectSane(image);
            EXPECT_EQ(image.imageWidth, 5);
            if (cut == file.size()) continue;
            // Through a file too, every few cuts: the same answer from the file reader.
            if (cut % 5 != 0) continue;
            WriteAll(Path("cut.bmp"), part);
            CImageImplBMP fromFile(Path("cut.bmp"));
            ASSERT_EQ(fromFile.Load(""), 1);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 5; ++x) {
                    ASSERT_EQ(fromFile.GetPixelIndex(x, y), image.GetPixelIndex(x, y));
                }
            }
        }
    }
}

TEST_F(BmpFiles, ReadDIBLeavesTheFileAtThePixels) {
    BmpRecipe recipe;
    recipe.colours = Greys(16);
    recipe.clrUsed = 16;
    recipe.offBits = 14 + 40 + 64 + 6;  // a gap before the pixels
    recipe.pixels = {0, 0, 0, 0, 0, 0, 0xAB};
    const Bytes file = MakeBmp(recipe);
    WriteAll(Path("gap.bmp"), file);
    std::FILE* f = std::fopen(Path("gap.bmp").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    DibBlock headers = ReadDIB(f);
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers.size, 40u + 64);
    EXPECT_EQ(std::ftell(f), long(*recipe.offBits));
    EXPECT_EQ(std::fgetc(f), 0xAB);
    std::fclose(f);
}

// --- Writing ----------------------------------------------------------------------------------

TEST_F(BmpFiles, RoundTripsKeepEveryPixelAndQtAgrees) {
    struct Case {
        int depth;
        int colours;  // 0: no palette
    };
    for (const Case c : {Case{1, 2}, Case{4, 16}, Case{4, 5}, Case{8, 256}, Case{8, 0}, Case{24, 0},
                         Case{32, 0}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", colours " << c.colours);
        CImageImplBMP image("");
        ASSERT_GT(image.Create(13, 7, c.depth, -1), 0);
        if (c.colours > 0) {
            std::vector<std::uint8_t> r(256), g(256), b(256);
            for (int i = 0; i < c.colours; ++i) {
                r[i] = std::uint8_t(255 - i);
                g[i] = std::uint8_t(i * 7);
                b[i] = std::uint8_t(i * 3 + 1);
            }
            image.SetPalette(c.colours, r.data(), g.data(), b.data());
        }
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                if (c.depth <= 8) {
                    const int n = c.colours ? c.colours : 16;
                    image.SetPixelIndex(x, y, (x * 3 + y) % n);
                } else {
                    image.SetPixelRGB(x, y, std::uint8_t(x * 19), std::uint8_t(y * 31), 77);
                }
            }
        }
        const Bytes tableBefore(image.imageDIB, image.imageBits);
        ASSERT_EQ(image.Save(Path("round.bmp")), 1);
        EXPECT_EQ(Bytes(image.imageDIB, image.imageBits), tableBefore);

        CImageImplBMP back(Path("round.bmp"));
        ASSERT_EQ(back.Load(""), 1);
        EXPECT_EQ(back.imageDepth, c.depth);
        const QImage qt(QString::fromStdString(Path("round.bmp")));
        if (c.depth <= 8 && c.colours == 0) {
            // No palette: the file carries the platform's default colours, indices kept.
            for (int x = 0; x < 13; ++x)
                EXPECT_EQ(back.GetPixelIndex(x, 3), image.GetPixelIndex(x, 3));
            ExpectSameColoursAsQt(back, qt);
            continue;
        }
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) ASSERT_EQ(PixelOf(back, x, y), PixelOf(image, x, y));
        }
        ExpectSameColoursAsQt(back, qt);

        // The same file without its file header reads the same.
        const Bytes file = ReadAll(Path("round.bmp"));
        CImageImplBMP bare("");
        ASSERT_EQ(bare.LoadMemory(file.data() + 14, file.size() - 14), 1);
        for (int x = 0; x < 13; ++x) EXPECT_EQ(PixelOf(bare, x, 2), PixelOf(image, x, 2));
    }
}

TEST_F(BmpFiles, FileHeaderSizes) {
    struct Case {
        int depth;
        std::uint32_t size, offBits;
    };
    for (const Case c : {Case{8, 1138, 1078}, Case{24, 214, 54}}) {
        CImageImplBMP image("");
        image.Create(10, 5, c.depth, -1);
        ASSERT_EQ(image.Save(Path("sizes.bmp")), 1);
        const Bytes file = ReadAll(Path("sizes.bmp"));
        ASSERT_EQ(file.size(), c.size);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(Get32(&file[2]), c.size);
        EXPECT_EQ(Get32(&file[10]), c.offBits);
    }
}

TEST_F(BmpFiles, LoadWithoutANameReadsTheSameFileAgain) {
    CImageImplBMP image("");
    image.Create(3, 2, 24, -1);
    image.SetPixelRGB(1, 1, 9, 8, 7);
    ASSERT_EQ(image.Save(Path("again.bmp")), 1);
    EXPECT_EQ(image.imageFileName, Path("again.bmp"));
    image.SetPixelRGB(1, 1, 0, 0, 0);
    ASSERT_EQ(image.Load(""), 1);
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgb{9, 8, 7}));
}

TEST_F(BmpFiles, SaveFailures) {
    CImageImplBMP empty("");
    EXPECT_EQ(empty.Save(Path("none.bmp")), 0);
    CImageImplBMP image("");
    image.Create(2, 2, 24, -1);
    EXPECT_EQ(image.Save(Path("missing-folder/x.bmp")), 0);
    // A block whose header claims more rows than it holds is not written past its end.
    BITMAPINFOHEADER h = ReadInfoHeader(image.imageDIB);
    h.biSizeImage = 1 << 20;
    WriteInfoHeader(image.imageDIB, h);
    EXPECT_EQ(WriteDIBFile(Path("lying.bmp"), image.imageDIB, image.GetDIBSize()), 0);
    EXPECT_EQ(WriteDIBFile(Path("null.bmp"), nullptr, 0), 0);
}

// A stream that records the size of every write and can be told to come up short.
struct RecordingStream {
    std::vector<std::size_t> writes;
    std::size_t failAt = SIZE_MAX;  // index of the first write that fails, like a full disk
    std::size_t accepted = 0;

    static ssize_t Write(void* cookie, const char*, std::size_t size) {
        auto* self = static_cast<RecordingStream*>(cookie);
        self->writes.push_back(size);
        if (self->writes.size() - 1 >= self->failAt) return 0;
        self->accepted += size;
        return ssize_t(size);
    }
    std::FILE* Open() {
        std::FILE* f = fopencookie(this, "w", {nullptr, &RecordingStream::Write, nullptr, nullptr});
        setvbuf(f, nullptr, _IONBF, 0);
        return f;
    }
};

TEST(BmpWrite, WriteChunkedWritesPiecesOf32K) {
    const Bytes data(70000, 0x5A);
    RecordingStream stream;
    std::FILE* f = stream.Open();
    EXPECT_EQ(WriteChunked(f, data.data(), data.size()), 70000u);
    std::fclose(f);
    EXPECT_EQ(stream.writes, (std::vector<std::size_t>{32768, 32768, 4464}));

    for (std::size_t failAt : {0u, 2u}) {
        RecordingStream failing;
        failing.failAt = failAt;
        std::FILE* g = failing.Open();
        EXPECT_EQ(WriteChunked(g, data.data(), data.size()), 0u);
        std::fclose(g);
        EXPECT_EQ(failing.accepted, failAt * 32768);  // nothing after the short write
    }
}

TEST(BmpWrite, ColorTableSize) {
    BITMAPINFOHEADER h;
    h.biBitCount = 8;
    EXPECT_EQ(ColorTableSize(h), 1024u);
    h.biSize = 12;
    EXPECT_EQ(ColorTableSize(h), 768u);
    h.biSize = 40;
    h.biBitCount = 24;
    EXPECT_EQ(ColorTableSize(h), 0u);
    h.biClrUsed = 16;
    EXPECT_EQ(ColorTableSize(h), 64u);
}

}  // namespace
