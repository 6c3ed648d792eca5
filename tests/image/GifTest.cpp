#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "image/GifLzwDecoder.h"
#include "image/GifRowSink.h"
#include "image/ImageImplGIF.h"
#include "support/GifWriter.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

using Bytes = std::vector<std::uint8_t>;
using gifwriter::Picture;

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<CImageImplGIF> LoadBytes(const Bytes& bytes, int* result) {
    auto image = std::make_unique<CImageImplGIF>("");
    *result = image->LoadFromMemory(bytes.data(), bytes.size());
    return image;
}

// Palette indices of the picture, top row first (the last memory row).
Bytes Indices(CImageImpl& image) {
    Bytes out;
    for (int y = image.imageHeight - 1; y >= 0; --y)
        for (int x = 0; x < image.imageWidth; ++x)
            out.push_back(std::uint8_t(image.GetPixelIndex(x, y)));
    return out;
}

Picture Sample(int width, int height, int colours, unsigned seed) {
    Picture p;
    p.width = width;
    p.height = height;
    p.globalTable = gifwriter::DistinctColours(colours);
    std::mt19937 rng(seed);
    p.pixels.resize(std::size_t(width) * std::size_t(height));
    for (auto& v : p.pixels) v = std::uint8_t(1 + rng() % unsigned(colours - 1));  // never 0
    return p;
}

// ---- The conformance suite --------------------------------------------------------------------

std::string GifSuitePath(const std::string& name) { return SuitePath("pygif-test-suite/" + name); }

// The [config] and [frame0] keys of a .conf file.
std::map<std::string, std::string> ReadConf(const std::string& name) {
    std::ifstream in(GifSuitePath(name + ".conf"));
    std::map<std::string, std::string> keys;
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        keys[section + "." + trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return keys;
}

// Where our reading rules give another result than the suite's reference frame.
struct SuiteException {
    int result;
    int width, height;  // of our image, 0 x 0 when no picture is read
    // The reference pixels our image must match start here (the first image's position); -1
    // when the image is not compared.
    int left, top;
    const char* why;
    bool zeroFilled = false;  // every pixel keeps index 0
};

const std::map<std::string, SuiteException>& Exceptions() {
    static const std::map<std::string, SuiteException> table = {
        // Only the first image's own frame is read, neither its position nor the screen.
        {"image-inside-bg", {1, 1, 1, 0, 0, "first image smaller than the screen"}},
        {"image-overlap-bg", {1, 2, 2, 1, 1, "first image placed partly outside the screen"}},
        {"image-outside-bg", {1, 2, 2, -1, -1, "first image placed outside the screen"}},
        {"dispose-restore-background", {1, 1, 1, 0, 0, "first image smaller than the screen"}},
        {"missing-pixels", {1, 1, 1, 0, 0, "first image smaller than the screen"}},
        {"images-combine", {1, 1, 1, 0, 0, "only the first of four images is read"}},
        {"high-color", {1, 16, 16, 0, 0, "only the first of four images is read"}},
        {"dispose-restore-previous",
         {1, 2, 2, -1, -1, "the reference frame draws the second image over the first"}},
        {"images-overlap", {1, 1, 1, -1, -1, "the reference shows the second image over it"}},
        // Minimum code sizes above 9 are refused: the buffer stays index 0, the result is 1.
        {"max-codes", {1, 100, 100, -1, -1, "minimum code size 11", true}},
        // No image descriptor: nothing is read and the result is still 1.
        {"no-data", {1, 0, 0, -1, -1, "no image in the file"}},
        // An empty image has no pixel buffer: 0.
        {"image-zero-width", {0, 0, 1, -1, -1, "image of zero width"}},
        // The file ends inside the local colour table: the parse ends there, nothing is read.
        {"image-zero-height", {1, 0, 0, -1, -1, "file ends in the local colour table"}},
        {"image-zero-size", {1, 0, 0, -1, -1, "file ends in the local colour table"}},
    };
    return table;
}

TEST(GifSuite, ValidFilesDecodeToTheirFirstFrameAndBrokenOnesFollowOurRules) {
    std::ifstream list(GifSuitePath("TESTS"));
    ASSERT_TRUE(list) << "conformance suite missing";
    int files = 0;
    for (std::string name; std::getline(list, name);) {
        if (name.empty()) continue;
        ++files;
        SCOPED_TRACE(name);
        auto conf = ReadConf(name);
        auto image = std::make_unique<CImageImplGIF>(GifSuitePath(conf["config.input"]));
        const int result = image->Load("");
        const std::string frame = conf["frame0.pixels"];
        const auto exception = Exceptions().find(name);
        if (exception != Exceptions().end()) {
            const SuiteException& e = exception->second;
            EXPECT_EQ(result, e.result) << e.why;
            EXPECT_EQ(image->imageWidth, e.width) << e.why;
            EXPECT_EQ(image->imageHeight, e.height) << e.why;
            if (e.zeroFilled) {
                EXPECT_EQ(Indices(*image), Bytes(std::size_t(e.width) * e.height, 0));
            }
            if (e.left < 0) continue;
        } else if (frame.empty()) {
            continue;  // a broken file: reading it must merely not crash
        } else {
            ASSERT_EQ(result, 1);
        }
        const int refWidth = std::stoi(conf["config.width"]);
        const int refHeight = std::stoi(conf["config.height"]);
        const Bytes rgba = ReadFileBytes(GifSuitePath(frame));
        ASSERT_EQ(rgba.size(), std::size_t(refWidth) * std::size_t(refHeight) * 4);
        const int left = exception != Exceptions().end() ? exception->second.left : 0;
        const int top = exception != Exceptions().end() ? exception->second.top : 0;
        if (exception == Exceptions().end()) {
            ASSERT_EQ(image->imageWidth, refWidth);
            ASSERT_EQ(image->imageHeight, refHeight);
        }
        int mismatches = 0;
        for (int y = 0; y < image->imageHeight && top + y < refHeight; ++y) {
            for (int x = 0; x < image->imageWidth && left + x < refWidth; ++x) {
                const std::uint8_t* ref =
                    &rgba[(std::size_t(top + y) * std::size_t(refWidth) + std::size_t(left + x)) *
                          4];
                const int memoryRow = image->imageHeight - 1 - y;
                if (ref[3] == 0) {
                    // Transparent in the reference: our pixel holds the transparent index.
                    if (image->GetPixelIndex(x, memoryRow) != image->transparentIndex) ++mismatches;
                    continue;
                }
                std::uint8_t r = 0, g = 0, b = 0;
                ASSERT_EQ(image->GetPixelRGB(x, memoryRow, r, g, b), 1);
                if (r != ref[0] || g != ref[1] || b != ref[2]) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
    EXPECT_GT(files, 80);
}

// ---- Palette and transparency -----------------------------------------------------------------

TEST(GifReader, PaletteAndTransparencyRules) {
    struct Case {
        const char* what;
        int colours;
        int whiteAt;  // an entry of the file's table made pure white, -1: none
        int transparent;
        int entries;      // of the attached palette
        int black;        // entry expected black, -1: none
        int firstWhite;   // entries from here to 255 expected white, -1: none
        bool whiteAt255;  // entry 255 expected white
    } cases[] = {
        {"no transparency keeps the file's count", 16, -1, -1, 16, -1, -1, false},
        {"16 colours, none white, transparent 3", 16, -1, 3, 256, 3, 16, true},
        {"256 colours without white: 255 becomes white", 256, -1, 7, 256, 7, -1, true},
        {"256 colours with a white entry keep colour 255", 256, 40, 7, 256, 7, -1, false},
        {"transparent 20 outside a 16-colour table ends up white", 16, -1, 20, 256, -1, 16, true},
        {"the only white entry blackened: no white left", 256, 9, 9, 256, 9, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p = Sample(4, 3, c.colours, 1);
        if (c.whiteAt >= 0) std::fill_n(p.globalTable.begin() + 3 * c.whiteAt, 3, 255);
        p.transparent = c.transparent;
        int result = 0;
        auto image = LoadBytes(gifwriter::Encode(p), &result);
        ASSERT_EQ(result, 1);
        EXPECT_EQ(image->transparentIndex, c.transparent);
        EXPECT_EQ(image->imageFlags, 3);
        ASSERT_TRUE(image->imagePalette);
        const auto& entries = image->imagePalette->Entries();
        ASSERT_EQ(int(entries.size()), c.entries);
        auto is = [&](int i, int r, int g, int b) {
            return entries[i].peRed == r && entries[i].peGreen == g && entries[i].peBlue == b;
        };
        for (int i = 0; i < std::min(c.colours, c.entries); ++i) {
            if (i == c.black || (i == 255 && c.whiteAt255)) continue;
            EXPECT_TRUE(
                is(i, p.globalTable[3 * i], p.globalTable[3 * i + 1], p.globalTable[3 * i + 2]))
                << "entry " << i;
        }
        if (c.black >= 0) {
            EXPECT_TRUE(is(c.black, 0, 0, 0));
        }
        for (int i = c.firstWhite < 0 ? 256 : c.firstWhite; i < 256; ++i) {
            EXPECT_TRUE(is(i, 255, 255, 255)) << "entry " << i;
        }
        if (c.whiteAt255) {
            EXPECT_TRUE(is(255, 255, 255, 255));
        }
        if (c.entries == 256 && !c.whiteAt255 && c.firstWhite < 0 && c.whiteAt == c.transparent) {
            for (const PALETTEENTRY& e : entries)
                EXPECT_FALSE(e.peRed == 255 && e.peGreen == 255 && e.peBlue == 255);
        }
        EXPECT_EQ(Indices(*image), p.pixels);
    }
}

TEST(GifReader, TransparencyComesFromTheLatestControlBlockOfEachLoad) {
    Picture transparent = Sample(2, 2, 4, 2);
    transparent.transparent = 1;
    Picture opaque = Sample(2, 2, 4, 3);
    auto image = std::make_unique<CImageImplGIF>("");
    Bytes a = gifwriter::Encode(transparent), b = gifwriter::Encode(opaque);
    ASSERT_EQ(image->LoadFromMemory(a.data(), a.size()), 1);
    EXPECT_EQ(image->transparentIndex, 1);
    ASSERT_EQ(image->LoadFromMemory(b.data(), b.size()), 1);
    EXPECT_EQ(image->transparentIndex, -1);

    // Of several control blocks before the image the last one with the flag set counts.
    const std::size_t at = 13 + 12;  // after the header and the 4-entry table
    struct Case {
        Bytes blocks;
        int transparent;
    } cases[] = {
        {{0x21, 0xF9, 4, 1, 0, 0, 2, 0, 0x21, 0xF9, 4, 0, 0, 0, 3, 0}, 2},
        {{0x21, 0xF9, 4, 1, 0, 0, 2, 0, 0x21, 0xF9, 4, 1, 0, 0, 1, 0}, 1},
        {{0x21, 0xF9, 4, 0, 0, 0, 3, 0}, -1},
    };
    for (const Case& c : cases) {
        Bytes file = b;
        ASSERT_EQ(file[at], 0x2C);
        file.insert(file.begin() + at, c.blocks.begin(), c.blocks.end());
        ASSERT_EQ(image->LoadFromMemory(file.data(), file.size()), 1);
        EXPECT_EQ(image->transparentIndex, c.transparent);
        EXPECT_EQ(Indices(*image), opaque.pixels);
    }
}

TEST(GifReader, TablesDecideThePalette) {
    // No table at all: no palette, the block keeps its standard colours, flags stay 0.
    Picture bare = Sample(3, 2, 4, 4);
    bare.globalTable.clear();
    int result = 0;
    auto image = LoadBytes(gifwriter::Encode(bare), &result);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(image->imagePalette);
    EXPECT_EQ(image->imageFlags, 0);
    EXPECT_EQ(Indices(*image), bare.pixels);

    // A local table replaces the global one, count included.
    Picture local = Sample(3, 2, 4, 5);
    local.globalTable = gifwriter::DistinctColours(256);
    local.localTable = {10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 3};
    image = LoadBytes(gifwriter::Encode(local), &result);
    ASSERT_TRUE(image->imagePalette);
    ASSERT_EQ(image->imagePalette->GetEntryCount(), 4);
    std::uint8_t r, g, b;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const int i = local.pixels[std::size_t(y) * 3 + std::size_t(x)];
            ASSERT_EQ(image->GetPixelRGB(x, 1 - y, r, g, b), 1);
            EXPECT_EQ((Bytes{r, g, b}),
                      Bytes(&local.localTable[3 * i], &local.localTable[3 * i + 3]));
        }
}

TEST(GifReader, SignatureVersionsAndUnreadableFiles) {
    Picture p = Sample(5, 4, 16, 6);
    p.version = "GIF87a";
    int result = 0;
    auto image = LoadBytes(gifwriter::Encode(p), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Indices(*image), p.pixels);

    // Other signatures and files shorter than the header: 0, the picture and its transparency
    // stay as they were.
    image->transparentIndex = 5;
    for (const Bytes& bad : {Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0},
                             Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0}, Bytes{}}) {
        EXPECT_EQ(image->LoadFromMemory(bad.data(), bad.size()), 0);
        EXPECT_EQ(image->transparentIndex, 5);
        EXPECT_EQ(Indices(*image), p.pixels);
    }
    CImageImplGIF missing("/nonexistent/none.gif");
    EXPECT_EQ(missing.Load(""), 0);
    EXPECT_EQ(missing.Save("x.gif"), 0);
}

// ---- Rows ---------------------------------------------------------------------------------------

TEST(GifReader, InterlacedLinesGoToTheirPassRows) {
    // Each line holds its arrival number; the rows show where the passes put them.
    struct Case {
        int height;
        Bytes rowOfLine;
    } cases[] = {
        {4, {0, 2, 1, 3}}, {2, {0, 1}},    {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
        {1, {0}},          {3, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        Picture p = Sample(3, c.height, 16, 0);
        Bytes lines;
        for (int line = 0; line < c.height; ++line)
            lines.insert(lines.end(), 3, std::uint8_t(line + 1));
        p.interlaced = true;
        p.rawData = Bytes{8};
        const Bytes blocks = gifwriter::SubBlocks(gifwriter::LzwEncode(lines, 8));
        p.rawData.insert(p.rawData.end(), blocks.begin(), blocks.end());
        int result = 0;
        auto image = LoadBytes(gifwriter::Encode(p), &result);
        ASSERT_EQ(result, 1);
        for (int line = 0; line < c.height; ++line) {
            const int memoryRow = c.height - 1 - c.rowOfLine[std::size_t(line)];
            EXPECT_EQ(image->GetPixelIndex(2, memoryRow), line + 1) << "line " << line;
        }
    }

    // A big interlaced picture comes out whole.
    Picture big = Sample(53, 117, 200, 8);
    big.interlaced = true;
    int result = 0;
    EXPECT_EQ(Indices(*LoadBytes(gifwriter::Encode(big), &result)), big.pixels);
}

TEST(GifReader, DecodingStopsOnceEveryRowHasItsLine) {
    // A stream of 300000 one-pixel lines for pictures of one pixel and of 1 x 10: once the
    // passes (or the rows) are full the sink refuses the next line and the decoder stops there,
    // long before the end of the data.
    std::mt19937 rng(3);
    Bytes pixels(300000);
    for (auto& v : pixels) v = std::uint8_t(rng());
    Bytes stream{8};
    const Bytes blocks = gifwriter::SubBlocks(gifwriter::LzwEncode(pixels, 8));
    stream.insert(stream.end(), blocks.begin(), blocks.end());
    ASSERT_GT(stream.size(), 300000u);

    for (int height : {1, 10}) {
        for (bool interlaced : {true, false}) {
            SCOPED_TRACE(testing::Message() << "height " << height << " interlaced " << interlaced);
            CImageImplGIF image("");
            ASSERT_GT(image.Create(1, height, 8, -1), 0);
            GifRowSink sink(image, interlaced);
            ByteInput source(stream.data(), stream.size());
            auto decoder = std::make_unique<CGifLzwDecoder>();
            EXPECT_EQ(decoder->Decode(source, sink, 1), -1);
            EXPECT_LT(source.Position(), 300u) << "bytes of the stream taken";
            // Every row holds one of the first `height` lines.
            const Bytes rows = Indices(image);
            for (std::uint8_t v : rows)
                EXPECT_NE(std::find(pixels.begin(), pixels.begin() + height, v),
                          pixels.begin() + height);
        }
    }
}

TEST(GifReader, SurplusAndMissingLines) {
    // Sequential: lines beyond the height are refused, the picture is whole, the result 1.
    Picture p = Sample(6, 5, 16, 9);
    Bytes more = p.pixels;
    more.insert(more.end(), 6 * 3, 7);
    p.rawData = Bytes{8};
    Bytes blocks = gifwriter::SubBlocks(gifwriter::LzwEncode(more, 8));
    p.rawData.insert(p.rawData.end(), blocks.begin(), blocks.end());
    int result = 0;
    EXPECT_EQ(Indices(*LoadBytes(gifwriter::Encode(p), &result)), p.pixels);
    EXPECT_EQ(result, 1);

    // Interlaced: once the four passes have filled every row the surplus is refused too. The
    // five lines of the stream go to rows 0, 4, 2, 1, 3.
    p.interlaced = true;
    auto image = LoadBytes(gifwriter::Encode(p), &result);
    EXPECT_EQ(result, 1);
    Bytes interlaced;
    for (int line : {0, 3, 2, 4, 1})
        interlaced.insert(interlaced.end(), p.pixels.begin() + 6 * line,
                          p.pixels.begin() + 6 * (line + 1));
    EXPECT_EQ(Indices(*image), interlaced);

    // A stream short of lines, ending at its end code: the rest stays index 0. The last partial
    // line is stored as far as it goes.
    Picture shortP = Sample(6, 5, 16, 10);
    Bytes fewer(shortP.pixels.begin(), shortP.pixels.begin() + 6 * 2 + 4);
    shortP.rawData = Bytes{8};
    blocks = gifwriter::SubBlocks(gifwriter::LzwEncode(fewer, 8));
    shortP.rawData.insert(shortP.rawData.end(), blocks.begin(), blocks.end());
    image = LoadBytes(gifwriter::Encode(shortP), &result);
    EXPECT_EQ(result, 1);
    Bytes expected = fewer;
    expected.resize(shortP.pixels.size(), 0);
    EXPECT_EQ(Indices(*image), expected);
}

TEST(GifReader, BadCodeSizesLeaveTheBufferAtIndexZero) {
    for (int size : {0, 1, 10, 12, 255}) {
        SCOPED_TRACE(size);
        Picture p = Sample(4, 4, 16, 11);
        p.rawData = Bytes{std::uint8_t(size), 2, 0xFF, 0xFF, 0, 0x3B};
        int result = 0;
        auto image = LoadBytes(gifwriter::Encode(p), &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Indices(*image), Bytes(16, 0));
    }
}

// ---- Hostile and cut files ---------------------------------------------------------------------

TEST(GifReader, SizesFromTheFileAreCheckedBeforeUse) {
    struct Case {
        const char* what;
        int width, height;
        int result;
    } cases[] = {
        {"zero width", 0, 7, 0},
        {"zero height", 7, 0, 0},
        {"above the pixel limit", 65535, 65535, 0},
        {"just above the pixel limit", 16384, 8193, 0},
        {"wider than 16 bits signed", 40000, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p;
        p.width = c.width;
        p.height = c.height;
        p.globalTable = gifwriter::DistinctColours(4);
        p.pixels.assign(std::size_t(c.width) * std::size_t(c.height) > 100000
                            ? 0
                            : std::size_t(c.width) * std::size_t(c.height),
                        3);
        p.minCodeSize = 2;
        int result = -5;
        auto image = LoadBytes(gifwriter::Encode(p), &result);
        EXPECT_EQ(result, c.result);
        if (c.result == 1) {
            EXPECT_EQ(Indices(*image), p.pixels);
        } else {
            EXPECT_EQ(image->imageBits, nullptr);
        }
    }

    // An image placed far outside the logical screen decodes like any other.
    Picture placed = Sample(4, 3, 16, 12);
    Bytes file = gifwriter::Encode(placed);
    const std::size_t descriptor = 13 + 48;
    ASSERT_EQ(file[descriptor], 0x2C);
    file[descriptor + 1] = file[descriptor + 2] = file[descriptor + 3] = file[descriptor + 4] =
        0xFF;
    int result = 0;
    EXPECT_EQ(Indices(*LoadBytes(file, &result)), placed.pixels);
}

TEST(GifReader, ControlBlockOfTheWrongSizeEndsTheParse) {
    Picture first = Sample(3, 3, 4, 13);
    auto image = std::make_unique<CImageImplGIF>("");
    Bytes good = gifwriter::Encode(first);
    ASSERT_EQ(image->LoadFromMemory(good.data(), good.size()), 1);

    Picture second = Sample(5, 5, 4, 14);
    Bytes bad = gifwriter::Encode(second);
    bad.insert(bad.begin() + 13 + 12, {0x21, 0xF9, 5, 1, 0, 0, 2, 0, 0});
    EXPECT_EQ(image->LoadFromMemory(bad.data(), bad.size()), 1);
    EXPECT_EQ(image->imageWidth, 3);  // the image after it is not read
    EXPECT_EQ(Indices(*image), first.pixels);
    EXPECT_EQ(image->transparentIndex, -1);
}

TEST(GifReader, TruncationSweepNeverFailsAfterTheHeaderAndKeepsWhatWasDecoded) {
    Picture p = Sample(37, 29, 60, 15);
    p.transparent = 2;
    const Bytes file = gifwriter::Encode(p);
    std::size_t lastGood = 0;
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes part(file.begin(), file.begin() + std::ptrdiff_t(cut));
        int result = -5;
        auto image = LoadBytes(part, &result);
        ASSERT_EQ(result, cut < 13 ? 0 : 1);
        if (image->imageBits == nullptr) continue;
        // Every pixel is either decoded right or still 0, and the decoded part only grows.
        const Bytes got = Indices(*image);
        std::size_t good = 0;
        while (good < got.size() && got[good] == p.pixels[good]) ++good;
        for (std::size_t i = good; i < got.size(); ++i) ASSERT_EQ(got[i], 0) << "pixel " << i;
        ASSERT_GE(good, lastGood);
        lastGood = good;
    }
    EXPECT_EQ(lastGood, p.pixels.size());
}

TEST(GifReader, FileLoadsReadAcrossChunksLikeMemoryLoads) {
    Picture p = Sample(400, 300, 256, 16);  // noise: far more than 16 KiB of image data
    const Bytes file = gifwriter::Encode(p);
    ASSERT_GT(file.size(), 4 * ByteInput::kChunkSize);
    const std::string path =
        (std::filesystem::temp_directory_path() / "velorine-gif-chunks.gif").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    CImageImplGIF image(path);
    EXPECT_EQ(image.Load(""), 1);
    EXPECT_EQ(Indices(image), p.pixels);
    std::filesystem::remove(path);
}

TEST(GifReader, FixturesDecodeToTheirIndexRows) {
    const struct {
        const char* stem;
        int width, height, transparent;
    } cases[] = {
        {"gif/interlaced-transparent", 11, 7, 5},
        // The image data starts with a pixel's code, not a clear code.
        {"gif/no-leading-clear", 9, 6, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        CImageImplGIF image(TestDataPath(std::string(c.stem) + ".gif"));
        ASSERT_EQ(image.Load(""), 1);
        std::ifstream rows(TestDataPath(std::string(c.stem) + ".txt"));
        Bytes expected;
        for (int v; rows >> v;) expected.push_back(std::uint8_t(v));
        EXPECT_EQ(image.imageWidth, c.width);
        EXPECT_EQ(image.imageHeight, c.height);
        EXPECT_EQ(image.transparentIndex, c.transparent);
        EXPECT_EQ(Indices(image), expected);
    }
}

// Broken files kept from fuzzing and by hand: each must give its result without a crash.
TEST(GifReader, CorruptFiles) {
    struct Case {
        const char* file;
        int result;
    } cases[] = {
        {"header-cut.gif", 0},
        {"global-table-cut.gif", 1},
        {"descriptor-cut.gif", 1},
        {"local-table-cut.gif", 1},
        {"huge-descriptor.gif", 0},
        {"cyclic-prefix.gif", 1},
        {"no-data-after-code-size.gif", 1},
        {"extension-cut.gif", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = ReadFileBytes(TestDataPath(std::string("corrupt/") + c.file));
        ASSERT_FALSE(bytes.empty());
        int result = -5;
        LoadBytes(bytes, &result);
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
