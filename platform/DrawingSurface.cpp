#include "platform/DrawingSurface.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

int DrawingSurface::DeviceToLogicalHeight(int pixels) const {
    if (mapMode_ != MM_HIMETRIC) return pixels;
    const int dpi = GetDeviceCaps(LOGPIXELSY);
    if (dpi <= 0) return pixels;
    return int(std::lround(double(pixels) * 2540.0 / dpi));
}

LOGFONT DrawingSurface::CreatePointFontIndirect(const LOGFONT& pointFont) const {
    LOGFONT font = pointFont;
    const long long tenths = std::llabs(pointFont.lfHeight);
    const int pixels = int(GetDeviceCaps(LOGPIXELSY) * tenths / 720);
    font.lfHeight = -std::abs(DeviceToLogicalHeight(pixels));
    return font;
}

LOGFONT DrawingSurface::DefaultFont() {
    LOGFONT f;
    f.lfWeight = FW_NORMAL;
    std::strcpy(f.lfFaceName, "System");
    return f;
}
