// The font description of the cover's texts: bold "Times New Roman" at a height.
#pragma once

#include <cstring>

#include "platform/Gdi.h"

namespace velorine {

inline LOGFONT BoldTimes(int height) {
    LOGFONT lf;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    return lf;
}

}  // namespace velorine
