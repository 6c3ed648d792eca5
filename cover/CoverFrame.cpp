// The fold marks, the solid background and the small-poster box.
#include "cover/DrawCover.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// A filled, outlined rectangle with a pen and brush that live for this one figure.
void FramedRectangle(DrawingSurface& dc, COLORREF fill, int penWidth, COLORREF outline, int left,
                     int top, int right, int bottom) {
    const LOGBRUSH oldBrush = dc.SelectObject(LOGBRUSH{fill});
    const LOGPEN oldPen = dc.SelectObject(LOGPEN{PS_SOLID, penWidth, outline});
    dc.Rectangle(left, top, right, bottom);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace

// Drawn with whatever pen is current; inside the cover the background covers them, so on a
// solid background only their 1.5 mm ends above and below the cover stay visible.
void DrawFoldMarks(DrawingSurface& dc, CoverCentre c) {
    dc.MoveTo(c.Xc - 1600, c.Yc + 10000);
    dc.LineTo(c.Xc - 1600, c.Yc - 10000);
    dc.MoveTo(c.Xc + 1600, c.Yc + 10000);
    dc.LineTo(c.Xc + 1600, c.Yc - 10000);
}

void DrawSolidBackground(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style) {
    const CoverRect cover = CoverRectangle(c);
    FramedRectangle(dc, style.CouleurFondVelorine, 0, style.CouleurTourVelorine, cover.left,
                    cover.top, cover.right, cover.bottom);
}

void DrawSmallPosterBox(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style) {
    FramedRectangle(dc, style.CouleurFondPetiteAffiche, 5, style.CouleurTourPetiteAffiche,
                    c.Xc - 1400, c.Yc + 9650, c.Xc + 1400, c.Yc + 5750);
}

}  // namespace velorine
