#include "image/ImageImplGIF.h"
#include "support/GifWriter.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>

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
        for (int x = 0; x < image.imageWidth; ++x) out.push_back(std::uint8_t(image.GetPixelIndex(x, y)));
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

std::string SuitePath(const std::string& name) {
    return SharedTestDataPath("gif/pygif-test-suite/" + name);
}

// The [config] and [frame0] keys of a .conf file.
std::map<std::string, std::string> ReadConf(const std::string& name) {
    std::ifstream in(SuitePath(name + ".conf"));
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
    std::ifstream list(SuitePath("TESTS"));
    ASSERT_TRUE(list) << "conformance suite missing";
    int files = 0;
    for (std::string name; std::getline(list, name);) {
        if (name.empty()) continue;
        ++files;
        SCOPED_TRACE(name);
        auto conf = ReadConf(name);
        auto image = std::make_unique<CImageImplGIF>(SuitePath(conf["config.input"]));
        const int result = image->Load("");
        const std::string frame = conf["frame0.pixels"];
        const auto exception = Exceptions().find(name);
        if (exception != Exceptions().end()) {
            const SuiteException& e = exception->second;
            EXPECT_EQ(result, e.result) << e.why;
            EXPECT_EQ(image->imageWidth, e.width) << e.why;
            EXPECT_EQ(image->imageHeight, e.height) << e.why;
            if (e.zeroFilled) EXPECT_EQ(Indices(*image), Bytes(std::size_t(e.width) * e.height, 0));
            if (e.left < 0) continue;
        } else if (frame.empty()) {
            continue;  // a broken file: reading it must merely not crash
        } else {
            ASSERT_EQ(result, 1);
        }
        const int refWidth = std::stoi(conf["config.width"]);
        const int refHeight = std::stoi(conf["config.height"]);
        const Bytes rgba = ReadFileBytes(SuitePath(frame));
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
                    &rgba[(std::size_t(top + y) * std::size_t(refWidth) + std::size_t(left + x)) * 4];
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

}  // namespace
