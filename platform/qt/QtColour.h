// A platform colour (0x00BBGGRR) as Qt's.
#pragma once

#include <QColor>

#include "platform/Gdi.h"

namespace velorine {

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace velorine
