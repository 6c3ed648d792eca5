#include <array>
#include <cstring>
#include <vector>

#include "image/ImageImpl.h"
#include "platform/DrawingSurface.h"

namespace velorine {

struct CImageImpl::PreparedTransparency {
    std::vector<std::uint8_t> source;  // the image's rows the two below were made from
    int transparent = -1, white = 0, black = 0;
    std::vector<std::uint8_t> mask, picture;
};

CImageImpl::CImageImpl() = default;
CImageImpl::~CImageImpl() = default;

namespace {

bool CanDrawOn(DrawingSurface* dc) { return dc != nullptr && dc->HasOutput(); }

}  // namespace

int CImageImpl::Draw(DrawingSurface* dc, int xDest, int yDest, int width, int height, int xSrc,
                     int startScan) {
    if (imageDIB == nullptr) return 0;
    if (!CanDrawOn(dc)) return 1;
    dc->RealizePalette();
    if (width == -1) width = imageWidth;
    if (height == -1) height = imageHeight;
    dc->SetDIBitsToDevice(xDest, yDest, width, height, xSrc, 0, unsigned(startScan),
                          unsigned(height), imageBits, imageDIB, DIB_PAL_COLORS);
    return 1;
}

int CImageImpl::StretchDraw(DrawingSurface* dc, int xDest, int yDest, int destWidth, int destHeight,
                            int xSrc, int ySrc, int srcWidth, int srcHeight) {
    if (imageDIB == nullptr) return 0;
    if (!CanDrawOn(dc)) return 1;
    if (destWidth == -1) destWidth = imageWidth;
    if (destHeight == -1) destHeight = imageHeight;
    if (srcWidth == -1) srcWidth = imageWidth - xSrc;
    if (srcHeight == -1) srcHeight = imageHeight - ySrc;
    dc->RealizePalette();
    dc->SetStretchBltMode(COLORONCOLOR);

    auto blit = [&](std::uint32_t rop, const std::uint8_t* bits) {
        dc->StretchDIBits(xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight,
                          bits, imageDIB, DIB_PAL_COLORS, rop);
    };
    // Without a palette there are no black and white indices to build a mask from.
    if (transparentIndex == -1 || !imagePalette) {
        blit(SRCCOPY, imageBits);
        return 1;
    }
    DrawTransparent(blit);
    return 1;
}

void CImageImpl::DrawTransparent(
    const std::function<void(std::uint32_t, const std::uint8_t*)>& blit) {
    const int black = NearestPaletteIndex(imagePalette.get(), 0, 0, 0);
    const int white = NearestPaletteIndex(imagePalette.get(), 255, 255, 255);
    const int width = imageWidth, height = imageHeight;

    if (imageDepth == 8 && imageStride >= width) {
        // The two passes' rows are built beside the image and handed to the blits, so the
        // image's own rows are never touched: the mask turns the transparent index white and
        // every other pixel black, the picture turns the transparent index black. Row padding
        // is kept as the passes would leave it.
        const std::size_t area = std::size_t(imageStride) * std::size_t(height);
        PreparedTransparency* p = prepared_.get();
        if (!p || p->transparent != transparentIndex || p->white != white || p->black != black ||
            p->source.size() != area || std::memcmp(p->source.data(), imageBits, area) != 0) {
            prepared_ = std::make_unique<PreparedTransparency>();
            p = prepared_.get();
            p->source.assign(imageBits, imageBits + area);
            p->transparent = transparentIndex;
            p->white = white;
            p->black = black;
            const std::uint8_t t = std::uint8_t(transparentIndex), w = std::uint8_t(white),
                               b = std::uint8_t(black);
            const bool inRange = transparentIndex >= 0 && transparentIndex <= 255;
            p->mask.assign(imageBits, imageBits + area);
            p->picture.assign(imageBits, imageBits + area);
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* from = imageBits + std::size_t(y) * imageStride;
                std::uint8_t* mask = p->mask.data() + std::size_t(y) * imageStride;
                std::uint8_t* picture = p->picture.data() + std::size_t(y) * imageStride;
                for (int x = 0; x < width; ++x) {
                    const bool clear = inRange && from[x] == t;
                    mask[x] = clear ? w : b;
                    picture[x] = clear ? b : from[x];
                }
            }
        }
        blit(SRCAND, p->mask.data());
        blit(SRCPAINT, p->picture.data());
        return;
    }

    std::vector<std::uint8_t> scratch(std::size_t(width) * std::size_t(height));
    auto at = [&](int x, int y) -> std::uint8_t& { return scratch[std::size_t(y) * width + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            at(x, y) = std::uint8_t(GetPixelIndex(x, y));
            SetPixelIndex(x, y, GetPixelIndex(x, y) == transparentIndex ? white : black);
        }
    blit(SRCAND, imageBits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            SetPixelIndex(x, y, at(x, y));
            if (GetPixelIndex(x, y) == transparentIndex) SetPixelIndex(x, y, black);
        }
    blit(SRCPAINT, imageBits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixelIndex(x, y, at(x, y));
}

}  // namespace velorine
