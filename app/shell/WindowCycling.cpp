#include "app/shell/WindowCycling.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace velorine {

namespace {

void ActivateNeighbour(QMdiArea& area, int step) {
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    const qsizetype count = windows.size();
    const qsizetype current = windows.indexOf(area.currentSubWindow());
    const qsizetype next =
        current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    area.setActiveSubWindow(windows[next]);
}

}  // namespace

QList<QAction*> CreateWindowCycling(QWidget& window, QMdiArea& area) {
    QList<QAction*> actions;
    const struct {
        int step;
        QList<QKeySequence> keys;
    } moves[] = {
        {+1, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)}},
        // Shift+Tab arrives as Backtab.
        {-1,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const auto& move : moves) {
        auto* action = new QAction(&window);
        action->setShortcuts(move.keys);
        QObject::connect(action, &QAction::triggered, &area,
                         [&area, step = move.step] { ActivateNeighbour(area, step); });
        window.addAction(action);
        actions.append(action);
    }
    auto* close = new QAction(&window);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    QObject::connect(close, &QAction::triggered, &area, [&area] {
        if (QMdiSubWindow* active = area.currentSubWindow()) active->close();
    });
    window.addAction(close);
    actions.append(close);
    return actions;
}

}  // namespace velorine
