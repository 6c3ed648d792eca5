#include "platform/DibPixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/DibLayout.h"
#include "platform/Palette.h"

namespace velorine {

namespace {

std::uint32_t Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

// The colour of each entry of a colour table of up to 256 entries; 0 beyond the table.
void TableColours(const std::uint8_t* dib, unsigned usage, const CPalette* palette,
                  std::array<std::uint32_t, 256>& colours) {
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const std::uint8_t* table = dib + h.biSize;
    const unsigned n = unsigned(std::min<std::uint64_t>(DibColourEntries(h), 256));
    const CPalette& pal = palette ? *palette : CPalette::Default();
    for (unsigned i = 0; i < n; ++i) {
        if (usage == DIB_PAL_COLORS) {
            const std::uint16_t index = ReadLE16(table + 2 * i);
            PALETTEENTRY e;
            if (pal.GetPaletteEntries(index, 1, &e) != 1) pal.GetPaletteEntries(0, 1, &e);
            colours[i] = Opaque(e.peRed, e.peGreen, e.peBlue);
        } else {
            colours[i] = Opaque(table[4 * i + 2], table[4 * i + 1], table[4 * i]);
        }
    }
}

}  // namespace

bool DibPictureSize(const std::uint8_t* dib, int& width, int& height) {
    if (!dib) return false;
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const long long rows = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
    if (h.biWidth <= 0 || rows <= 0 || rows > std::numeric_limits<int>::max()) return false;
    const int depth = h.biBitCount;
    if (h.biCompression == BI_BITFIELDS) {
        if (depth != 16 && depth != 32) return false;
    } else if (h.biCompression != BI_RGB) {
        return false;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16 && depth != 24 &&
        depth != 32)
        return false;
    width = h.biWidth;
    height = int(rows);
    return true;
}

bool DecodeDib(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
               const CPalette* palette, std::uint32_t* out, std::size_t outStride) {
    int w = 0, height = 0;
    if (!bits || !out || !DibPictureSize(dib, w, height)) return false;
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const int depth = h.biBitCount;
    const bool topDown = h.biHeight < 0;
    const long long stride = DibRowBytes(depth, w);

    std::array<std::uint32_t, 256> colours{};
    if (depth <= 8) TableColours(dib, usage, palette, colours);

    const DibMasks masks = MasksOf(dib);

    for (long long y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + (topDown ? y : height - 1 - y) * stride;
        std::uint32_t* dst = out + std::size_t(y) * outStride;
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
                    const std::uint32_t v = ReadLE16(row + 2 * x);
                    dst[x] =
                        Opaque(masks.red.ToByte(v), masks.green.ToByte(v), masks.blue.ToByte(v));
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
                        const std::uint32_t v = ReadLE32(row + 4 * x);
                        dst[x] = Opaque(masks.red.ToByte(v), masks.green.ToByte(v),
                                        masks.blue.ToByte(v));
                    }
                }
                break;
        }
    }
    return true;
}

bool DecodeDibIndices(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                      const CPalette* palette, std::uint32_t (&colours)[256], int& count,
                      std::uint8_t* out, std::size_t outStride) {
    int w = 0, height = 0;
    if (!bits || !out || !DibPictureSize(dib, w, height)) return false;
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const int depth = h.biBitCount;
    if (depth > 8 || h.biCompression != BI_RGB) return false;
    std::array<std::uint32_t, 256> table{};
    TableColours(dib, usage, palette, table);
    count = 1 << depth;
    // A pixel beyond the table is black, as DecodeDib's colour 0 shows in an opaque picture.
    for (int i = 0; i < count; ++i) colours[i] = table[std::size_t(i)] | 0xFF000000u;
    const bool topDown = h.biHeight < 0;
    const long long stride = DibRowBytes(depth, w);
    for (long long y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + (topDown ? y : height - 1 - y) * stride;
        std::uint8_t* dst = out + std::size_t(y) * outStride;
        if (depth == 8) {
            std::memcpy(dst, row, std::size_t(w));
            continue;
        }
        const int perByte = 8 / depth;
        const unsigned mask = (1u << depth) - 1;
        for (int x = 0; x < w; ++x)
            dst[x] = std::uint8_t((row[x / perByte] >> (8 - depth * (x % perByte + 1))) & mask);
    }
    return true;
}

}  // namespace velorine
