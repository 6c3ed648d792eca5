#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "image/ImageImplPNG.h"
#include "image/support/CodecFiles.h"
#include "support/Paths.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelOf(CImageImpl& image, int x, int top) {
    std::uint8_t r = 0, g = 0, b = 0;
    EXPECT_EQ(image.GetPixelRGB(x, image.imageHeight - 1 - top, r, g, b), 1);
    return {r, g, b};
}

int PaletteCount(const CImageImpl& image) {
    return image.imagePalette ? image.imagePalette->GetEntryCount() : 0;
}

// --- An independent decode: libpng's simplified API --------------------------------------------

// The suite's files carry gAMA (mostly 1.0), which the simplified API converts to sRGB while our
// reader passes samples through untouched; without the colour-space chunks both take the
// samples as they stand.
std::vector<std::uint8_t> WithoutColourSpace(const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> out(file.begin(), file.begin() + 8);
    std::size_t p = 8;
    while (p + 12 <= file.size()) {
        const std::size_t n = std::size_t(file[p]) << 24 | std::size_t(file[p + 1]) << 16 |
                              std::size_t(file[p + 2]) << 8 | file[p + 3];
        const std::string type(file.begin() + long(p) + 4, file.begin() + long(p) + 8);
        const std::size_t end = std::min(file.size(), p + 12 + n);
        if (type != "gAMA" && type != "cHRM" && type != "sRGB" && type != "iCCP")
            out.insert(out.end(), file.begin() + long(p), file.begin() + long(end));
        p = end;
    }
    return out;
}

struct Reference {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;   // composited over the background
    std::vector<std::uint8_t> rgba;  // colours and alpha as stored
};

bool SimplifiedDecode(const std::vector<std::uint8_t>& file, png_uint_32 format,
                      const png_color* background, std::vector<std::uint8_t>& out, int& w, int& h) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    // 16-bit samples as they stand, like 8-bit ones, not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = format;
    out.assign(PNG_IMAGE_SIZE(image), 0);
    w = int(image.width);
    h = int(image.height);
    const bool ok = png_image_finish_read(&image, background, out.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

struct RawReadJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~RawReadJob() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

bool ReadRaw(std::FILE* file, PngSpec& spec, RawReadJob& job) {
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    job.info = png_create_info_struct(job.png);
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, file);
    png_read_info(job.png, job.info);
    spec.width = int(png_get_image_width(job.png, job.info));
    spec.height = int(png_get_image_height(job.png, job.info));
    spec.colorType = png_get_color_type(job.png, job.info);
    spec.bitDepth = png_get_bit_depth(job.png, job.info);
    png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    const std::size_t rowBytes = png_get_rowbytes(job.png, job.info);
    spec.rows.assign(rowBytes * std::size_t(spec.height), 0);
    std::vector<png_bytep> rows;
    for (int y = 0; y < spec.height; ++y) rows.push_back(spec.rows.data() + y * rowBytes);
    png_read_image(job.png, rows.data());
    return true;
}

// The simplified reader of libpng 1.6.39 garbles interlaced 16-bit files, so those are
// referenced through a non-interlaced copy of their raw samples (the suite's interlaced 16-bit
// files have neither PLTE nor tRNS).
std::string NonInterlacedCopy(const std::string& path) {
    PngSpec spec;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bool ok;
    {
        RawReadJob job;
        ok = ReadRaw(file, spec, job);
    }
    std::fclose(file);
    EXPECT_TRUE(ok);
    const std::string copy = ScratchPath("deinterlaced.png");
    EXPECT_TRUE(WritePngFile(copy, spec));
    return copy;
}

Reference ReferenceDecode(std::string path, const png_color& background) {
    const std::vector<std::uint8_t> original = ReadBytes(path);
    if (original[28] != 0 && original[24] == 16) path = NonInterlacedCopy(path);
    const std::vector<std::uint8_t> file = WithoutColourSpace(ReadBytes(path));
    Reference ref;
    EXPECT_TRUE(
        SimplifiedDecode(file, PNG_FORMAT_RGB, &background, ref.rgb, ref.width, ref.height));
    EXPECT_TRUE(SimplifiedDecode(file, PNG_FORMAT_RGBA, nullptr, ref.rgba, ref.width, ref.height));
    return ref;
}

struct Header {
    int width, height, bitDepth, colorType, interlace;
};

Header HeaderOf(const std::vector<std::uint8_t>& file) {
    auto u32 = [&](int p) {
        return int(file[p]) << 24 | int(file[p + 1]) << 16 | int(file[p + 2]) << 8 | file[p + 3];
    };
    return {u32(16), u32(20), file[24], file[25], file[28]};
}

// --- PngSuite ----------------------------------------------------------------------------------

std::vector<std::string> SuiteFiles(bool corrupt) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SharedTestDataPath("pngsuite"))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && (name[0] == 'x') == corrupt)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Our colours follow from the stored samples by fixed rules, which the independent decode lets
// us check per pixel:
// - palette files keep their PLTE colours, transparent entries included (the palette is taken
//   before libpng composites it);
// - grey below 8 bits shows sample v through the grey ramp v * 256 / 2^depth, not v's true level;
// - other pixels that are opaque, or fully transparent (then the background), match the
//   composited decode exactly; 16-bit files keep the high byte where the simplified API rounds,
//   so they may differ by 1;
// - partly transparent pixels are blended over the background in the stored sample space,
//   which the simplified API does in linear light instead, so they are checked against that
//   blend of the stored colour and alpha: within 1 level (2 for 16-bit files, whose 8-bit
//   reference colour and alpha are both rounded).
void ExpectSameColours(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string path = SharedTestDataPath("pngsuite/" + name);
    const Header header = HeaderOf(ReadBytes(path));
    const bool colour = header.colorType & PNG_COLOR_MASK_COLOR;
    const png_color background = colour ? png_color{31, 127, 255} : png_color{0, 0, 0};
    const Reference ref = ReferenceDecode(path, background);

    CImageImplPNG image("");
    ASSERT_EQ(image.Load(path), 1);
    ASSERT_EQ(image.imageWidth, ref.width);
    ASSERT_EQ(image.imageHeight, ref.height);

    const bool wide = header.bitDepth == 16;
    const int tolerance = wide ? 1 : 0;
    int mismatches = 0;
    for (int y = 0; y < ref.height && mismatches < 5; ++y) {
        for (int x = 0; x < ref.width; ++x) {
            const std::size_t i = std::size_t(y) * ref.width + x;
            const std::uint8_t* c = &ref.rgb[3 * i];
            const std::uint8_t* s = &ref.rgba[4 * i];
            const int alpha = s[3];
            int expected[3];
            int allowed = tolerance;
            if (header.colorType == PNG_COLOR_TYPE_PALETTE) {
                for (int k = 0; k < 3; ++k) expected[k] = s[k];
            } else if (!colour && header.bitDepth < 8) {
                const int levels = (1 << header.bitDepth) - 1;
                const int index = c[0] * levels / 255;
                for (int k = 0; k < 3; ++k) expected[k] = index * 256 / (levels + 1);
            } else if (alpha == 0 || alpha == 255) {
                for (int k = 0; k < 3; ++k) expected[k] = c[k];
            } else {
                const png_byte bg[3] = {background.red, background.green, background.blue};
                for (int k = 0; k < 3; ++k)
                    expected[k] = (s[k] * alpha + bg[k] * (255 - alpha) + 127) / 255;
                allowed = wide ? 2 : 1;
            }
            const Rgb got = PixelOf(image, x, y);
            const int diff = std::max({std::abs(got.r - expected[0]), std::abs(got.g - expected[1]),
                                       std::abs(got.b - expected[2])});
            if (diff > allowed) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got.r << ' ' << got.g
                              << ' ' << got.b << ", expected " << expected[0] << ' ' << expected[1]
                              << ' ' << expected[2] << " (alpha " << alpha << ")";
                if (++mismatches == 5) break;
            }
        }
    }
}

// The buffer form that each colour type and bit depth gives.
void ExpectBufferForm(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string path = SharedTestDataPath("pngsuite/" + name);
    const std::vector<std::uint8_t> file = ReadBytes(path);
    const Header header = HeaderOf(file);
    int plte = 0;
    for (const PngChunk& chunk : PngChunks(file))
        if (chunk.type == "PLTE") plte = int(chunk.data.size() / 3);

    CImageImplPNG image("");
    ASSERT_EQ(image.Load(path), 1);
    const int d = header.bitDepth;
    switch (header.colorType) {
        case PNG_COLOR_TYPE_GRAY:
            EXPECT_EQ(image.imageDepth, d == 16 ? 8 : d);
            EXPECT_EQ(PaletteCount(image), d == 16 ? 256 : 1 << d);
            EXPECT_EQ(image.imageFlags, 3);
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            EXPECT_EQ(image.imageDepth, 8);
            EXPECT_EQ(PaletteCount(image), 256);
            EXPECT_EQ(image.imageFlags, 3);
            break;
        case PNG_COLOR_TYPE_PALETTE:
            EXPECT_EQ(image.imageDepth, d);
            EXPECT_EQ(PaletteCount(image), plte);
            EXPECT_EQ(image.imageFlags, 3);
            break;
        default:
            EXPECT_EQ(image.imageDepth, 24);
            EXPECT_EQ(PaletteCount(image), plte);
            EXPECT_EQ(image.imageFlags, plte > 0 ? 3 : 2);
    }
}

TEST(PngSuite, EveryValidFileDecodesToTheColoursOfAnIndependentDecoder) {
    const std::vector<std::string> files = SuiteFiles(false);
    ASSERT_GT(files.size(), 150u);
    for (const std::string& name : files) {
        ExpectSameColours(name);
        ExpectBufferForm(name);
    }
}

TEST(PngSuite, EveryCorruptFileIsRefused) {
    const std::vector<std::string> files = SuiteFiles(true);
    ASSERT_GE(files.size(), 14u);
    for (const std::string& name : files) {
        CImageImplPNG image("");
        EXPECT_EQ(image.Load(SharedTestDataPath("pngsuite/" + name)), 0) << name;
    }
}

TEST(PngSuite, InterlacedFilesGiveTheBufferOfTheirNonInterlacedTwins) {
    for (const std::string& name : SuiteFiles(false)) {
        if (name.compare(0, 4, "basi") != 0) continue;
        SCOPED_TRACE(name);
        CImageImplPNG interlaced(""), plain("");
        ASSERT_EQ(interlaced.Load(SharedTestDataPath("pngsuite/" + name)), 1);
        ASSERT_EQ(plain.Load(SharedTestDataPath("pngsuite/basn" + name.substr(4))), 1);
        ASSERT_EQ(interlaced.GetDIBSize(), plain.GetDIBSize());
        EXPECT_EQ(std::memcmp(interlaced.imageDIB, plain.imageDIB, plain.GetDIBSize()), 0);
    }
}

}  // namespace
