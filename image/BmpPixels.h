// The pixel half of the BMP reader: turns the stored rows (bottom-up or top-down, plain or
// run-length encoded) into the buffer's own layout.
#pragma once

#include "image/ImageImpl.h"
#include "platform/ByteInput.h"

namespace velorine {

// From a block made by ReadDIBHeaders and the reader at the pixel data, the finished block:
// the same header, masks and colour table, then |biHeight| bottom-up rows with biHeight
// positive, RLE expanded into plain 4- or 8-bit rows (biCompression BI_RGB) and biSizeImage the
// size of those rows. Rows the input stops short of, and pixels an RLE stream skips, stay 0.
// Empty when the block cannot be allocated.
DibBlock DecodeDIBPixels(const DibBlock& headers, ByteInput& in);

}  // namespace velorine
