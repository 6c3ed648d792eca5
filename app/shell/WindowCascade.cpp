#include "app/shell/WindowCascade.h"

namespace velorine {

QSize FittedWindowSize(QSize wanted, QSize room, int bar) {
    QSize size = wanted;
    if (size.height() > room.height()) size.rwidth() += bar;
    if (size.width() > room.width()) size.rheight() += bar;
    return size.boundedTo(room);
}

QRect CascadePlace(QSize area, QSize wanted, int bar, std::optional<QPoint> last, int step) {
    const auto roomAt = [area](QPoint at) {
        return QSize(area.width() - at.x(), area.height() - at.y());
    };
    const QSize whole = FittedWindowSize(wanted, area, bar);
    QPoint at = last ? *last + QPoint(step, step) : QPoint();
    const QSize room = roomAt(at);
    if (room.width() < whole.width() * 3 / 4 || room.height() < whole.height() * 3 / 4)
        at = QPoint();
    return QRect(at, FittedWindowSize(wanted, roomAt(at), bar));
}

}  // namespace velorine
