#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "image/ImageImplJPEG.h"
#include "image/ImageObject.h"
#include "image/JpegLib.h"
#include "image/support/CodecFiles.h"
#include "support/Paths.h"
#include "support/ReasonPrinting.h"

using namespace velorine;

namespace {

// --- An independent decode and a CMYK writer, straight on libjpeg -----------------------------

struct Decoded {
    int width = 0, height = 0, components = 0;
    std::vector<std::uint8_t> pixels;  // top row first
};

struct ErrorJump {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1);
}

struct DecodeJob {
    jpeg_decompress_struct cinfo{};
    ErrorJump err{};
    ~DecodeJob() { jpeg_destroy_decompress(&cinfo); }
};

bool DecodeFull(std::FILE* file, Decoded& out, DecodeJob& job) {
    job.cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JumpOnError;
    job.err.pub.emit_message = [](j_common_ptr, int) {};
    if (setjmp(job.err.jump)) return false;
    jpeg_create_decompress(&job.cinfo);
    jpeg_stdio_src(&job.cinfo, file);
    jpeg_read_header(&job.cinfo, TRUE);
    jpeg_start_decompress(&job.cinfo);
    out.width = int(job.cinfo.output_width);
    out.height = int(job.cinfo.output_height);
    out.components = job.cinfo.output_components;
    out.pixels.assign(std::size_t(out.width) * out.height * out.components, 0);
    while (job.cinfo.output_scanline < job.cinfo.output_height) {
        JSAMPROW row =
            out.pixels.data() + std::size_t(job.cinfo.output_scanline) * out.width * out.components;
        jpeg_read_scanlines(&job.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job.cinfo);
    return true;
}

Decoded Decode(const std::string& path) {
    Decoded out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    if (!file) return out;
    bool ok;
    {
        DecodeJob job;
        ok = DecodeFull(file, out, job);
    }
    std::fclose(file);
    EXPECT_TRUE(ok) << path;
    return out;
}

// --- Helpers on our buffers --------------------------------------------------------------------

int PaletteCount(const CImageImpl& image) {
    return image.imagePalette ? image.imagePalette->GetEntryCount() : 0;
}

int IndexAt(const CImageImpl& image, int x, int top) {
    return image.imageBits[std::size_t(image.imageHeight - 1 - top) * image.imageStride + x];
}

// Mean absolute difference per sample between our colours and a full-colour decode.
double MeanColourError(CImageImpl& image, const Decoded& ref) {
    double sum = 0;
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x) {
            std::uint8_t c[3];
            EXPECT_EQ(image.GetPixelRGB(x, image.imageHeight - 1 - y, c[0], c[1], c[2]), 1);
            const std::uint8_t* s = &ref.pixels[(std::size_t(y) * ref.width + x) * ref.components];
            for (int k = 0; k < 3; ++k)
                sum += std::abs(int(c[k]) - int(s[ref.components == 3 ? k : 0]));
        }
    return sum / (3.0 * ref.width * ref.height);
}

// A 24-bit picture of smooth gradients, blue-green-red in memory.
void MakeGradient(CImageImpl& image, int width, int height) {
    ASSERT_GT(image.Create(width, height, 24, -1), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.imageBits + std::size_t(y) * image.imageStride + 3 * x;
            p[0] = std::uint8_t(255 * x / width);
            p[1] = std::uint8_t(255 * y / height);
            p[2] = std::uint8_t(255 - 255 * x / width);
        }
}

std::string Shared(const char* name) { return SuitePath(std::string("jpeg/") + name); }

// --- Reading -----------------------------------------------------------------------------------

TEST(JpegRead, LibraryTestImagesBecomePalettedBuffersOfTheirSize) {
    const char* colourFiles[] = {"testorig.jpg",   "testimgari.jpg", "testimgcrop.jpg",
                                 "testimgflt.jpg", "testimgfst.jpg", "testimgfst100.jpg",
                                 "testimgint.jpg", "testimgp.jpg"};
    for (const char* name : colourFiles) {
        SCOPED_TRACE(name);
        const Decoded ref = Decode(Shared(name));
        CImageImplJPEG image("");
        ASSERT_EQ(image.Load(Shared(name)), 1);
        EXPECT_EQ(image.imageWidth, ref.width);
        EXPECT_EQ(image.imageHeight, ref.height);
        EXPECT_EQ(image.imageDepth, 8);
        EXPECT_EQ(image.imageFlags, 3);
        const int colours = PaletteCount(image);
        EXPECT_GE(colours, 1);
        EXPECT_LE(colours, 128);
        int highest = 0;
        for (int y = 0; y < image.imageHeight; ++y)
            for (int x = 0; x < image.imageWidth; ++x)
                highest = std::max(highest, IndexAt(image, x, y));
        EXPECT_LT(highest, colours);
        // 128 dithered colours stay near the picture; a flipped or mis-coloured one does not.
        EXPECT_LT(MeanColourError(image, ref), 10.0);
    }
}

TEST(JpegRead, GreyFileGetsTheGreyPaletteAndItsDecodedLevels) {
    const Decoded ref = Decode(Shared("testimggray.jpg"));
    ASSERT_EQ(ref.components, 1);
    CImageImplJPEG image("");
    ASSERT_EQ(image.Load(Shared("testimggray.jpg")), 1);
    EXPECT_EQ(image.imageDepth, 8);
    EXPECT_EQ(image.imageFlags, 3);
    ASSERT_EQ(PaletteCount(image), 256);
    std::uint8_t r, g, b;
    ASSERT_EQ(GetPaletteRGB(image.imagePalette.get(), 200, r, g, b), 1);
    EXPECT_TRUE(r == 200 && g == 200 && b == 200);
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            ASSERT_EQ(IndexAt(image, x, y), ref.pixels[std::size_t(y) * ref.width + x])
                << x << ", " << y;
}

TEST(JpegRead, RefusedFilesLeaveThePreviousPictureAndSayWhy) {
    const std::string cmyk = ScratchPath("cmyk.jpg");
    ASSERT_TRUE(WriteJpegFile(cmyk, {8, 8, 4, JCS_CMYK, false}));
    const std::string png = ScratchPath("really_a_png.jpg");
    WriteFileBytes(png, ReadFileBytes(SuitePath("pngsuite/basn2c08.png")));
    const std::string empty = ScratchPath("empty.jpg");
    WriteFileBytes(empty, {});
    const struct {
        std::string path;
        const char* reason;  // what LastError starts with
    } cases[] = {
        {Shared("testorig12.jpg"), "libjpeg: Unsupported JPEG data precision 12"},
        {Shared("monkey12.jpg"), "libjpeg: Unsupported JPEG data precision 12"},
        {Shared("test_optimize_12b.jpg"), "libjpeg: Unsupported JPEG data precision 12"},
        {cmyk, "unsupported number of colour components: 4"},
        {png, "libjpeg: Not a JPEG file: starts with 0x89 0x50"},
        {empty, "libjpeg: Empty input file"},
        {ScratchPath("missing/none.jpg"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CImageImplJPEG image("");
        ASSERT_GT(image.Create(5, 3, 24, -1), 0);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(image.Load(c.path), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the library prints nothing";
        EXPECT_EQ(image.LastError().rfind(c.reason, 0), 0u) << image.LastError();
        EXPECT_EQ(image.imageWidth, 5);
        EXPECT_EQ(image.imageDepth, 24);
        EXPECT_NE(image.imageBits, nullptr);
    }
}

TEST(JpegRead, OnePixelColourFileLoads) {
    CImageImplJPEG source(ScratchPath("one.jpg"));
    MakeGradient(source, 1, 1);
    ASSERT_EQ(source.Save(""), 1);
    CImageImplJPEG image("");
    ASSERT_EQ(image.Load(source.imageFileName), 1);
    EXPECT_EQ(image.imageWidth, 1);
    EXPECT_GE(PaletteCount(image), 1);
    EXPECT_LE(PaletteCount(image), 128);
}

TEST(JpegRead, TruncatedColourFilesFailUntouchedOrLoadWhole) {
    CImageImplJPEG source(ScratchPath("whole.jpg"));
    MakeGradient(source, 40, 24);
    ASSERT_EQ(source.Save(""), 1);
    const std::vector<std::uint8_t> whole = ReadFileBytes(source.imageFileName);
    CImageImplJPEG full("");
    ASSERT_EQ(full.Load(source.imageFileName), 1);

    // Past the scan header the library makes up the missing data and warns; before it there is
    // no picture.
    std::size_t scanStart = 0;
    for (std::size_t i = 0; i + 1 < whole.size(); ++i)
        if (whole[i] == 0xFF && whole[i + 1] == 0xDA) scanStart = i;
    ASSERT_GT(scanStart, 0u);
    const std::size_t scanDataStart =
        scanStart + 2 + (whole[scanStart + 2] << 8 | whole[scanStart + 3]);

    const std::string cutPath = ScratchPath("cut.jpg");
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        WriteFileBytes(cutPath,
                       std::vector<std::uint8_t>(whole.begin(), whole.begin() + long(cut)));
        CImageImplJPEG image("");
        ASSERT_GT(image.Create(5, 3, 24, -1), 0);
        const int result = image.Load(cutPath);
        if (cut >= scanDataStart) {
            ASSERT_EQ(result, 1);
        } else if (cut < scanStart) {
            ASSERT_EQ(result, 0);
        }
        if (result == 0) {
            EXPECT_EQ(image.imageWidth, 5);
            EXPECT_EQ(image.imageDepth, 24);
        } else {
            EXPECT_EQ(image.imageWidth, 40);
            EXPECT_EQ(image.imageHeight, 24);
            // Loaded, but named: the library's first warning is kept, and nothing printed.
            EXPECT_EQ(EnglishText(image.LastWarning()).rfind("libjpeg: ", 0), 0u);
        }
    }
    EXPECT_FALSE(full.LastWarning()) << "a whole file has nothing to say";
    // Without its end marker the file still holds every row.
    WriteFileBytes(cutPath, std::vector<std::uint8_t>(whole.begin(), whole.end() - 2));
    CImageImplJPEG image("");
    ASSERT_EQ(image.Load(cutPath), 1);
    ASSERT_EQ(image.GetDIBSize(), full.GetDIBSize());
    EXPECT_EQ(std::memcmp(image.imageBits, full.imageBits, 24 * full.imageStride), 0);
}

// A poster cut short is drawn with the rows the library made up (grey): it loads, as libjpeg
// has it, and says so in the library's words.
TEST(JpegRead, ACutFileKeepsWhatWasDecodedAndTheLibrarysWarning) {
    CImageImplJPEG source(ScratchPath("poster.jpg"));
    MakeGradient(source, 400, 300);
    ASSERT_EQ(source.Save(""), 1);
    const std::vector<std::uint8_t> whole = ReadFileBytes(source.imageFileName);
    const std::string cutPath = ScratchPath("poster-cut.jpg");
    WriteFileBytes(cutPath, {whole.begin(), whole.begin() + long(whole.size() * 2 / 3)});

    ::testing::internal::CaptureStderr();
    CImageObject image(cutPath, IMAGE_JPEG);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(image.GetWidth(), 400);
    EXPECT_EQ(image.LastError(), "");
    EXPECT_EQ(image.LoadProblem(), LibraryFailure("libjpeg", "Premature end of JPEG file"));
    CImageObject again(source.imageFileName, IMAGE_JPEG);
    EXPECT_FALSE(again.LoadProblem()) << "a warning lasts until the next load";
    EXPECT_EQ(image.Load(source.imageFileName, IMAGE_JPEG), 1);
    EXPECT_FALSE(image.LoadProblem());
}

TEST(JpegRead, RefusesAPictureAboveThePixelLimit) {
    // The frame header of a small file rewritten to 30000 x 30000.
    CImageImplJPEG source(ScratchPath("small.jpg"));
    MakeGradient(source, 8, 8);
    ASSERT_EQ(source.Save(""), 1);
    std::vector<std::uint8_t> file = ReadFileBytes(source.imageFileName);
    std::size_t sof = 0;
    for (std::size_t i = 0; i + 1 < file.size() && sof == 0; ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) sof = i;
    ASSERT_GT(sof, 0u);
    file[sof + 5] = 30000 >> 8;
    file[sof + 6] = 30000 & 0xFF;
    file[sof + 7] = 30000 >> 8;
    file[sof + 8] = 30000 & 0xFF;
    const std::string huge = ScratchPath("huge.jpg");
    WriteFileBytes(huge, file);
    CImageImplJPEG image("");
    ASSERT_GT(image.Create(5, 3, 24, -1), 0);
    EXPECT_EQ(image.Load(huge), 0);
    EXPECT_EQ(image.LastError(), "over the pixel limit: 30000 x 30000 pixels (at most 134217728)");
    EXPECT_EQ(image.imageWidth, 5);
}

// --- Writing -----------------------------------------------------------------------------------

TEST(JpegWrite, PalettedAndTrueColourBuffersComeBackClose) {
    struct Case {
        const char* name;
        int depth;
        bool palette;
    };
    // A 24-bit buffer keeps its colours in its pixels even with a palette attached.
    const Case cases[] = {{"8-bit paletted", 8, true},
                          {"4-bit paletted", 4, true},
                          {"24-bit", 24, false},
                          {"24-bit with a suggested palette", 24, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageImplJPEG image(ScratchPath("saved.jpg"));
        if (c.depth == 24) {
            MakeGradient(image, 48, 32);
            if (c.palette) {
                const std::uint8_t black[3] = {0, 0, 0};
                image.SetPalette(1, black);
            }
        } else {
            ASSERT_GT(image.Create(48, 32, c.depth, -1), 0);
            const int count = 1 << c.depth;
            std::vector<std::uint8_t> triples;
            for (int i = 0; i < count; ++i)
                triples.insert(triples.end(), {std::uint8_t(i * 255 / (count - 1)), 128,
                                               std::uint8_t(255 - i * 255 / (count - 1))});
            image.SetPalette(count, triples.data());
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 48; ++x) image.SetPixelIndex(x, y, x * count / 48);
        }
        ASSERT_EQ(image.Save(""), 1);
        const Decoded back = Decode(image.imageFileName);
        ASSERT_EQ(back.width, 48);
        ASSERT_EQ(back.height, 32);
        ASSERT_EQ(back.components, 3);
        EXPECT_LT(MeanColourError(image, back), 6.0);
    }
}

TEST(JpegWrite, PureRedStaysRed) {
    CImageImplJPEG image("");
    ASSERT_GT(image.Create(16, 16, 24, -1), 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.SetPixelRGB(x, y, 255, 0, 0);
    const std::string path = ScratchPath("red.jpg");
    ASSERT_EQ(image.Save(path), 1);
    const Decoded back = Decode(path);
    for (std::size_t i = 0; i < back.pixels.size(); i += 3) {
        EXPECT_GE(back.pixels[i], 240);
        EXPECT_LE(back.pixels[i + 1], 15);
        EXPECT_LE(back.pixels[i + 2], 15);
    }
}

TEST(JpegWrite, RefusesBuffersWithoutColoursAndReportsLibraryErrors) {
    struct Case {
        const char* name;
        int width, depth;
        const char* reason;  // what LastError starts with
    };
    // The last one is a picture wider than JPEG allows: the library's error comes back as 0.
    const Case cases[] = {
        {"16-bit", 4, 16, "unsupported depth: 16 bits per pixel"},
        {"32-bit", 4, 32, "unsupported depth: 32 bits per pixel"},
        {"8-bit without palette", 4, 8, "unsupported depth: 8 bits per pixel without a palette"},
        {"wider than JPEG allows", 70000, 24, "libjpeg: Maximum supported image dimension"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageImplJPEG image("");
        ASSERT_GT(image.Create(c.width, 2, c.depth, -1), 0);
        EXPECT_EQ(image.Save(ScratchPath("refused.jpg")), 0);
        EXPECT_EQ(image.LastError().rfind(c.reason, 0), 0u) << image.LastError();
    }
    CImageImplJPEG image("");
    ASSERT_GT(image.Create(4, 4, 24, -1), 0);
    EXPECT_EQ(image.Save(ScratchPath("missing/none.jpg")), 0);
    EXPECT_EQ(image.LastError(), "No such file or directory");
    CImageImplJPEG empty("");
    EXPECT_EQ(empty.Save(ScratchPath("empty.jpg")), 0);
    EXPECT_EQ(empty.LastError(), "no picture to write");
}

}  // namespace
