// The program's name and its pictures from the program's resources. Any picture that is missing
// gives a null icon, and the shell then shows text where the picture would be.
#pragma once

#include <QIcon>
#include <vector>

namespace velorine {

// The application's name: the main window's title, the caption of its message boxes.
inline constexpr const char* kAppTitle = "Velorine";
// The name of the program's launcher (packaging/), without ".desktop": its desktop file name.
inline constexpr const char* kDesktopFileName = "io.github.velorine.Velorine";

// The application icon: the main window and the About box.
QIcon ApplicationIcon();
// The document icon: the document windows.
QIcon DocumentIcon();
// The 16 x 15 cells of the toolbar's picture strip, left to right: one per button in the order
// of the toolbar (new film, open, print, about). Empty when the strip is missing or too small
// for four.
std::vector<QIcon> ToolbarIcons();

}  // namespace velorine
