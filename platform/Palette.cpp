#include "platform/Palette.h"

#include <algorithm>
#include <limits>

namespace velorine {

bool CPalette::CreatePalette(const PALETTEENTRY* entries, int count) {
    if (created_ || count < 1 || count > 65535 || entries == nullptr) return false;
    entries_.assign(entries, entries + count);
    created_ = true;
    return true;
}

unsigned CPalette::GetPaletteEntries(unsigned start, unsigned count, PALETTEENTRY* out) const {
    if (start >= entries_.size() || out == nullptr) return 0;
    const unsigned n = std::min<unsigned>(count, unsigned(entries_.size()) - start);
    std::copy_n(entries_.begin() + start, n, out);
    return n;
}

unsigned CPalette::GetNearestPaletteIndex(COLORREF color) const {
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    unsigned best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (unsigned i = 0; i < entries_.size(); ++i) {
        const PALETTEENTRY& e = entries_[i];
        const long dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

const CPalette& CPalette::Default() {
    static const CPalette stock = [] {
        static const PALETTEENTRY colours[20] = {
            {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
            {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
            {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
            {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
            {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
        };
        CPalette p;
        p.CreatePalette(colours, 20);
        return p;
    }();
    return stock;
}

}  // namespace velorine
