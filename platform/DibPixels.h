// Reading a packed bitmap's pixels as colours: what every surface needs to put one on a device.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velorine {

class CPalette;

// The size of the picture DecodeDib reads from dib, in pixels: false for anything it cannot
// read (compressed rows, an unsupported depth, a zero or negative width, a height beyond int).
bool DibPictureSize(const std::uint8_t* dib, int& width, int& height);

// dib: the block (info header, then colour table or bit-field masks); bits: its first stored
// row. With DIB_PAL_COLORS each 16-bit colour-table word indexes palette (null: the platform's
// default palette); with DIB_RGB_COLORS the table holds the colours. Handles 1, 2, 4, 8, 16, 24
// and 32 bits per pixel, BI_RGB and BI_BITFIELDS, bottom-up and top-down rows. Writes
// 0xFFRRGGBB colours into rows the caller holds, of DibPictureSize's size: the picture's top
// row at out, each next one stride pixels further. Returns false, writing nothing, for a
// block DibPictureSize refuses.
bool DecodeDib(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
               const CPalette* palette, std::uint32_t* out, std::size_t stride);

// For a picture of 8 bits or fewer per pixel (BI_RGB): the colour DecodeDib gives each index a
// pixel may hold (2^depth of them, black beyond the colour table) into colours, and each
// pixel's index into rows the caller holds, as DecodeDib lays out its colours (stride bytes
// from row to row). Returns false, writing nothing, for any other block.
bool DecodeDibIndices(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                      const CPalette* palette, std::uint32_t (&colours)[256], int& count,
                      std::uint8_t* out, std::size_t stride);

}  // namespace velorine
