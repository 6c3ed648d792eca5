// Keys that move between the document windows, beyond the menus: Ctrl+Tab and Ctrl+F6 activate
// the next window, Ctrl+Shift+Tab and Ctrl+Shift+F6 the previous one, in the order of the
// "Fe&nêtre" menu's list and round from the last to the first. They carry two shortcuts each
// and no menu item, so they are not rows of the command table.
#pragma once

#include <QList>

class QAction;
class QMdiArea;
class QWidget;

namespace velorine {

// The two actions (next, previous), made on window and working while it is active.
QList<QAction*> CreateWindowCycling(QWidget& window, QMdiArea& area);

}  // namespace velorine
