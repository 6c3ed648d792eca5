// Where a view shows its cover in each mode, in device-independent terms: how many view pixels a
// millimetre of the cover spans, where the cover's top-left corner lies in the scrolled area, and
// the size of what there is to scroll. At its physical size or zoomed, a cover that fits its
// window is centred in it, and one that does not is scrolled, a margin around it; fitted, it is
// scaled whole into the window. The pass draws the same in every mode, at the resolution shown.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include "app/document/ViewZoom.h"

namespace velorine {

// What a view shows whole, in millimetres: the cover, and how far its fold marks reach above and
// below it.
struct ShownCover {
    double width = 0, height = 0, marks = 0;
};
// The cover's, as the pass draws it.
ShownCover CoverShown();

struct CoverViewLayout {
    double pixelsPerMm = 1;  // view pixels per millimetre of the cover
    QPointF origin;          // the cover's top-left corner in the scrolled area
    QSize content;           // the scrolled area: larger than the viewport when the cover is
    QRectF cover;            // the cover's rectangle in the scrolled area
    double percent = 100;    // the zoom shown: 100 at physical size

    // Between millimetres from the cover's top-left corner (y down) and the scrolled area.
    QPointF ToContent(QPointF mm) const { return origin + mm * pixelsPerMm; }
    QPointF ToCover(QPointF content) const { return (content - origin) / pixelsPerMm; }
};

// The margin around a cover that is scrolled or fitted, in view pixels.
inline constexpr int kCoverViewMargin = 12;

// physicalPixelsPerMm: view pixels per millimetre at the physical size; viewport: the view's
// visible area.
CoverViewLayout LayoutCoverView(ViewMode mode, int percent, const ShownCover& shown,
                                double physicalPixelsPerMm, QSize viewport);

}  // namespace velorine
