// The header half of the BMP reader: the optional file header, the info header in each of its
// forms (OS/2 core and 2.x, Windows 40-byte and longer), the bit-field masks and the colour table.
#pragma once

#include "image/ImageImpl.h"
#include "platform/ByteInput.h"
#include "platform/DibLayout.h"

namespace velorine {

// Reads everything in front of the pixel data and returns it as a block with a 40-byte header
// (biSize 40, OS/2 forms widened), the three masks when biCompression is BI_BITFIELDS (the
// alpha-bit-field form becomes BI_BITFIELDS) and biClrUsed colour entries of four bytes. biHeight
// and biCompression stay as the file has them (negative height: top-down; RLE stays RLE), and
// biSizeImage is computed when the file gives 0. Only the colours that pixels can reach are
// kept: up to 2^biBitCount for indexed images, up to 256 for 24/32-bit images, none for 16-bit
// and bit-field images. The input is left at the pixel data. Empty on a short input or on a
// picture that cannot be shown (bad sizes, depths or compressions; too many pixels), with the
// reason in *reason when it is given.
DibBlock ReadDIBHeaders(ByteInput& in, FailureReason* reason = nullptr);

}  // namespace velorine
