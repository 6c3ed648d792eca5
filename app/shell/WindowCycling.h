// Keys that move between the document windows and close them, beyond the menus: Ctrl+Tab and
// Ctrl+F6 activate the next window, Ctrl+Shift+Tab and Ctrl+Shift+F6 the previous one, in the
// order of the "Fe&nêtre" menu's list and round from the last to the first; Ctrl+F4 closes the
// active window (its film with it when it is the film's last, asking first when it is modified).
// They carry several shortcuts or no menu item, so they are not rows of the command table.
#pragma once

#include <QList>

class QAction;
class QMdiArea;
class QWidget;

namespace velorine {

// The three actions (next, previous, close), made on window and working while it is active.
QList<QAction*> CreateWindowCycling(QWidget& window, QMdiArea& area);

}  // namespace velorine
