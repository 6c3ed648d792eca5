#include "image/ImageImplJPEG.h"

#include <jerror.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "image/CodecLimits.h"
#include "image/ImageRows.h"
#include "image/JpegLib.h"
#include "platform/FailureReason.h"

namespace velorine {

// libjpeg reports fatal errors through error_exit, which here keeps the library's message as the
// image's reason and jumps back into the function that set the jump target. Those functions
// hold nothing with a destructor; the library objects live in a job record of their caller's
// frame, which releases them on every way out.

namespace {

constexpr int kReadColours = 128;
// Rows handed to the library per call; they are written straight into the buffer.
constexpr int kRowBatch = 16;

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    CImageImpl* image;
};

// The library's message becomes the reason of the failure, or the image's warning, instead of a
// line on standard error, which would name neither the program nor the file.
void KeepMessage(j_common_ptr cinfo, bool failure) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    try {
        CImageImpl& image = *reinterpret_cast<JpegErrorManager*>(cinfo->err)->image;
        if (failure)
            image.Fail(cinfo->err->msg_code == JERR_OUT_OF_MEMORY
                           ? LibraryOutOfMemory("libjpeg", text)
                           : LibraryFailure("libjpeg", text));
        else
            image.Warn(LibraryFailure("libjpeg", text));
    } catch (...) {
        // No memory for the text: the failure goes on without it; nothing may leave a callback.
    }
}

// Warnings (a premature end of the data, corrupt data the library skips) are no failure: the
// picture loads with what the library made of it, and the first warning is kept to be named.
// Trace messages (levels 0 and up) say nothing wrong.
void KeepWarning(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->num_warnings++ == 0) KeepMessage(cinfo, false);
}

void DropMessage(j_common_ptr) {}

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    KeepMessage(cinfo, true);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

void InstallErrorManager(JpegErrorManager& err, CImageImpl& image) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;
    err.pub.emit_message = KeepWarning;
    err.pub.output_message = DropMessage;
    err.image = &image;
}

// The library's data source over a ByteInput, as its stdio source works over a file: the same
// buffer size, the same "Empty input file" error and, at a premature end, the same warning and
// made-up end-of-image marker. An input that fails (a read error, the picture file limit) is an
// error, not an end.
struct ByteInputSource {
    static constexpr std::size_t kBufferSize = 4096;
    jpeg_source_mgr pub;
    ByteInput* input;
    bool startOfFile;
    JOCTET buffer[kBufferSize];
};

ByteInputSource& SourceOf(j_decompress_ptr cinfo) {
    return *reinterpret_cast<ByteInputSource*>(cinfo->src);
}

void InitSource(j_decompress_ptr cinfo) { SourceOf(cinfo).startOfFile = true; }

boolean FillInputBuffer(j_decompress_ptr cinfo) {
    ByteInputSource& src = SourceOf(cinfo);
    std::size_t got = src.input->ReadSome(src.buffer, ByteInputSource::kBufferSize);
    if (got == 0) {
        if (src.input->Error() != 0) ERREXIT(cinfo, JERR_FILE_READ);
        if (src.startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src.buffer[0] = JOCTET(0xFF);
        src.buffer[1] = JOCTET(JPEG_EOI);
        got = 2;
    }
    src.pub.next_input_byte = src.buffer;
    src.pub.bytes_in_buffer = got;
    src.startOfFile = false;
    return TRUE;
}

void SkipInputData(j_decompress_ptr cinfo, long count) {
    ByteInputSource& src = SourceOf(cinfo);
    if (count <= 0) return;
    while (count > long(src.pub.bytes_in_buffer)) {
        count -= long(src.pub.bytes_in_buffer);
        FillInputBuffer(cinfo);
    }
    src.pub.next_input_byte += std::size_t(count);
    src.pub.bytes_in_buffer -= std::size_t(count);
}

void TermSource(j_decompress_ptr) {}

void AttachSource(jpeg_decompress_struct& cinfo, ByteInputSource& src, ByteInput& input) {
    src.pub.init_source = InitSource;
    src.pub.fill_input_buffer = FillInputBuffer;
    src.pub.skip_input_data = SkipInputData;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = TermSource;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    src.input = &input;
    cinfo.src = &src.pub;
}

struct JpegReadJob {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};
    ByteInputSource source{};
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

// The reasons of ReadJpeg's own refusals, out of line so that no string lives in its frame.
int RefuseTooLarge(CImageImpl& image, std::int64_t width, std::int64_t height) {
    FailureReason problem = PictureSizeFailure(width, height, 8);
    return problem ? image.Fail(std::move(problem)) : 1;
}
int RefuseComponents(CImageImpl& image, int components) {
    return image.Fail(UnsupportedFailure(PictureProperty::kColourComponents, components));
}

int ReadJpeg(ByteInput& input, CImageImpl& image, int scaleDenominator, JpegReadJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    InstallErrorManager(job.err, image);
    cinfo.err = &job.err.pub;
    if (setjmp(job.err.jump)) return 0;

    jpeg_create_decompress(&cinfo);
    AttachSource(cinfo, job.source, input);
    jpeg_read_header(&cinfo, TRUE);
    // Before decompression starts: the colour selection holds the whole picture.
    if (!RefuseTooLarge(image, cinfo.image_width, cinfo.image_height)) return 0;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(scaleDenominator);

    if (cinfo.jpeg_color_space != JCS_GRAYSCALE) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = kReadColours;
        // For any output but three components (CMYK, YCCK, two-component files) the library
        // falls back to one-pass quantisation and its colour map would not be red, green, blue.
        jpeg_calc_output_dimensions(&cinfo);
        if (cinfo.out_color_components != 3)
            return RefuseComponents(image, cinfo.out_color_components);
    }
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 1) return RefuseComponents(image, cinfo.output_components);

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

int WriteJpeg(std::FILE* file, CImageImpl& image, int quality, RowSource source,
              const std::uint8_t (*colours)[3], JpegWriteJob& job) {
    jpeg_compress_struct& cinfo = job.cinfo;
    InstallErrorManager(job.err, image);
    cinfo.err = &job.err.pub;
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

// Why a buffer has no defined colour per pixel for the writer, or empty when it has.
FailureReason UnwritableProblem(const CImageImpl& image) {
    if (!image.imageDIB) return FailureReason(ReasonCode::kNoPictureToWrite);
    if (RowSourceOf(image) == RowSource::Refused)
        return UnsupportedDepthFailure(image.imageDepth, image.imageDepth <= 8);
    if (!RowsInsideBlock(image)) return FailureReason(ReasonCode::kRowsBeyondBlock);
    return {};
}

}  // namespace

int CImageImplJPEG::Read(ByteInput& input) {
    ClearError();
    JpegReadJob job;
    const int read = ReadJpeg(input, *this, scaleDenominator, job);
    fileWidth = int(job.cinfo.image_width);
    fileHeight = int(job.cinfo.image_height);
    return read;
}

int CImageImplJPEG::Read(std::FILE* file) {
    ByteInput input(file);
    return Read(input);
}

int CImageImplJPEG::Write(std::FILE* file) {
    ClearError();
    if (FailureReason problem = UnwritableProblem(*this)) return Fail(std::move(problem));
    const RowSource source = RowSourceOf(*this);
    // Indices without a palette entry come out black.
    std::uint8_t colours[256][3] = {};
    if (source == RowSource::Palette)
        for (int i = 0; i < 256; ++i)
            GetPaletteRGB(imagePalette.get(), i, colours[i][0], colours[i][1], colours[i][2]);
    JpegWriteJob job;
    return WriteJpeg(file, *this, quality, source, colours, job);
}

int CImageImplJPEG::Save(const std::string& fileName) {
    // Buffers without a defined colour per pixel are refused before the file is touched.
    return WriteStdioFile(fileName, UnwritableProblem(*this),
                          [this](std::FILE* file) { return Write(file); });
}

}  // namespace velorine
