#include "image/support/CodecFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace velorine {

// Per process: ctest runs the tests side by side, and two of them may use the same name.
std::string ScratchPath(const std::string& name) {
    return ::testing::TempDir() + "velorine_codec_" + std::to_string(::getpid()) + "_" + name;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

namespace {

struct WriteJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteJob() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

bool WriteWithLibpng(std::FILE* file, const PngRecipe& recipe, WriteJob& job) {
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    job.info = png_create_info_struct(job.png);
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, file);
    png_set_IHDR(job.png, job.info, png_uint_32(recipe.width), png_uint_32(recipe.height),
                 recipe.bitDepth, recipe.colorType,
                 recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!recipe.plte.empty())
        png_set_PLTE(job.png, job.info, recipe.plte.data(), int(recipe.plte.size()));
    if (!recipe.trns.empty())
        png_set_tRNS(job.png, job.info, recipe.trns.data(), int(recipe.trns.size()), nullptr);
    png_write_info(job.png, job.info);
    const std::size_t rowBytes = png_get_rowbytes(job.png, job.info);
    const int passes = recipe.interlaced ? png_set_interlace_handling(job.png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < recipe.height; ++y)
            png_write_row(job.png, recipe.rows.data() + y * rowBytes);
    png_write_end(job.png, job.info);
    return true;
}

struct JpegJump {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

struct JpegWriteJob {
    jpeg_compress_struct cinfo{};
    JpegJump err{};
    ~JpegWriteJob() { jpeg_destroy_compress(&cinfo); }
};

void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegJump*>(cinfo->err)->jump, 1);
}

bool WriteWithLibjpeg(std::FILE* file, const JpegRecipe& recipe, std::uint8_t* row,
                      JpegWriteJob& job) {
    job.cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JumpOnError;
    if (setjmp(job.err.jump)) return false;
    jpeg_create_compress(&job.cinfo);
    jpeg_stdio_dest(&job.cinfo, file);
    job.cinfo.image_width = JDIMENSION(recipe.width);
    job.cinfo.image_height = JDIMENSION(recipe.height);
    job.cinfo.input_components = recipe.components;
    job.cinfo.in_color_space = recipe.colourSpace;
    jpeg_set_defaults(&job.cinfo);
    if (recipe.progressive) jpeg_simple_progression(&job.cinfo);
    jpeg_start_compress(&job.cinfo, TRUE);
    JSAMPROW rows[1] = {row};
    while (job.cinfo.next_scanline < job.cinfo.image_height) {
        for (int i = 0; i < recipe.width * recipe.components; ++i)
            row[i] = std::uint8_t(i * 8 + job.cinfo.next_scanline * 5);
        jpeg_write_scanlines(&job.cinfo, rows, 1);
    }
    jpeg_finish_compress(&job.cinfo);
    return true;
}

}  // namespace

bool WriteJpegFile(const std::string& path, const JpegRecipe& recipe) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::vector<std::uint8_t> row(std::size_t(recipe.width) * recipe.components);
    bool ok;
    {
        JpegWriteJob job;
        ok = WriteWithLibjpeg(file, recipe, row.data(), job);
    }
    std::fclose(file);
    return ok;
}

bool WritePngFile(const std::string& path, const PngRecipe& recipe) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok;
    {
        WriteJob job;
        ok = WriteWithLibpng(file, recipe, job);
    }
    std::fclose(file);
    return ok;
}

std::vector<PngChunk> PngChunks(const std::vector<std::uint8_t>& file) {
    std::vector<PngChunk> chunks;
    std::size_t p = 8;
    while (p + 12 <= file.size()) {
        const std::size_t n = std::size_t(file[p]) << 24 | std::size_t(file[p + 1]) << 16 |
                              std::size_t(file[p + 2]) << 8 | file[p + 3];
        if (p + 12 + n > file.size()) break;
        chunks.push_back({std::string(file.begin() + long(p) + 4, file.begin() + long(p) + 8),
                          {file.begin() + long(p) + 8, file.begin() + long(p + 8 + n)}});
        p += 12 + n;
    }
    return chunks;
}

std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> file, std::uint32_t width,
                                   std::uint32_t height) {
    auto put = [&](std::size_t p, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file[p + i] = std::uint8_t(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    put(29, std::uint32_t(crc32(0, file.data() + 12, 17)));
    return file;
}

}  // namespace velorine
