// The fold marks, the crop marks, the solid background and the small-poster box.
#include <algorithm>

#include "cover/DrawCover.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// A filled, outlined rectangle with a pen and brush that live for this one figure.
void FramedRectangle(DrawingSurface& dc, COLORREF fill, int penWidth, COLORREF outline,
                     const CoverRect& r) {
    const LOGBRUSH oldBrush = dc.SelectObject(LOGBRUSH{fill});
    const LOGPEN oldPen = dc.SelectObject(LOGPEN{PS_SOLID, penWidth, outline});
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace

// Drawn with whatever pen is current; inside the cover the background covers them, so on a
// solid background only their ends beyond the cover's top and bottom (and its bleed) stay
// visible.
void DrawFoldMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, int bleed) {
    for (const CoverFold& fold : layout.folds) {
        dc.MoveTo(c.Xc + fold.x, c.Yc + fold.top + bleed);
        dc.LineTo(c.Xc + fold.x, c.Yc + fold.bottom - bleed);
    }
}

void DrawCropMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, int bleed) {
    const LOGPEN oldPen = dc.SelectObject(LOGPEN{PS_SOLID, kCropMarkPen, 0});
    const int from = bleed + kCropMarkGap, to = from + kCropMarkLength;
    // Clear of every other piece's bleed by the marks' gap.
    auto clear = [&](const CoverRect& own, const CoverRect& mark) {
        for (const CoverRect& piece : layout.pieces) {
            const CoverRect keep = piece.Grown(bleed + kCropMarkGap);
            if (!(piece == own) && mark.left <= keep.right && keep.left <= mark.right &&
                mark.bottom <= keep.top && keep.bottom <= mark.top)
                return false;
        }
        return true;
    };
    auto line = [&](const CoverRect& own, int x0, int y0, int x1, int y1) {
        if (!clear(own, {std::min(x0, x1), std::max(y0, y1), std::max(x0, x1), std::min(y0, y1)}))
            return;
        dc.MoveTo(c.Xc + x0, c.Yc + y0);
        dc.LineTo(c.Xc + x1, c.Yc + y1);
    };
    for (const CoverRect& p : layout.pieces) {
        // Each corner's two marks lie on the lines of its edges, outside the piece.
        for (const int x : {p.left, p.right}) {
            const int out = x == p.left ? -1 : 1;
            for (const int y : {p.top, p.bottom}) {
                const int up = y == p.top ? 1 : -1;
                line(p, x + out * from, y, x + out * to, y);
                line(p, x, y + up * from, x, y + up * to);
            }
        }
        for (const CoverFold& fold : layout.folds)
            if (fold.x > p.left && fold.x < p.right) {
                line(p, fold.x, p.top + from, fold.x, p.top + to);
                line(p, fold.x, p.bottom - from, fold.x, p.bottom - to);
            }
    }
    dc.SelectObject(oldPen);
}

void DrawSolidBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                         const CoverStyleRecord& style, int bleed) {
    for (const CoverRect& piece : layout.pieces)
        FramedRectangle(dc, style.CouleurFondVelorine, 0, style.CouleurTourVelorine,
                        piece.Grown(bleed).At(c));
}

void DrawSmallPosterBox(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                        const CoverStyleRecord& style) {
    if (!layout.smallPosterBox) return;
    FramedRectangle(dc, style.CouleurFondPetiteAffiche, 5, style.CouleurTourPetiteAffiche,
                    layout.smallPosterBox->At(c));
}

}  // namespace velorine
