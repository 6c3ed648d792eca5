// Where the main window puts a new document window: as large as its cover wants (a side cut
// short by the area taking the scroll bar the other then needs), within the area, one title bar
// down and right of the window it placed before, and back at the area's corner once that step
// would leave the window less than three quarters of the size it has at the corner.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace velorine {

// The size for wanted within room; bar: a scroll bar's breadth.
QSize FittedWindowSize(QSize wanted, QSize room, int bar);

// The new window's geometry in an area of that size; last: where the previous new window went,
// if any; step: a title bar's height.
QRect CascadePlace(QSize area, QSize wanted, int bar, std::optional<QPoint> last, int step);

}  // namespace velorine
