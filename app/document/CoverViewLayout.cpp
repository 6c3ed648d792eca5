#include "app/document/CoverViewLayout.h"

#include <algorithm>
#include <cmath>

namespace velorine {

namespace {

// Centred in the viewport along one side when it fits, else after the margin (scrolled).
double Place(double shown, int viewport) {
    const double whole = shown + 2 * kCoverViewMargin;
    return whole <= viewport ? (viewport - shown) / 2 : kCoverViewMargin;
}

}  // namespace

CoverViewLayout LayoutCoverView(ViewMode mode, int percent, QRectF cover, double marks,
                                QSize viewport) {
    CoverViewLayout layout;
    layout.content = viewport;
    // What is shown whole: the cover and the ends of its fold marks.
    const QRectF shown = cover.adjusted(0, -marks, 0, marks);
    if (mode == ViewMode::Fit && shown.width() > 0 && shown.height() > 0) {
        const double room = std::max(1, viewport.width() - 2 * kCoverViewMargin);
        const double height = std::max(1, viewport.height() - 2 * kCoverViewMargin);
        layout.scale = std::min(room / shown.width(), height / shown.height());
        layout.origin = QPointF(viewport.width() / 2.0, viewport.height() / 2.0) -
                        shown.center() * layout.scale;
    } else if (mode == ViewMode::Zoom) {
        layout.scale = percent / 100.0;
        const QSizeF size = shown.size() * layout.scale;
        layout.origin = QPointF(Place(size.width(), viewport.width()),
                                Place(size.height(), viewport.height())) -
                        shown.topLeft() * layout.scale;
        layout.content = QSize(int(std::ceil(size.width())) + 2 * kCoverViewMargin,
                               int(std::ceil(size.height())) + 2 * kCoverViewMargin)
                             .expandedTo(viewport);
    }
    layout.percent = layout.scale * 100;
    layout.cover = QRectF(layout.ToContent(cover.topLeft()), cover.size() * layout.scale);
    return layout;
}

}  // namespace velorine
