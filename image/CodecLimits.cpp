#include "image/CodecLimits.h"

#include "image/ImageImpl.h"

namespace velorine {

FailureReason PictureSizeFailure(std::int64_t width, std::int64_t height, int depth) {
    if (depth <= 0 || depth > 32) return UnsupportedDepthFailure(depth);
    if (width <= 0 || height <= 0) return BadSizeFailure(width, height);
    if (width > kMaxImagePixels || height > kMaxImagePixels || width * height > kMaxImagePixels)
        return PixelLimitFailure(width, height, kMaxImagePixels);
    return {};
}

std::string PictureSizeProblem(std::int64_t width, std::int64_t height, int depth) {
    return EnglishText(PictureSizeFailure(width, height, depth));
}

bool RowsInsideBlock(const CImageImpl& image) {
    if (!image.imageBits || !image.imageDIB) return false;
    if (image.imageWidth <= 0 || image.imageHeight <= 0 || image.imageDepth <= 0) return false;
    const std::int64_t rowBytes = PackedRowBytes(image.imageWidth, image.imageDepth);
    if (image.imageStride < rowBytes) return false;
    const std::int64_t offset = image.imageBits - image.imageDIB;
    const std::int64_t size = std::int64_t(image.GetDIBSize());
    return offset >= 0 &&
           offset + std::int64_t(image.imageStride) * (image.imageHeight - 1) + rowBytes <= size;
}

}  // namespace velorine
