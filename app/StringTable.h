// The program's string table: command prompts (status-bar line, then tooltip after a newline)
// and the framework's texts that the shell shows.
#pragma once

#include <QString>

namespace velorine {

// The whole prompt of a command, empty when it has none (the "&Couleurs" commands).
QString CommandPrompt(unsigned id);
// Its first line, shown in the status bar while the item or button is under the pointer.
QString StatusPrompt(unsigned id);
// The text after the newline, the toolbar button's tooltip; empty when there is none.
QString ToolTipPrompt(unsigned id);

// The idle text of the status bar's message pane.
inline constexpr const char* kIdleMessage = "Prêt";
// The lock-key panes, shown while their lock is on.
inline constexpr const char* kCapsIndicator = "MAJ";
inline constexpr const char* kNumIndicator = "NUM";
inline constexpr const char* kScrollIndicator = "DEF";
// The application's name and the main window's title.
inline constexpr const char* kAppTitle = "Velorine";

}  // namespace velorine
