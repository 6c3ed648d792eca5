// The picture background: the cover covered by a mosaic of stretched copies of the background
// picture, or its two diagonals when there is no picture.
#include "cover/DrawCover.h"
#include "image/ImageObject.h"
#include "settings/CoverStyle.h"

namespace velorine {

void DrawPictureBackground(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style,
                           CImageObject* background) {
    const CoverRect cover = CoverRectangle(c);
    if (!background || !background->IsValid()) {
        dc.MoveTo(cover.left, cover.top);
        dc.LineTo(cover.right, cover.bottom);
        dc.MoveTo(cover.right, cover.top);
        dc.LineTo(cover.left, cover.bottom);
        return;
    }
    CPalette* palette = background->GetPalette();
    const CPalette* kept = nullptr;
    if (palette) {
        kept = dc.SelectPalette(palette, true);
        dc.RealizePalette();
    }
    CImageImpl* picture = background->GetImpl();
    const double tileW = double(kCoverWidth) / style.NbXMosaique;
    const double tileH = double(kCoverHeight) / style.NbYMosaique;
    // Cells are placed from unrounded doubles, so neighbours may overlap or part by one unit;
    // every cell has the truncated size. Nothing is painted beneath: transparent pixels show
    // the surface and the fold marks.
    if (style.NbXMosaique > 0 && style.NbYMosaique > 0 && tileW >= kSmallestMosaicCell &&
        tileH >= kSmallestMosaicCell)
        for (int i = 0; i < style.NbXMosaique; ++i) {
            const int x = int(cover.left + i * tileW);
            const int w = int(tileW), h = int(-tileH);
            for (int j = 0; j < style.NbYMosaique; ++j) {
                const int y = int(cover.top - j * tileH);
                picture->StretchDraw(&dc, x, y, w, h, 0, 0, -1, -1);
            }
        }
    if (palette) dc.SelectPalette(kept, true);
}

}  // namespace velorine
