#include "app/shell/WindowTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace velorine {

void TileHorizontally(QMdiArea& area) {
    QList<QMdiSubWindow*> tiled;
    int iconRow = 0;
    // Topmost first: the active window is the last of the stacking order.
    const QList<QMdiSubWindow*> stacked = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        QMdiSubWindow* window = *it;
        if (window->isMinimized()) {
            iconRow = std::max(iconRow, window->height());
            continue;
        }
        tiled.append(window);
    }
    if (tiled.isEmpty()) return;
    const QSize size = area.viewport()->size();
    const int height = std::max(size.height() - iconRow, 0);
    const int count = int(tiled.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = tiled[i];
        // A maximised window would keep the whole area.
        if (window->isMaximized()) window->showNormal();
        const int top = height * i / count, bottom = height * (i + 1) / count;
        window->setGeometry(0, top, size.width(), bottom - top);
    }
}

}  // namespace velorine
