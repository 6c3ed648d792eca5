// The frame of the program's own modal dialogs: a caption and a close button, nothing else (no
// minimise or maximise button, no window menu), as the window manager is told through the
// window's flags. Each also keeps a fixed size, which tells the window managers that draw their
// buttons whatever the flags say (openbox) that the dialog cannot be maximised.
#pragma once

#include <Qt>

namespace velorine {

inline constexpr Qt::WindowFlags kModalFrameFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace velorine
