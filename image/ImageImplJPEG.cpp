#include "image/ImageImplJPEG.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "image/CodecLimits.h"
#include "image/ImageRows.h"
#include "image/JpegLib.h"

// libjpeg reports fatal errors through error_exit, which here jumps back into the function that
// set the jump target. Those functions hold nothing with a destructor; the library objects live
// in a job record of their caller's frame, which releases them on every way out.

namespace {

constexpr int kReadColours = 128;
// Rows handed to the library per call; they are written straight into the buffer.
constexpr int kRowBatch = 16;

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// The library's message goes to standard error as its warnings do; the caller only sees the 0.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

struct JpegReadJob {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};
    JpegReadJob() = default;
    JpegReadJob(const JpegReadJob&) = delete;
    JpegReadJob& operator=(const JpegReadJob&) = delete;
    // Safe on an object that was never created or only partly: it checks its memory manager.
    ~JpegReadJob() { jpeg_destroy_decompress(&cinfo); }
};

struct JpegWriteJob {
    jpeg_compress_struct cinfo{};
    JpegErrorManager err{};
    JpegWriteJob() = default;
    JpegWriteJob(const JpegWriteJob&) = delete;
    JpegWriteJob& operator=(const JpegWriteJob&) = delete;
    ~JpegWriteJob() { jpeg_destroy_compress(&cinfo); }
};

int ReadJpeg(std::FILE* file, CImageImpl& image, JpegReadJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JpegErrorExit;
    if (setjmp(job.err.jump)) return 0;

    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Before decompression starts: the colour selection holds the whole picture.
    if (!PictureSizeAllowed(cinfo.image_width, cinfo.image_height, 8)) return 0;

    if (cinfo.jpeg_color_space != JCS_GRAYSCALE) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = kReadColours;
        // For any output but three components (CMYK, YCCK, two-component files) the library
        // falls back to one-pass quantisation and its colour map would not be red, green, blue.
        jpeg_calc_output_dimensions(&cinfo);
        if (cinfo.out_color_components != 3) return 0;
    }
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 1) return 0;

    if (image.Create(int(cinfo.output_width), int(cinfo.output_height), 8 * cinfo.output_components,
                     -1) == 0)
        return 0;
    if (cinfo.jpeg_color_space == JCS_GRAYSCALE)
        image.SetGreyPalette(256);
    else
        image.SetPalette(cinfo.actual_number_of_colors, cinfo.colormap[0], cinfo.colormap[1],
                         cinfo.colormap[2]);

    // The first row of the file is the top of the picture: the last row in memory.
    std::uint8_t* const top =
        image.imageBits + std::int64_t(image.imageHeight - 1) * image.imageStride;
    JSAMPROW rows[kRowBatch];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kRowBatch, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = top - std::int64_t(first + i) * image.imageStride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_decompress(&cinfo);
    return 1;
}

// How a buffer's pixels become RGB samples.
enum class RowSource { Refused, Palette, BlueGreenRed };

// A 24-bit buffer carries its colours in its pixels even when it also has a palette; a paletted
// buffer of 8 bits or fewer holds packed indices. Nothing else has a defined colour here.
RowSource RowSourceOf(const CImageImpl& image) {
    if (image.imageDepth == 24) return RowSource::BlueGreenRed;
    const int d = image.imageDepth;
    if (image.imagePalette && (d == 1 || d == 2 || d == 4 || d == 8)) return RowSource::Palette;
    return RowSource::Refused;
}

int WriteJpeg(std::FILE* file, const CImageImpl& image, int quality, RowSource source,
              const std::uint8_t (*colours)[3], JpegWriteJob& job) {
    jpeg_compress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JpegErrorExit;
    if (setjmp(job.err.jump)) return 0;

    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(image.imageWidth);
    cinfo.image_height = JDIMENSION(image.imageHeight);
    cinfo.input_components = 3;
    // Three-byte pixels go in as they are stored; the library converts blue, green, red itself.
    cinfo.in_color_space = source == RowSource::BlueGreenRed ? JCS_EXT_BGR : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    JSAMPARRAY sample = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                   JPOOL_IMAGE, 3 * cinfo.image_width, 1);
    const std::uint8_t* row =
        image.imageBits + std::int64_t(image.imageHeight - 1) * image.imageStride;
    for (; cinfo.next_scanline < cinfo.image_height; row -= image.imageStride) {
        if (source == RowSource::Palette) {
            PaletteRowToRgb(row, image.imageWidth, image.imageDepth, colours, sample[0]);
            jpeg_write_scanlines(&cinfo, sample, 1);
        } else {
            JSAMPROW stored = const_cast<JSAMPROW>(row);  // only read
            jpeg_write_scanlines(&cinfo, &stored, 1);
        }
    }
    jpeg_finish_compress(&cinfo);
    return 1;
}

}  // namespace

int CImageImplJPEG::Read(std::FILE* file) {
    JpegReadJob job;
    return ReadJpeg(file, *this, job);
}

int CImageImplJPEG::Write(std::FILE* file) {
    const RowSource source = RowSourceOf(*this);
    if (source == RowSource::Refused || !RowsInsideBlock(*this)) return 0;
    // Indices without a palette entry come out black.
    std::uint8_t colours[256][3] = {};
    if (source == RowSource::Palette)
        for (int i = 0; i < 256; ++i)
            GetPaletteRGB(imagePalette.get(), i, colours[i][0], colours[i][1], colours[i][2]);
    JpegWriteJob job;
    return WriteJpeg(file, *this, quality, source, colours, job);
}

int CImageImplJPEG::Load(const std::string& fileName) {
    std::FILE* file = std::fopen(UseFileName(fileName).c_str(), "rb");
    if (!file) return 0;
    const int result = Read(file);
    std::fclose(file);
    return result;
}

int CImageImplJPEG::Save(const std::string& fileName) {
    const std::string& name = UseFileName(fileName);
    // Buffers without a defined colour per pixel are refused before the file is touched.
    if (RowSourceOf(*this) == RowSource::Refused || !RowsInsideBlock(*this)) return 0;
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return 0;
    int result = Write(file);
    if (std::fclose(file) != 0) result = 0;
    return result;
}
