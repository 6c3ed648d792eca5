// Where a view shows its cover in each mode: the transform from the drawing at physical size
// (the cover where the display's size puts it, as the pass draws it) to the view's pixels, and
// the size of what there is to scroll. The pass draws the same in every mode; only the painter
// is moved and scaled before it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

#include "app/document/ViewZoom.h"

namespace velorine {

struct CoverViewLayout {
    double scale = 1;      // view pixels per pixel of the drawing at physical size
    QPointF origin;        // where that drawing's top-left corner goes, in the scrolled area
    QSize content;         // the scrolled area: larger than the viewport only when zoomed in
    QRectF cover;          // the cover's rectangle in the scrolled area
    double percent = 100;  // the zoom shown: 100 at physical size

    QPointF ToContent(QPointF drawn) const { return origin + drawn * scale; }
    QPointF ToDrawing(QPointF content) const { return (content - origin) / scale; }
};

// The margin around a fitted or zoomed cover, in view pixels.
inline constexpr int kCoverViewMargin = 12;

// cover: the cover's rectangle in the drawing at physical size, in view pixels; marks: how far
// its fold marks reach above and below it. viewport: the view's visible area.
CoverViewLayout LayoutCoverView(ViewMode mode, int percent, QRectF cover, double marks,
                                QSize viewport);

}  // namespace velorine
