#include "image/ImageImplPNG.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <string>

#include "image/CodecLimits.h"
#include "platform/FailureReason.h"
#include "platform/MessageBox.h"

namespace velorine {

// libpng reports errors to KeepError, which keeps the library's message as the image's reason and
// jumps into the function that set the jump target. The functions that set it below hold nothing
// with a destructor; what they create lives in a job record of their caller's frame, which the
// jump never skips and which releases it on every way out (an exception from the buffer
// included).

namespace {

// Alpha and transparent pixels are composited over this colour; grey images over black.
constexpr png_color_16 kBackground = {0, 31, 127, 255, 0};

// Each side is far above any picture we show yet keeps libpng's row buffers modest; the pixel
// limit then bounds the area.
constexpr png_uint_32 kMaxSide = 1000000;
constexpr png_uint_32 kChunkCacheMax = 128;
constexpr png_alloc_size_t kChunkMallocMax = 8 * 1024 * 1024;

struct PngReadJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngReadJob() = default;
    PngReadJob(const PngReadJob&) = delete;
    PngReadJob& operator=(const PngReadJob&) = delete;
    ~PngReadJob() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct PngWriteJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriteJob() = default;
    PngWriteJob(const PngWriteJob&) = delete;
    PngWriteJob& operator=(const PngWriteJob&) = delete;
    ~PngWriteJob() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// The library's message becomes the image's reason (its error pointer) instead of a line on
// standard error, which would name neither the program nor the file.
void KeepError(png_structp png, png_const_charp message) {
    try {
        static_cast<CImageImpl*>(png_get_error_ptr(png))->Fail(LibraryFailure("libpng", message));
    } catch (...) {
        // No memory for the text: the failure goes on without it; nothing may leave a callback.
    }
    png_longjmp(png, 1);
}

// Warnings (an odd ancillary chunk, say) stop nothing and are not printed.
void DropWarning(png_structp, png_const_charp) {}

// The library's reads, from a ByteInput, failing as its stdio reads do when the data ends.
void ReadFromInput(png_structp png, png_bytep data, std::size_t length) {
    if (!static_cast<ByteInput*>(png_get_io_ptr(png))->Read(data, length))
        png_error(png, "Read Error");
}

// The buffer that a decoded PNG becomes.
struct DecodedForm {
    int depth;
    int flags;      // colour type at creation
    int greyCount;  // entries of the grey palette when the file has no PLTE, 0 for none
};

// Grey samples below 8 bits span the whole range: at 1 bit, 1 is white. The buffer's own ramp
// (i * 256 / count) would show it as mid grey, so those depths get the full-range ramp
// i * 255 / (count - 1); at 8 bits the two are the same.
void AttachGreyPalette(CImageImpl& image, int count) {
    if (count >= 256) {
        image.SetGreyPalette(count);
        return;
    }
    std::uint8_t levels[256] = {};
    for (int i = 0; i < count; ++i) levels[i] = std::uint8_t(i * 255 / (count - 1));
    image.SetPalette(count, levels, nullptr, nullptr);
}

DecodedForm DecodedFormOf(int colorType, int bitDepth) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
            return bitDepth == 16 ? DecodedForm{8, 0, 256}
                                  : DecodedForm{bitDepth, 0, 1 << bitDepth};
        case PNG_COLOR_TYPE_PALETTE:
            return {bitDepth, 3, 0};
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return {8, 0, 256};
        default:  // truecolour, with or without alpha
            return {24, 2, 0};
    }
}

// ReadPng's own refusal, out of line so that no string lives in its frame.
int RefuseSize(CImageImpl& image, png_uint_32 width, png_uint_32 height, int depth) {
    FailureReason problem = PictureSizeFailure(width, height, depth);
    return problem ? image.Fail(std::move(problem)) : 1;
}

int OutOfMemory(CImageImpl& image) { return image.Fail(FailureReason(ReasonCode::kOutOfMemory)); }

int ReadPng(ByteInput& input, CImageImpl& image, PngReadJob& job) {
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &image, KeepError, DropWarning);
    if (!job.png) return OutOfMemory(image);
    job.info = png_create_info_struct(job.png);
    if (!job.info) return OutOfMemory(image);
    if (setjmp(png_jmpbuf(job.png))) return 0;

    png_set_user_limits(job.png, kMaxSide, kMaxSide);
    png_set_chunk_cache_max(job.png, kChunkCacheMax);
    png_set_chunk_malloc_max(job.png, kChunkMallocMax);
    png_set_read_fn(job.png, &input, ReadFromInput);
    png_read_info(job.png, job.info);

    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(job.png, job.info, &width, &height, &bitDepth, &colorType, &interlace, nullptr,
                 nullptr);

    png_set_background(job.png, &kBackground, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
    if (bitDepth == 16) png_set_strip_16(job.png);
    if ((colorType & PNG_COLOR_MASK_COLOR) && colorType != PNG_COLOR_TYPE_PALETTE)
        png_set_bgr(job.png);
    const int passes = interlace != PNG_INTERLACE_NONE ? png_set_interlace_handling(job.png) : 1;

    const DecodedForm form = DecodedFormOf(colorType, bitDepth);
    if (!RefuseSize(image, width, height, form.depth)) return 0;
    if (image.Create(int(width), int(height), form.depth, form.flags) == 0) return 0;

    // Taken before the first row: libpng composites a palette's tRNS into it in place then.
    png_colorp plte = nullptr;
    int plteCount = 0;
    if (png_get_PLTE(job.png, job.info, &plte, &plteCount) & PNG_INFO_PLTE)
        image.SetPalette(plteCount, reinterpret_cast<const std::uint8_t*>(plte));
    else if (form.greyCount > 0)
        AttachGreyPalette(image, form.greyCount);

    // Rows go straight into the buffer, top of the picture into the last memory row. libpng
    // merges each interlace pass into what the row already holds.
    for (int pass = 0; pass < passes; ++pass) {
        std::uint8_t* row =
            image.imageBits + std::int64_t(image.imageHeight - 1) * image.imageStride;
        for (int y = 0; y < image.imageHeight; ++y, row -= image.imageStride)
            png_read_row(job.png, row, nullptr);
    }
    png_read_end(job.png, job.info);
    return 1;
}

// The colour type written: the depth decides between truecolour and the paletted or grey
// forms, so a buffer whose flags disagree with its depth still gets a header that fits its
// rows.
int WrittenColorType(const CImageImpl& image) {
    if (image.imageDepth > 8) return PNG_COLOR_TYPE_RGB;
    return image.imageFlags & PNG_COLOR_MASK_PALETTE ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY;
}

// The writer's diagnostic line, kept word for word but for the palette's address, which would
// tell nobody anything. It goes through the prompter seam, which sends it to standard error by
// default: standard output is where the tools' callers read data.
void NotePaletteWritten(int colorType) {
    WriteDiagnostic("writig paleta[" + std::to_string(colorType) + " 1]");
}

int WritePng(std::FILE* file, CImageImpl& image, PngWriteJob& job, png_color* plte) {
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &image, KeepError, DropWarning);
    if (!job.png) return OutOfMemory(image);
    job.info = png_create_info_struct(job.png);
    if (!job.info) return OutOfMemory(image);
    if (setjmp(png_jmpbuf(job.png))) return 0;
    png_init_io(job.png, file);

    const int channels = image.imageDepth <= 8 ? 1 : 3;
    const int colorType = WrittenColorType(image);
    png_set_IHDR(job.png, job.info, png_uint_32(image.imageWidth), png_uint_32(image.imageHeight),
                 image.imageDepth / channels, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    if ((image.imageFlags & PNG_COLOR_MASK_PALETTE) && image.imagePalette) {
        NotePaletteWritten(colorType);
        // A paletted file may not hold more entries than its indices reach.
        int count = 256;
        if (colorType == PNG_COLOR_TYPE_PALETTE && image.imageDepth < 8)
            count = 1 << image.imageDepth;
        for (int i = 0; i < count; ++i) {
            std::uint8_t r = 0, g = 0, b = 0;
            GetPaletteRGB(image.imagePalette.get(), i, r, g, b);
            plte[i] = {r, g, b};
        }
        png_set_PLTE(job.png, job.info, plte, count);
    }
    if (image.imageDepth == 24) png_set_bgr(job.png);
    png_write_info(job.png, job.info);

    const std::uint8_t* row =
        image.imageBits + std::int64_t(image.imageHeight - 1) * image.imageStride;
    for (int y = 0; y < image.imageHeight; ++y, row -= image.imageStride)
        png_write_row(job.png, row);
    png_write_end(job.png, job.info);
    return 1;
}

// Why the writer cannot write the buffer, or empty when it can. A PNG pixel is 1, 2, 4 or 8
// bits of grey or index, or three 8-bit samples: 16- and 32-bit buffers have no PNG form.
FailureReason UnwritableProblem(const CImageImpl& image) {
    if (!image.imageDIB) return FailureReason(ReasonCode::kNoPictureToWrite);
    const int d = image.imageDepth;
    if (d != 1 && d != 2 && d != 4 && d != 8 && d != 24) return UnsupportedDepthFailure(d);
    if (!RowsInsideBlock(image)) return FailureReason(ReasonCode::kRowsBeyondBlock);
    return {};
}

}  // namespace

int CImageImplPNG::Read(ByteInput& input) {
    ClearError();
    PngReadJob job;
    return ReadPng(input, *this, job);
}

int CImageImplPNG::Read(std::FILE* file) {
    ByteInput input(file);
    return Read(input);
}

int CImageImplPNG::Write(std::FILE* file) {
    ClearError();
    if (FailureReason problem = UnwritableProblem(*this)) return Fail(std::move(problem));
    PngWriteJob job;
    png_color plte[256] = {};
    return WritePng(file, *this, job, plte);
}

int CImageImplPNG::Save(const std::string& fileName) {
    // Refused before the file is touched: there are no rows to write, or no PNG form for them.
    return WriteStdioFile(fileName, UnwritableProblem(*this),
                          [this](std::FILE* file) { return Write(file); });
}

}  // namespace velorine
