#include "image/ImageRows.h"

#include <algorithm>
#include <cstring>

namespace velorine {

namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// One colour component of a bit-field pixel, scaled to 0-255 by the field's width, as
// GetPixelRGB scales it.
struct Field {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t max = 0;
    explicit Field(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        while (((m >> shift) & 1) == 0) ++shift;
        max = m >> shift;
    }
    std::uint8_t operator()(std::uint32_t pixel) const {
        if (mask == 0) return 0;
        return std::uint8_t(std::uint64_t((pixel & mask) >> shift) * 255 / max);
    }
};

}  // namespace

void PaletteRowToRgb(const std::uint8_t* row, int width, int depth,
                     const std::uint8_t (*colours)[3], std::uint8_t* out) {
    if (depth == 8) {
        for (int x = 0; x < width; ++x, out += 3) std::memcpy(out, colours[row[x]], 3);
        return;
    }
    const unsigned mask = (1u << depth) - 1;
    for (int x = 0, bit = 0; x < width; ++x, bit += depth, out += 3)
        std::memcpy(out, colours[(row[bit >> 3] >> (8 - depth - (bit & 7))) & mask], 3);
}

void BgrRowToRgb(const std::uint8_t* row, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x, row += 3, out += 3) {
        out[0] = row[2];
        out[1] = row[1];
        out[2] = row[0];
    }
}

RgbRowReader::RgbRowReader(CImageImpl& image) : image_(image) {
    if (!image.imageBits || !image.imageDIB || image.imageWidth <= 0) return;
    const BITMAPINFOHEADER h = ReadInfoHeader(image.imageDIB);
    const int depth = image.imageDepth;
    const std::uint8_t* masks = image.imageDIB + 40;
    switch (depth) {
        case 1:
        case 2:
        case 4:
        case 8: {
            kind_ = Kind::Indexed;
            const int indices = 1 << depth;
            if (image.imagePalette) {
                colourCount_ =
                    std::min(indices, std::min(256, image.imagePalette->GetEntryCount()));
                for (int i = 0; i < colourCount_; ++i)
                    GetPaletteRGB(image.imagePalette.get(), i, colours_[i][0], colours_[i][1],
                                  colours_[i][2]);
            } else if (h.biCompression != BI_BITFIELDS) {
                // The colour table in colour form: blue, green, red, 0.
                std::int64_t entries = h.biClrUsed;
                if (entries == 0) entries = std::int64_t(1) << depth;
                colourCount_ = int(std::min<std::int64_t>(entries, indices));
                const std::uint8_t* table = image.imageDIB + h.biSize;
                for (int i = 0; i < colourCount_; ++i) {
                    colours_[i][0] = table[4 * i + 2];
                    colours_[i][1] = table[4 * i + 1];
                    colours_[i][2] = table[4 * i];
                }
            }
            break;
        }
        case 16:
            kind_ = Kind::Fields16;
            if (h.biCompression == BI_BITFIELDS) {
                for (int i = 0; i < 3; ++i) masks_[i] = ReadU32(masks + 4 * i);
            } else {
                masks_[0] = 0x7C00;
                masks_[1] = 0x03E0;
                masks_[2] = 0x001F;
            }
            break;
        case 24:
            kind_ = Kind::Bgr;
            break;
        case 32:
            if (h.biCompression == BI_BITFIELDS) {
                kind_ = Kind::Fields32;
                for (int i = 0; i < 3; ++i) masks_[i] = ReadU32(masks + 4 * i);
            } else {
                kind_ = Kind::Bgrx;
            }
            break;
        default:
            break;  // any other depth: pixel by pixel
    }
}

int RgbRowReader::Read(int y, std::uint8_t* out) const {
    const int width = image_.imageWidth;
    if (y < 0 || y >= image_.imageHeight) return 0;
    const std::uint8_t* row = image_.imageBits + std::int64_t(y) * image_.imageStride;
    switch (kind_) {
        case Kind::PerPixel:
            for (int x = 0; x < width; ++x, out += 3)
                if (!image_.GetPixelRGB(x, y, out[0], out[1], out[2])) return x;
            return -1;
        case Kind::Indexed: {
            const int depth = image_.imageDepth;
            PaletteRowToRgb(row, width, depth, colours_, out);
            if (colourCount_ < (1 << depth)) {
                // Some indices have no colour: the first pixel that uses one, if any.
                if (depth == 8) {
                    int highest = 0;
                    for (int x = 0; x < width; ++x) highest = std::max<int>(highest, row[x]);
                    if (highest < colourCount_) return -1;
                }
                const unsigned mask = (1u << depth) - 1;
                for (int x = 0, bit = 0; x < width; ++x, bit += depth)
                    if (int((row[bit >> 3] >> (8 - depth - (bit & 7))) & mask) >= colourCount_)
                        return x;
            }
            return -1;
        }
        case Kind::Bgr:
            BgrRowToRgb(row, width, out);
            return -1;
        case Kind::Bgrx:
            for (int x = 0; x < width; ++x, row += 4, out += 3) {
                out[0] = row[2];
                out[1] = row[1];
                out[2] = row[0];
            }
            return -1;
        case Kind::Fields16:
        case Kind::Fields32: {
            const Field red(masks_[0]), green(masks_[1]), blue(masks_[2]);
            const bool wide = kind_ == Kind::Fields32;
            for (int x = 0; x < width; ++x, out += 3) {
                const std::uint32_t v =
                    wide ? ReadU32(row + 4 * x)
                         : std::uint32_t(row[2 * x]) | std::uint32_t(row[2 * x + 1]) << 8;
                out[0] = red(v);
                out[1] = green(v);
                out[2] = blue(v);
            }
            return -1;
        }
    }
    return -1;
}

}  // namespace velorine
