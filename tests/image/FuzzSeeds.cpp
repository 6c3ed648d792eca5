// Writes the fuzz seed corpora (fuzz/corpus/png, fuzz/corpus/jpeg) from generated pictures,
// through our own writers and, for the forms they never produce, through libpng and libjpeg
// directly.
// Not run with the suite; run it by hand when the seeds should change:
//   velorine_tests --gtest_also_run_disabled_tests --gtest_filter='FuzzSeeds.*'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/support/CodecFiles.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

void Fill(CImageImpl& image, int width, int height, int depth, int paletteCount) {
    ASSERT_GT(image.Create(width, height, depth, -1), 0);
    for (int i = 0; i < image.imageStride * height; ++i)
        image.imageBits[i] = std::uint8_t(i * 29 + i / image.imageStride * 7);
    if (paletteCount > 0) {
        std::vector<std::uint8_t> triples;
        for (int i = 0; i < paletteCount; ++i)
            triples.insert(triples.end(),
                           {std::uint8_t(i * 37), std::uint8_t(i * 11), std::uint8_t(255 - i)});
        image.SetPalette(paletteCount, triples.data());
    }
}

TEST(FuzzSeeds, DISABLED_WriteSeedCorpora) {
    struct Form {
        const char* name;
        int width, height, depth, paletteCount;
    };
    const Form ours[] = {{"rgb8", 9, 7, 24, 0},     {"palette8", 8, 5, 8, 40},
                         {"palette4", 7, 3, 4, 16}, {"palette1", 17, 2, 1, 2},
                         {"grey8", 5, 4, 8, 0},     {"rgb_plte", 4, 4, 24, 8}};
    for (const Form& f : ours) {
        CImageImplPNG png(SourcePath(std::string("fuzz/corpus/png/") + f.name + ".png"));
        Fill(png, f.width, f.height, f.depth, f.paletteCount);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(png.Save(""), 1) << f.name;
        ::testing::internal::GetCapturedStdout();
        if (f.depth == 24 || f.depth == 8) {
            CImageImplJPEG jpeg(SourcePath(std::string("fuzz/corpus/jpeg/") + f.name + ".jpg"));
            Fill(jpeg, f.width * 3, f.height * 3, f.depth, f.depth == 8 ? 64 : 0);
            EXPECT_EQ(jpeg.Save(""), 1) << f.name;
        }
    }

    struct Libpng {
        const char* name;
        PngRecipe recipe;
    };
    const Libpng others[] = {
        {"rgba16_interlaced",
         {3, 3, PNG_COLOR_TYPE_RGB_ALPHA, 16, true, std::vector<std::uint8_t>(72, 0x5A), {}, {}}},
        {"grey_alpha8",
         {4,
          2,
          PNG_COLOR_TYPE_GRAY_ALPHA,
          8,
          false,
          {0, 0, 80, 128, 160, 255, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8},
          {},
          {}}},
        {"grey2",
         {9, 2, PNG_COLOR_TYPE_GRAY, 2, false, {0x1B, 0xE4, 0xC0, 0x36, 0x9C, 0x40}, {}, {}}},
        {"palette_trns",
         {2,
          2,
          PNG_COLOR_TYPE_PALETTE,
          8,
          false,
          {0, 1, 1, 0},
          {{255, 0, 0}, {0, 0, 255}},
          {0, 128}}},
    };
    EXPECT_TRUE(WriteJpegFile(SourcePath("fuzz/corpus/jpeg/grey_progressive.jpg"),
                              {12, 9, 1, JCS_GRAYSCALE, true}));
    EXPECT_TRUE(WriteJpegFile(SourcePath("fuzz/corpus/jpeg/rgb_progressive.jpg"),
                              {17, 5, 3, JCS_RGB, true}));
    for (const Libpng& o : others)
        EXPECT_TRUE(
            WritePngFile(SourcePath(std::string("fuzz/corpus/png/") + o.name + ".png"), o.recipe))
            << o.name;
}

}  // namespace
