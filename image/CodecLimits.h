// The size checks of the image layer, all in 64 bits so that no file can make them wrap.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FailureReason.h"

namespace velorine {

class CImageImpl;

// The one limit on the size of any image the layer makes or reads: width x height in pixels.
// Every reader refuses a picture above it before allocating anything.
constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 27;

// Bytes of one packed row of the given width and depth, rounded up to whole bytes.
inline std::int64_t PackedRowBytes(std::int64_t width, int depth) {
    return (width * depth + 7) / 8;
}

// Why a picture of this size and depth cannot become a buffer (not a positive size, a depth
// outside 1 to 32, more than kMaxImagePixels pixels); empty when it can.
FailureReason PictureSizeFailure(std::int64_t width, std::int64_t height, int depth);
// The same in English.
std::string PictureSizeProblem(std::int64_t width, std::int64_t height, int depth);

// Whether the image's fields describe rows that lie inside its own block, so that a writer can
// walk every row without leaving it. False for an image without block.
bool RowsInsideBlock(const CImageImpl& image);

}  // namespace velorine
