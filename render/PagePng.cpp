#include "render/PagePng.h"

#include <png.h>

#include <QIODevice>
#include <QImage>
#include <csetjmp>

namespace velorine {

namespace {

// Measured on 300-dpi pages of the example covers (a flat cover with text and a poster, and a
// tiled background): zlib level 3 without row filters writes them in a quarter of the time of
// level 6 with adaptive filters, at sizes from 1 % smaller to 40 % larger. Filters help a
// photograph at high levels only; flat colour needs none.
constexpr int kLevel = 3;

struct WriteJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice* out = nullptr;
    bool writeFailed = false;
    WriteJob() = default;
    WriteJob(const WriteJob&) = delete;
    WriteJob& operator=(const WriteJob&) = delete;
    ~WriteJob() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

void WriteBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* job = static_cast<WriteJob*>(png_get_io_ptr(png));
    if (job->out->write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        job->writeFailed = true;
        png_error(png, "write failed");
    }
}

void Flush(png_structp) {}

// Holds nothing with a destructor: libpng's errors jump back here.
bool Encode(const QImage& page, WriteJob& job) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_set_write_fn(job.png, &job, WriteBytes, Flush);
    png_set_IHDR(job.png, job.info, png_uint_32(page.width()), png_uint_32(page.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (page.dotsPerMeterX() > 0 && page.dotsPerMeterY() > 0)
        png_set_pHYs(job.png, job.info, png_uint_32(page.dotsPerMeterX()),
                     png_uint_32(page.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_compression_level(job.png, kLevel);
    png_set_filter(job.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(job.png, job.info);
    // RGB32 rows are blue, green, red and a filler byte in memory, taken as they are.
    png_set_bgr(job.png);
    png_set_filler(job.png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < page.height(); ++y)
        png_write_row(job.png, const_cast<png_bytep>(page.constScanLine(y)));
    png_write_end(job.png, job.info);
    return true;
}

}  // namespace

bool WritePagePng(const QImage& page, QIODevice& out, std::string& error) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 rows are read as bytes");
    if (page.format() != QImage::Format_RGB32 || page.isNull()) {
        error = "cannot encode the PNG image";
        return false;
    }
    WriteJob job;
    job.out = &out;
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (job.png) job.info = png_create_info_struct(job.png);
    if (!job.png || !job.info) {
        error = "out of memory";
        return false;
    }
    if (Encode(page, job)) return true;
    error = job.writeFailed ? out.errorString().toStdString() : "cannot encode the PNG image";
    return false;
}

}  // namespace velorine
