#include "platform/DibPixels.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace {

std::uint32_t Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

std::uint32_t Read32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// One colour channel described by a bit-field mask, widened to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    std::uint8_t operator()(std::uint32_t v) const {
        if (max == 0) return 0;
        return std::uint8_t(((v & mask) >> shift) * 255u / max);
    }
};

}  // namespace

bool DecodeDib(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
               const CPalette* palette, DecodedDib& out) {
    return DecodeDibInto(dib, bits, usage, palette,
                         [&](int width, int height, std::ptrdiff_t& stride) {
                             out.width = width;
                             out.height = height;
                             out.argb.resize(std::size_t(width) * std::size_t(height));
                             stride = width;
                             return out.argb.data();
                         });
}

bool DecodeDibInto(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                   const CPalette* palette, const DibRowsTarget& target) {
    if (!dib || !bits) return false;
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const int depth = h.biBitCount;
    const bool topDown = h.biHeight < 0;
    const long long height = topDown ? -(long long)h.biHeight : h.biHeight;
    if (h.biWidth <= 0 || height <= 0) return false;
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
    const long long stride = ((long long)depth * h.biWidth + 31) / 32 * 4;
    const std::uint8_t* table = dib + h.biSize;

    std::array<std::uint32_t, 256> colours{};
    if (depth <= 8) {
        if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return false;
        unsigned n = h.biClrUsed ? h.biClrUsed : (1u << depth);
        if (n > 256) n = 256;
        const CPalette& pal = palette ? *palette : CPalette::Default();
        for (unsigned i = 0; i < n; ++i) {
            if (usage == DIB_PAL_COLORS) {
                std::uint16_t index;
                std::memcpy(&index, table + 2 * i, 2);
                PALETTEENTRY e;
                if (pal.GetPaletteEntries(index, 1, &e) != 1) pal.GetPaletteEntries(0, 1, &e);
                colours[i] = Opaque(e.peRed, e.peGreen, e.peBlue);
            } else {
                colours[i] = Opaque(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
            }
        }
    } else if (depth != 16 && depth != 24 && depth != 32) {
        return false;
    }

    std::uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    if (depth == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }
    if (h.biCompression == BI_BITFIELDS) {
        if (depth != 16 && depth != 32) return false;
        for (int i = 0; i < 3; ++i) masks[i] = Read32(table + 4 * i);
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    const int w = h.biWidth;
    if (height > 0x7FFFFFFF) return false;
    std::ptrdiff_t outStride = 0;
    std::uint32_t* const first = target(w, int(height), outStride);
    if (!first) return false;
    for (long long y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + (topDown ? y : height - 1 - y) * stride;
        std::uint32_t* dst = first + y * outStride;
        switch (depth) {
            case 1:
            case 2:
            case 4: {
                const int perByte = 8 / depth;
                const unsigned mask = (1u << depth) - 1;
                for (int x = 0; x < w; ++x) {
                    const int shift = 8 - depth * (x % perByte + 1);
                    dst[x] = colours[(row[x / perByte] >> shift) & mask];
                }
                break;
            }
            case 8:
                for (int x = 0; x < w; ++x) dst[x] = colours[row[x]];
                break;
            case 16:
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t v = row[2 * x] | (std::uint32_t(row[2 * x + 1]) << 8);
                    dst[x] = Opaque(red(v), green(v), blue(v));
                }
                break;
            case 24:
                for (int x = 0; x < w; ++x)
                    dst[x] = Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            case 32:
                if (h.biCompression == BI_RGB) {
                    for (int x = 0; x < w; ++x)
                        dst[x] = Opaque(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                } else {
                    for (int x = 0; x < w; ++x) {
                        const std::uint32_t v = Read32(row + 4 * x);
                        dst[x] = Opaque(red(v), green(v), blue(v));
                    }
                }
                break;
        }
    }
    return true;
}
