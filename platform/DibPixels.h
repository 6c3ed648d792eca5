// Reading a packed bitmap's pixels as colours: what every surface needs to put one on a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class CPalette;

struct DecodedDib {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xFFRRGGBB, top row of the picture first
};

// dib: the block (info header, then colour table or bit-field masks); bits: its first stored
// row. With DIB_PAL_COLORS each 16-bit colour-table word indexes palette (null: the platform's
// default palette); with DIB_RGB_COLORS the table holds the colours. Handles 1, 2, 4, 8, 16, 24
// and 32 bits per pixel, BI_RGB and BI_BITFIELDS, bottom-up and top-down rows. False for
// anything else (compressed rows, a zero or negative width).
bool DecodeDib(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
               const CPalette* palette, DecodedDib& out);

// Where DecodeDibInto writes: given the picture's size, the first pixel of its top row and the
// distance in pixels from one row to the next; null refuses the picture.
using DibRowsTarget = std::function<std::uint32_t*(int width, int height, std::ptrdiff_t& stride)>;
// The same decoding straight into the caller's rows, so a picture is written once, where it
// is kept.
bool DecodeDibInto(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                   const CPalette* palette, const DibRowsTarget& target);
