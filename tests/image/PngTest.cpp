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
#include "platform/MessageBox.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelOf(CImageImpl& image, int x, int top) {
    std::uint8_t r = 0, g = 0, b = 0;
    EXPECT_EQ(image.GetPixelRGB(x, image.imageHeight - 1 - top, r, g, b), 1);
    return {r, g, b};
}

// The row of the picture `top` rows from its top, as it lies in memory.
const std::uint8_t* TopRowOf(const CImageImpl& image, int top) {
    return image.imageBits + (image.imageHeight - 1 - top) * image.imageStride;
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

bool ReadRaw(std::FILE* file, PngRecipe& recipe, RawReadJob& job) {
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    job.info = png_create_info_struct(job.png);
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, file);
    png_read_info(job.png, job.info);
    recipe.width = int(png_get_image_width(job.png, job.info));
    recipe.height = int(png_get_image_height(job.png, job.info));
    recipe.colorType = png_get_color_type(job.png, job.info);
    recipe.bitDepth = png_get_bit_depth(job.png, job.info);
    png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    const std::size_t rowBytes = png_get_rowbytes(job.png, job.info);
    recipe.rows.assign(rowBytes * std::size_t(recipe.height), 0);
    std::vector<png_bytep> rows;
    for (int y = 0; y < recipe.height; ++y) rows.push_back(recipe.rows.data() + y * rowBytes);
    png_read_image(job.png, rows.data());
    return true;
}

// The simplified reader of libpng 1.6.39 garbles interlaced 16-bit files, so those are
// referenced through a non-interlaced copy of their raw samples (the suite's interlaced 16-bit
// files have neither PLTE nor tRNS).
std::string NonInterlacedCopy(const std::string& path) {
    PngRecipe recipe;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    bool ok;
    {
        RawReadJob job;
        ok = ReadRaw(file, recipe, job);
    }
    std::fclose(file);
    EXPECT_TRUE(ok);
    const std::string copy = ScratchPath("deinterlaced.png");
    EXPECT_TRUE(WritePngFile(copy, recipe));
    return copy;
}

Reference ReferenceDecode(std::string path, const png_color& background) {
    const std::vector<std::uint8_t> original = ReadFileBytes(path);
    if (original[28] != 0 && original[24] == 16) path = NonInterlacedCopy(path);
    const std::vector<std::uint8_t> file = WithoutColourSpace(ReadFileBytes(path));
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
    for (const auto& entry : std::filesystem::directory_iterator(SuitePath("pngsuite"))) {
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
// - other pixels that are opaque, or fully transparent (then the background), match the
//   composited decode exactly; 16-bit files keep the high byte where the simplified API rounds,
//   so they may differ by 1;
// - partly transparent pixels are blended over the background in the stored sample space,
//   which the simplified API does in linear light instead, so they are checked against that
//   blend of the stored colour and alpha: within 1 level (2 for 16-bit files, whose 8-bit
//   reference colour and alpha are both rounded).
void ExpectSameColours(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string path = SuitePath("pngsuite/" + name);
    const Header header = HeaderOf(ReadFileBytes(path));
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
    const std::string path = SuitePath("pngsuite/" + name);
    const std::vector<std::uint8_t> file = ReadFileBytes(path);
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
        EXPECT_EQ(image.Load(SuitePath("pngsuite/" + name)), 0) << name;
    }
}

TEST(PngSuite, InterlacedFilesGiveTheBufferOfTheirNonInterlacedTwins) {
    for (const std::string& name : SuiteFiles(false)) {
        if (name.compare(0, 4, "basi") != 0) continue;
        SCOPED_TRACE(name);
        CImageImplPNG interlaced(""), plain("");
        ASSERT_EQ(interlaced.Load(SuitePath("pngsuite/" + name)), 1);
        ASSERT_EQ(plain.Load(SuitePath("pngsuite/basn" + name.substr(4))), 1);
        ASSERT_EQ(interlaced.GetDIBSize(), plain.GetDIBSize());
        EXPECT_EQ(std::memcmp(interlaced.imageDIB, plain.imageDIB, plain.GetDIBSize()), 0);
    }
}

// --- Files made for the cases the suite leaves out -------------------------------------------

struct FormCase {
    const char* name;
    PngRecipe recipe;
    int depth, flags, paletteCount;
    std::vector<std::uint8_t> topRow;  // leading bytes of the picture's top row in memory
    std::vector<std::uint8_t> bottomRow;
};

std::vector<png_color> Ramp(int count) {
    std::vector<png_color> plte;
    for (int i = 0; i < count; ++i) plte.push_back({png_byte(i), png_byte(255 - i), png_byte(7)});
    return plte;
}

TEST(PngRead, EachColourTypeBecomesItsBufferForm) {
    const std::vector<FormCase> cases = {
        {"8-bit palette of 200 entries",
         {2, 2, PNG_COLOR_TYPE_PALETTE, 8, false, {199, 5, 0, 1}, Ramp(200), {}},
         8,
         3,
         200,
         {199, 5},
         {0, 1}},
        {"4-bit palette, left pixel in the high nibble",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {0x12, 0x30}, Ramp(4), {}},
         4,
         3,
         4,
         {0x12, 0x30},
         {0x12, 0x30}},
        {"16-bit truecolour keeps the high bytes, blue first",
         {1, 1, PNG_COLOR_TYPE_RGB, 16, false, {0x12, 0xAB, 0x34, 0xCD, 0x56, 0xEF}, {}, {}},
         24,
         2,
         0,
         {0x56, 0x34, 0x12},
         {0x56, 0x34, 0x12}},
        {"truecolour with a suggested palette keeps its pixels",
         {1, 1, PNG_COLOR_TYPE_RGB, 8, false, {10, 20, 30}, Ramp(16), {}},
         24,
         3,
         16,
         {30, 20, 10},
         {30, 20, 10}},
        {"4-bit grey",
         {2, 1, PNG_COLOR_TYPE_GRAY, 4, false, {0xF3}, {}, {}},
         4,
         3,
         16,
         {0xF3},
         {0xF3}},
        {"16-bit grey",
         {1, 2, PNG_COLOR_TYPE_GRAY, 16, false, {0x80, 0xFF, 0x7F, 0x01}, {}, {}},
         8,
         3,
         256,
         {0x80},
         {0x7F}},
        {"interlaced 8-bit palette",
         {3, 3, PNG_COLOR_TYPE_PALETTE, 8, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}, Ramp(10), {}},
         8,
         3,
         10,
         {1, 2, 3},
         {7, 8, 9}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath("form.png");
        ASSERT_TRUE(WritePngFile(path, c.recipe));
        CImageImplPNG image("");
        ASSERT_EQ(image.Load(path), 1);
        EXPECT_EQ(image.imageDepth, c.depth);
        EXPECT_EQ(image.imageFlags, c.flags);
        EXPECT_EQ(PaletteCount(image), c.paletteCount);
        const std::uint8_t* top = image.imageBits + (image.imageHeight - 1) * image.imageStride;
        EXPECT_EQ(std::vector<std::uint8_t>(top, top + c.topRow.size()), c.topRow);
        EXPECT_EQ(std::vector<std::uint8_t>(image.imageBits, image.imageBits + c.bottomRow.size()),
                  c.bottomRow);
    }
}

TEST(PngRead, GreyPalettesAreTheRampOfTheirDepth) {
    CImageImplPNG image("");
    const std::string path = ScratchPath("grey.png");
    ASSERT_TRUE(WritePngFile(path, {2, 1, PNG_COLOR_TYPE_GRAY, 4, false, {0xF0}, {}, {}}));
    ASSERT_EQ(image.Load(path), 1);
    EXPECT_EQ(PixelOf(image, 0, 0).r, 255);  // sample 15 of 16 levels is white
    EXPECT_EQ(PixelOf(image, 1, 0).r, 0);

    ASSERT_TRUE(WritePngFile(
        path, {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {200, 255, 9, 255}, {}, {}}));
    ASSERT_EQ(image.Load(path), 1);
    const Rgb c = PixelOf(image, 0, 0);
    EXPECT_EQ(c.r, 200);
    EXPECT_EQ(c.g, 200);
    EXPECT_EQ(c.b, 200);
}

TEST(PngRead, TransparencyIsCompositedOverTheBackground) {
    struct Case {
        const char* name;
        PngRecipe recipe;
        std::vector<std::uint8_t> top;  // the top row in memory
    };
    const std::vector<Case> cases = {
        {"RGBA: transparent red becomes the background, opaque red stays",
         {2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {255, 0, 0, 0, 255, 0, 0, 255}, {}, {}},
         {255, 127, 31, 0, 0, 255}},
        {"16-bit RGBA",
         {1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0}, {}, {}},
         {255, 127, 31}},
        {"grey and alpha over black",
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {200, 0, 200, 255}, {}, {}},
         {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath("alpha.png");
        ASSERT_TRUE(WritePngFile(path, c.recipe));
        CImageImplPNG image("");
        ASSERT_EQ(image.Load(path), 1);
        EXPECT_EQ(std::vector<std::uint8_t>(image.imageBits, image.imageBits + c.top.size()),
                  c.top);
    }
}

TEST(PngRead, TransparentPaletteEntriesKeepTheirColours) {
    const std::string path = ScratchPath("trns.png");
    ASSERT_TRUE(WritePngFile(
        path,
        {2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1}, {{200, 10, 20}, {1, 2, 3}}, {0, 255}}));
    CImageImplPNG image("");
    ASSERT_EQ(image.Load(path), 1);
    const Rgb c = PixelOf(image, 0, 0);
    EXPECT_EQ(c.r, 200);
    EXPECT_EQ(c.g, 10);
    EXPECT_EQ(c.b, 20);
}

TEST(PngRead, RefusesAPictureAboveThePixelLimitBeforeAllocating) {
    // Valid headers inside libpng's own limits whose area is above ours.
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{20000, 20000}, {1000000, 200}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(width);
        const std::string path = ScratchPath("small.png");
        ASSERT_TRUE(WritePngFile(path, {1, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3}, {}, {}}));
        const std::string huge = ScratchPath("huge.png");
        WriteFileBytes(huge, WithSize(ReadFileBytes(path), width, height));
        CImageImplPNG image("");
        ASSERT_GT(image.Create(3, 2, 24, -1), 0);
        EXPECT_EQ(image.Load(huge), 0);
        EXPECT_EQ(image.imageWidth, 3);
        EXPECT_NE(image.imageBits, nullptr);
    }
}

TEST(PngRead, FileThatCannotBeOpenedChangesNothingButTheName) {
    CImageImplPNG image("");
    ASSERT_GT(image.Create(3, 2, 24, -1), 0);
    EXPECT_EQ(image.Load(ScratchPath("missing/none.png")), 0);
    EXPECT_EQ(image.imageFileName, ScratchPath("missing/none.png"));
    EXPECT_EQ(image.imageWidth, 3);
    EXPECT_NE(image.imageBits, nullptr);
}

// A picture whose every row differs, so that a misplaced row shows.
PngRecipe NoisyPicture(bool interlaced) {
    PngRecipe recipe{23, 17, PNG_COLOR_TYPE_RGB, 8, interlaced, {}, {}, {}};
    std::uint32_t seed = 12345;
    for (int i = 0; i < 23 * 17 * 3; ++i) {
        seed = seed * 1103515245 + 12345;
        recipe.rows.push_back(std::uint8_t(seed >> 16));
    }
    return recipe;
}

TEST(PngRead, TruncatedFilesFailAndLeaveTheRowsReadSoFar) {
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "sequential");
        const std::string path = ScratchPath("whole.png");
        ASSERT_TRUE(WritePngFile(path, NoisyPicture(interlaced)));
        const std::vector<std::uint8_t> whole = ReadFileBytes(path);
        CImageImplPNG full("");
        ASSERT_EQ(full.Load(path), 1);
        const std::size_t rowBytes = 23 * 3;

        // The header step reads up to the first IDAT's length and type; a file cut after the
        // last IDAT holds the whole picture.
        std::size_t headerEnd = 0, dataEnd = 8;
        for (const PngChunk& chunk : PngChunks(whole)) {
            if (chunk.type == "IDAT" && headerEnd == 0) headerEnd = dataEnd + 8;
            if (chunk.type != "IEND") dataEnd += 12 + chunk.data.size();
        }

        const std::string cutPath = ScratchPath("cut.png");
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE(cut);
            WriteFileBytes(cutPath,
                           std::vector<std::uint8_t>(whole.begin(), whole.begin() + long(cut)));
            CImageImplPNG image("");
            ASSERT_GT(image.Create(2, 2, 8, -1), 0);
            ASSERT_EQ(image.Load(cutPath), 0);
            if (cut < headerEnd) {
                EXPECT_EQ(image.imageWidth, 2) << "the buffer changed before the image data";
                continue;
            }
            ASSERT_EQ(image.imageWidth, 23);
            ASSERT_EQ(image.imageHeight, 17);
            if (cut >= dataEnd) {
                EXPECT_EQ(std::memcmp(image.imageDIB, full.imageDIB, full.GetDIBSize()), 0);
            } else if (!interlaced) {
                // Top rows as in the whole picture, then rows never written.
                int y = 0;
                for (; y < 17; ++y)
                    if (std::memcmp(TopRowOf(image, y), TopRowOf(full, y), rowBytes) != 0) break;
                const std::vector<std::uint8_t> zero(rowBytes, 0);
                for (; y < 17; ++y)
                    EXPECT_EQ(std::memcmp(TopRowOf(image, y), zero.data(), rowBytes), 0) << y;
            }
        }
    }
}

// --- Writing -----------------------------------------------------------------------------------

// An 8-bit image of 3 x 2 with a 16-colour palette, indices i * 3 + x.
void MakePaletted(CImageImpl& image, int depth) {
    ASSERT_GT(image.Create(3, 2, depth, -1), 0);
    std::uint8_t triples[16 * 3];
    for (int i = 0; i < 16; ++i) {
        triples[3 * i] = std::uint8_t(i * 16);
        triples[3 * i + 1] = std::uint8_t(255 - i);
        triples[3 * i + 2] = std::uint8_t(i ^ 0x5A);
    }
    image.SetPalette(16, triples);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.SetPixelIndex(x, y, (y * 3 + x) * 2 + 1);
}

void ExpectSameColoursAs(CImageImpl& a, CImageImpl& b) {
    ASSERT_EQ(a.imageWidth, b.imageWidth);
    ASSERT_EQ(a.imageHeight, b.imageHeight);
    for (int y = 0; y < a.imageHeight; ++y)
        for (int x = 0; x < a.imageWidth; ++x) {
            const Rgb p = PixelOf(a, x, y), q = PixelOf(b, x, y);
            EXPECT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << x << ", " << y;
        }
}

Header WrittenHeader(const std::string& path) { return HeaderOf(ReadFileBytes(path)); }

std::size_t PlteSize(const std::string& path) {
    for (const PngChunk& chunk : PngChunks(ReadFileBytes(path)))
        if (chunk.type == "PLTE") return chunk.data.size();
    return 0;
}

// Takes the diagnostic lines that the prompter seam is given.
struct NoteCollector : MessagePrompter {
    std::vector<std::string> notes;
    int Ask(std::string_view, std::string_view, unsigned) override { return IDOK; }
    void Note(std::string_view line) override { notes.emplace_back(line); }
};

TEST(PngWrite, PalettedBufferWritesA256EntryPaletteAndOneDiagnostic) {
    CImageImplPNG image(ScratchPath("paletted.png"));
    MakePaletted(image, 8);
    NoteCollector collector;
    MessagePrompter* previous = SetMessagePrompter(&collector);
    ::testing::internal::CaptureStdout();
    const int saved = image.Save("");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    SetMessagePrompter(previous);
    ASSERT_EQ(saved, 1);
    // Standard output stays free for data; the line shows no address.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(collector.notes, std::vector<std::string>{"writig paleta[3 1]"});
    EXPECT_EQ(PlteSize(image.imageFileName), 768u);

    // Without a prompter of its own the line goes to standard error.
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(image.Save(""), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "writig paleta[3 1]\n");

    CImageImplPNG back("");
    ASSERT_EQ(back.Load(image.imageFileName), 1);
    EXPECT_EQ(back.imageDepth, 8);
    EXPECT_EQ(std::memcmp(back.imageBits, image.imageBits, 2 * image.imageStride), 0);
    ExpectSameColoursAs(back, image);
}

TEST(PngWrite, RoundTripsKeepPixelsAndColours) {
    struct Case {
        const char* name;
        int depth;
        bool palette;
        int colorType, bitDepth;
        std::size_t plte;
    };
    // Paletted files hold as many entries as their indices reach; a 24-bit buffer read from a
    // BMP file (flags 0) is still written as truecolour.
    const Case cases[] = {
        {"24-bit", 24, false, PNG_COLOR_TYPE_RGB, 8, 0},
        {"4-bit paletted", 4, true, PNG_COLOR_TYPE_PALETTE, 4, 16 * 3},
        {"8-bit without palette is grey", 8, false, PNG_COLOR_TYPE_GRAY, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageImplPNG image("");
        if (c.palette) {
            MakePaletted(image, c.depth);
        } else {
            ASSERT_GT(image.Create(3, 2, c.depth, 0), 0);
            for (int i = 0; i < 2 * image.imageStride; ++i)
                image.imageBits[i] = std::uint8_t(i * 37);
        }
        const std::string path = ScratchPath("roundtrip.png");
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(image.Save(path), 1);
        ::testing::internal::GetCapturedStderr();
        const Header header = WrittenHeader(path);
        EXPECT_EQ(header.colorType, c.colorType);
        EXPECT_EQ(header.bitDepth, c.bitDepth);
        EXPECT_EQ(PlteSize(path), c.plte);

        CImageImplPNG back("");
        ASSERT_EQ(back.Load(path), 1);
        const std::size_t rowBytes = std::size_t(3 * c.depth + 7) / 8;
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(std::memcmp(TopRowOf(back, y), TopRowOf(image, y), rowBytes), 0) << y;
        if (c.palette || c.depth == 24) ExpectSameColoursAs(back, image);
    }
}

TEST(PngWrite, RefusesBuffersWithoutAPngFormAndSaysWhy) {
    struct Case {
        const char* name;
        int depth, flags;
        const char* reason;
        bool fileTouched;
    };
    // Depths without a PNG form are refused before the file is created; the library refuses a
    // paletted colour type without a palette once the file is open.
    const Case cases[] = {
        {"16 bits per pixel", 16, -1, "unsupported depth: 16 bits per pixel", false},
        {"32 bits per pixel", 32, -1, "unsupported depth: 32 bits per pixel", false},
        {"paletted colour type without palette", 8, 3, "libpng: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageImplPNG image("");
        ASSERT_GT(image.Create(4, 4, c.depth, c.flags), 0);
        const std::string path = ScratchPath(std::string("refused-") + c.name + ".png");
        std::filesystem::remove(path);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(image.Save(path), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the library prints nothing";
        EXPECT_EQ(image.LastError().rfind(c.reason, 0), 0u) << image.LastError();
        EXPECT_EQ(std::filesystem::exists(path), c.fileTouched);
    }

    CImageImplPNG empty("");
    const std::string untouched = ScratchPath("untouched.png");
    WriteFileBytes(untouched, {1, 2, 3});
    EXPECT_EQ(empty.Save(untouched), 0);
    EXPECT_EQ(empty.LastError(), "no picture to write");
    EXPECT_EQ(ReadFileBytes(untouched).size(), 3u);

    CImageImplPNG image("");
    ASSERT_GT(image.Create(4, 4, 24, -1), 0);
    EXPECT_EQ(image.Save(ScratchPath("missing/none.png")), 0);
    EXPECT_EQ(image.LastError(), "No such file or directory");
}

}  // namespace
