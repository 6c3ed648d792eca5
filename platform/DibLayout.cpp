#include "platform/DibLayout.h"

namespace velorine {

DibMasks MasksOf(const std::uint8_t* block) {
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    if (h.biCompression == BI_BITFIELDS) {
        const std::uint8_t* m = block + h.biSize;
        return {DibBitField(ReadLE32(m)), DibBitField(ReadLE32(m + 4)),
                DibBitField(ReadLE32(m + 8))};
    }
    if (h.biBitCount == 16) return {DibBitField(0x7C00), DibBitField(0x03E0), DibBitField(0x001F)};
    return {DibBitField(0x00FF0000), DibBitField(0x0000FF00), DibBitField(0x000000FF)};
}

}  // namespace velorine
