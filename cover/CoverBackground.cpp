// The picture background: the cover covered by a mosaic of stretched copies of the background
// picture, or its two diagonals when there is no picture.
#include "cover/DrawCover.h"
#include "image/ImageObject.h"
#include "settings/CoverStyle.h"

namespace velorine {

void DrawPictureBackground(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style,
                           CImageObject* background) {
    if (!background || !background->IsValid()) {
        dc.MoveTo(c.Xc - 13000, c.Yc + 9850);
        dc.LineTo(c.Xc + 13000, c.Yc - 9850);
        dc.MoveTo(c.Xc + 13000, c.Yc + 9850);
        dc.LineTo(c.Xc - 13000, c.Yc - 9850);
        return;
    }
    CPalette* palette = background->GetPalette();
    const CPalette* kept = nullptr;
    if (palette) {
        kept = dc.SelectPalette(palette, true);
        dc.RealizePalette();
    }
    CImageImpl* picture = background->GetImpl();
    const double tileW = 26000.0 / style.NbXMosaique;
    const double tileH = 19700.0 / style.NbYMosaique;
    // Cells are placed from unrounded doubles, so neighbours may overlap or part by one unit;
    // every cell has the truncated size. Nothing is painted beneath: transparent pixels show
    // the surface and the fold marks.
    if (style.NbXMosaique > 0 && style.NbYMosaique > 0 && tileW >= kSmallestMosaicCell &&
        tileH >= kSmallestMosaicCell)
        for (int i = 0; i < style.NbXMosaique; ++i) {
            const int x = int((c.Xc - 13000) + i * tileW);
            const int w = int(tileW), h = int(-tileH);
            for (int j = 0; j < style.NbYMosaique; ++j) {
                const int y = int((c.Yc + 9850) - j * tileH);
                picture->StretchDraw(&dc, x, y, w, h, 0, 0, -1, -1);
            }
        }
    if (palette) dc.SelectPalette(kept, true);
}

}  // namespace velorine
