#include "platform/DrawingSurface.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velorine {

namespace {

int PixelsToLogical(int mapMode, int pixels, int dpi) {
    if (mapMode != MM_HIMETRIC || dpi <= 0) return pixels;
    return int(std::lround(double(pixels) * 2540.0 / dpi));
}

}  // namespace

int DrawingSurface::DeviceToLogicalHeight(int pixels) const {
    return PixelsToLogical(mapMode_, pixels, GetDeviceCaps(LOGPIXELSY));
}

LOGFONT DrawingSurface::CreatePointFontIndirect(const LOGFONT& pointFont) const {
    LOGFONT font = pointFont;
    const long long tenths = std::llabs(pointFont.lfHeight);
    const int dpi = PointFontDpi();
    const int pixels = int(dpi * tenths / 720);
    font.lfHeight = -std::abs(PixelsToLogical(mapMode_, pixels, dpi));
    return font;
}

int DrawingSurface::PointFontDpi() const { return GetDeviceCaps(LOGPIXELSY); }

LOGFONT DrawingSurface::DefaultFont() {
    LOGFONT f;
    f.lfWeight = FW_NORMAL;
    std::strcpy(f.lfFaceName, "System");
    return f;
}

}  // namespace velorine
