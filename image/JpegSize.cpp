#include "image/JpegSize.h"

#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "image/JpegLib.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

struct SilentErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<SilentErrors*>(cinfo->err)->jump, 1);
}
void Drop(j_common_ptr) {}

struct HeaderJob {
    jpeg_decompress_struct cinfo{};
    SilentErrors err{};
    std::FILE* file = nullptr;  // or, when null, bytes
    std::string_view bytes;
    HeaderJob() = default;
    HeaderJob(const HeaderJob&) = delete;
    HeaderJob& operator=(const HeaderJob&) = delete;
    ~HeaderJob() {
        jpeg_destroy_decompress(&cinfo);
        if (file) std::fclose(file);
    }
};

// Holds nothing with a destructor: the library's errors jump back here.
bool ReadHeader(HeaderJob& job, int& width, int& height) {
    job.cinfo.err = jpeg_std_error(&job.err.pub);
    job.err.pub.error_exit = JumpBack;
    job.err.pub.output_message = Drop;
    if (setjmp(job.err.jump)) return false;
    jpeg_create_decompress(&job.cinfo);
    if (job.file)
        jpeg_stdio_src(&job.cinfo, job.file);
    else
        jpeg_mem_src(&job.cinfo, reinterpret_cast<const unsigned char*>(job.bytes.data()),
                     static_cast<unsigned long>(job.bytes.size()));
    if (jpeg_read_header(&job.cinfo, TRUE) != JPEG_HEADER_OK) return false;
    width = int(job.cinfo.image_width);
    height = int(job.cinfo.image_height);
    return width > 0 && height > 0;
}

}  // namespace

bool ReadJpegSize(const std::string& path, int& width, int& height) {
    int error = 0;
    const int fd = OpenRegularFile(path, std::numeric_limits<std::uint64_t>::max(), error);
    if (fd < 0) return false;
    HeaderJob job;
    job.file = ::fdopen(fd, "rb");
    if (!job.file) {
        ::close(fd);
        return false;
    }
    return ReadHeader(job, width, height);
}

bool ReadJpegSize(std::string_view bytes, int& width, int& height) {
    if (bytes.empty()) return false;  // which the memory source refuses by jumping
    HeaderJob job;
    job.bytes = bytes;
    return ReadHeader(job, width, height);
}

}  // namespace velorine
