// The layout rules of a packed bitmap block (info header, colour table or bit-field masks, then
// the rows), stated once for the image layer and every surface that draws a block.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/Gdi.h"

namespace velorine {

constexpr std::uint32_t kDibInfoHeaderSize = 40;
// Three 32-bit masks (red, green, blue) stand where the colour table would be.
constexpr std::uint32_t kDibMaskBytes = 12;

// Bytes per stored row: the pixels' bits padded to whole 32-bit words. In 64 bits, so that no
// size read from a file can make it wrap.
constexpr std::int64_t DibRowBytes(std::int64_t depth, std::int64_t width) {
    return (depth * width + 31) / 32 * 4;
}

// Entries of the colour table the header describes: biClrUsed, or when that is 0 every index a
// pixel of 8 bits or fewer can hold (none for deeper pixels).
constexpr std::uint64_t DibColourEntries(const BITMAPINFOHEADER& h) {
    if (h.biClrUsed != 0) return h.biClrUsed;
    return h.biBitCount <= 8 ? std::uint64_t(1) << h.biBitCount : 0;
}

// Bytes between the info header and the first row inside a block: the masks of a bit-field
// block, else biClrUsed four-byte entries (a block always states its table's size).
constexpr std::uint64_t DibTableBytes(const BITMAPINFOHEADER& h) {
    return h.biCompression == BI_BITFIELDS ? kDibMaskBytes : std::uint64_t(h.biClrUsed) * 4;
}

// One colour channel of a bit-field pixel: the mask's bits scaled to and from 0..255.
class DibBitField {
public:
    explicit constexpr DibBitField(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask ? mask >> shift_ : 0) {}

    constexpr std::uint8_t ToByte(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        return std::uint8_t(std::uint64_t((pixel & mask_) >> shift_) * 255 / max_);
    }
    // The nearest value the field can hold, in its place.
    constexpr std::uint32_t FromByte(std::uint8_t value) const {
        if (max_ == 0) return 0;
        return std::uint32_t((std::uint64_t(value) * max_ + 127) / 255 << shift_) & mask_;
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t max_;
};

// The masks of a block: its own when it is a bit-field block, else the fixed ones of its depth
// (5-5-5 for 16 bits, 8-8-8 for 32).
struct DibMasks {
    DibBitField red, green, blue;
};
DibMasks MasksOf(const std::uint8_t* block);

}  // namespace velorine
