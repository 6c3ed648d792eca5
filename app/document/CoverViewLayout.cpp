#include "app/document/CoverViewLayout.h"

#include <algorithm>
#include <cmath>

#include "cover/CoverGeometry.h"

namespace velorine {

namespace {

// How far the fold marks reach past the cover's top and bottom edges, in millimetres.
constexpr double kFoldMarkEndsMm = 1.5;

// Centred in the viewport along one side when it fits with its margins, else after the margin
// (scrolled).
double Place(double shown, int viewport) {
    const double whole = shown + 2 * kCoverViewMargin;
    return whole <= viewport ? (viewport - shown) / 2 : kCoverViewMargin;
}

}  // namespace

ShownCover CoverShown() { return {kCoverWidth / 100.0, kCoverHeight / 100.0, kFoldMarkEndsMm}; }

CoverViewLayout LayoutCoverView(ViewMode mode, int percent, const ShownCover& shown,
                                double physicalPixelsPerMm, QSize viewport) {
    CoverViewLayout layout;
    layout.content = viewport;
    // The cover and the ends of its fold marks, in millimetres.
    const QSizeF whole(shown.width, shown.height + 2 * shown.marks);
    if (mode == ViewMode::Fit && whole.width() > 0 && whole.height() > 0) {
        const double room = std::max(1, viewport.width() - 2 * kCoverViewMargin);
        const double height = std::max(1, viewport.height() - 2 * kCoverViewMargin);
        layout.pixelsPerMm = std::min(room / whole.width(), height / whole.height());
        layout.origin = QPointF(viewport.width() - shown.width * layout.pixelsPerMm,
                                viewport.height() - shown.height * layout.pixelsPerMm) /
                        2;
    } else {
        layout.pixelsPerMm = physicalPixelsPerMm * (mode == ViewMode::Zoom ? percent / 100.0 : 1.0);
        const QSizeF size = whole * layout.pixelsPerMm;
        layout.origin =
            QPointF(Place(size.width(), viewport.width()),
                    Place(size.height(), viewport.height()) + shown.marks * layout.pixelsPerMm);
        layout.content = QSize(int(std::ceil(size.width())) + 2 * kCoverViewMargin,
                               int(std::ceil(size.height())) + 2 * kCoverViewMargin)
                             .expandedTo(viewport);
    }
    layout.percent = physicalPixelsPerMm > 0 ? 100 * layout.pixelsPerMm / physicalPixelsPerMm : 100;
    layout.cover = QRectF(layout.origin, QSizeF(shown.width, shown.height) * layout.pixelsPerMm);
    return layout;
}

}  // namespace velorine
