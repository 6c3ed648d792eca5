#include "image/GifRowSink.h"

#include <cstring>

namespace velorine {

namespace {
constexpr int kPasses = 4;
}

GifRowSink::GifRowSink(CImageImpl& image, bool interlaced)
    : image_(image), interlaced_(interlaced), row_(image.imageHeight - 1) {}

int GifRowSink::PutLine(const std::uint8_t* pixels, int count) {
    const int height = image_.imageHeight;
    if (!interlaced_) {
        if (row_ < 0 || row_ >= height) return -1;
        Store(row_, pixels, count);
        --row_;
        return 0;
    }
    if (height <= 0 || pass_ >= kPasses) return -1;
    Store(height - 1 - pictureRow_, pixels, count);
    pictureRow_ += step_;
    // Past the bottom: the next pass starts at half the step of this one (8, 4, 2, 1). A pass
    // without a row inside the picture is skipped.
    while (pictureRow_ >= height && pass_ < kPasses) {
        if (pass_ > 0) step_ /= 2;
        pictureRow_ = step_ / 2;
        ++pass_;
    }
    return 0;
}

void GifRowSink::Store(int memoryRow, const std::uint8_t* pixels, int count) {
    if (count > image_.imageWidth) count = image_.imageWidth;
    std::memcpy(image_.imageBits + std::size_t(memoryRow) * std::size_t(image_.imageStride), pixels,
                std::size_t(count));
}

}  // namespace velorine
