// Whole rows of an image as red, green, blue bytes: the colours GetPixelRGB gives one pixel at a
// time, found for a row at once (the colour table looked up once per image, not per pixel).
#pragma once

#include <cstdint>
#include <vector>

#include "image/ImageImpl.h"

namespace velorine {

// Packed indices of 1, 2, 4 or 8 bits (leftmost pixel in the high bits) through a table of
// 256 colours, three bytes each.
void PaletteRowToRgb(const std::uint8_t* row, int width, int depth,
                     const std::uint8_t (*colours)[3], std::uint8_t* out);
// Blue, green, red pixels of three bytes to red, green, blue.
void BgrRowToRgb(const std::uint8_t* row, int width, std::uint8_t* out);

class RgbRowReader {
public:
    explicit RgbRowReader(CImageImpl& image);

    // Row y of the image (counted as GetPixelRGB counts it) into out, 3 bytes a pixel. Returns
    // -1 when every pixel has a colour, otherwise the first x that has none (GetPixelRGB
    // returns 0 there); out is then incomplete.
    int Read(int y, std::uint8_t* out) const;

private:
    enum class Kind { PerPixel, Indexed, Bgr, Bgrx, Fields16, Fields32 };
    CImageImpl& image_;
    Kind kind_ = Kind::PerPixel;
    std::uint8_t colours_[256][3] = {};
    int colourCount_ = 0;  // indices below it have a colour
    std::uint32_t masks_[3] = {};
};

}  // namespace velorine
