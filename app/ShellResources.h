// The shell's pictures from the program's resources. Any that is missing gives a null icon, and
// the shell then shows text where the picture would be.
#pragma once

#include <QIcon>
#include <vector>

namespace velorine {

// Icon 128: the main window and the About box.
QIcon ApplicationIcon();
// Icon 129: the document windows.
QIcon DocumentIcon();
// The 16 x 15 cells of toolbar bitmap 128, left to right: open, print, about. Empty when the
// bitmap is missing or too small for three cells.
std::vector<QIcon> ToolbarIcons();

}  // namespace velorine
