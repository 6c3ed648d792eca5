#include "app/dialogs/DialogUnits.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace velorine {

int DialogDpi(const QWidget& dialog) { return std::max(96, dialog.logicalDpiY()); }

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, int dpi) {
    dpi = std::max(dpi, 96);
    // 6 * dpi / 96 pixels per four horizontal units, 13 * dpi / 96 per eight vertical ones.
    const auto h = [dpi](int v) { return int(std::int64_t(v) * 6 * dpi / (4 * 96)); };
    const auto v = [dpi](int u) { return int(std::int64_t(u) * 13 * dpi / (8 * 96)); };
    return QRect(h(x), v(y), h(cx), v(cy));
}

}  // namespace velorine
