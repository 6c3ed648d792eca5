// The fold marks, the solid background and the small-poster box.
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
// solid background only their ends beyond the cover's top and bottom stay visible.
void DrawFoldMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c) {
    for (const CoverFold& fold : layout.folds) {
        dc.MoveTo(c.Xc + fold.x, c.Yc + fold.top);
        dc.LineTo(c.Xc + fold.x, c.Yc + fold.bottom);
    }
}

void DrawSolidBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                         const CoverStyleRecord& style) {
    for (const CoverRect& piece : layout.pieces)
        FramedRectangle(dc, style.CouleurFondVelorine, 0, style.CouleurTourVelorine, piece.At(c));
}

void DrawSmallPosterBox(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                        const CoverStyleRecord& style) {
    if (!layout.smallPosterBox) return;
    FramedRectangle(dc, style.CouleurFondPetiteAffiche, 5, style.CouleurTourPetiteAffiche,
                    layout.smallPosterBox->At(c));
}

}  // namespace velorine
