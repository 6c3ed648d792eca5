// The program's name and its pictures from the program's resources. Any picture that is missing
// gives a null icon, and the shell then shows text where the picture would be.
#pragma once

#include <QIcon>

namespace velorine {

// The application's name: the main window's title, the caption of its message boxes.
inline constexpr const char* kAppTitle = "Velorine";
// The name of the program's launcher (packaging/), without ".desktop": its desktop file name.
inline constexpr const char* kDesktopFileName = "io.github.velorine.Velorine";

// The application icon: the main window and the About box.
QIcon ApplicationIcon();
// The document icon: the document windows.
QIcon DocumentIcon();
// The size of a toolbar button's picture, in device-independent pixels.
inline constexpr int kToolbarIconWidth = 16, kToolbarIconHeight = 15;
// A toolbar button's picture, resources/toolbar/NAME.svg, drawn at whatever scale the screen
// has: a null icon when there is none.
QIcon ToolbarIcon(const char* name);

}  // namespace velorine
