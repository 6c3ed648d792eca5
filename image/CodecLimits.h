// Size checks shared by the PNG and JPEG codecs, all in 64 bits so that no file can make them
// wrap.
#pragma once

#include <cstdint>

#include "image/ImageImpl.h"

// Bytes of one packed row of the given width and depth, rounded up to whole bytes.
inline std::int64_t PackedRowBytes(std::int64_t width, int depth) {
    return (width * depth + 7) / 8;
}

// Whether a picture read from a file may become a buffer: a positive size within
// kMaxImagePixels whose padded row still fits the buffer's 32-bit stride.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height, int depth);

// Whether the image's fields describe rows that lie inside its own block, so that a writer can
// walk every row without leaving it. False for an image without block.
bool RowsInsideBlock(const CImageImpl& image);
