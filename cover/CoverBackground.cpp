// The picture background: each piece of the cover covered by a mosaic of stretched copies of the
// background picture, or its two diagonals when there is no picture.
#include "cover/DrawCover.h"
#include "image/ImageObject.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

void Mosaic(DrawingSurface& dc, CImageImpl* picture, const CoverRect& piece,
            const CoverStyleRecord& style) {
    const double tileW = double(piece.Width()) / style.NbXMosaique;
    const double tileH = double(piece.Height()) / style.NbYMosaique;
    // Cells are placed from unrounded doubles, so neighbours may overlap or part by one unit;
    // every cell has the truncated size. Nothing is painted beneath: transparent pixels show
    // the surface and the fold marks.
    if (style.NbXMosaique > 0 && style.NbYMosaique > 0 && tileW >= kSmallestMosaicCell &&
        tileH >= kSmallestMosaicCell)
        for (int i = 0; i < style.NbXMosaique; ++i) {
            const int x = int(piece.left + i * tileW);
            const int w = int(tileW), h = int(-tileH);
            for (int j = 0; j < style.NbYMosaique; ++j) {
                const int y = int(piece.top - j * tileH);
                picture->StretchDraw(&dc, x, y, w, h, 0, 0, -1, -1);
            }
        }
}

}  // namespace

void DrawPictureBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                           const CoverStyleRecord& style, CImageObject* background) {
    if (!background || !background->IsValid()) {
        for (const CoverRect& p : layout.pieces) {
            const CoverRect piece = p.At(c);
            dc.MoveTo(piece.left, piece.top);
            dc.LineTo(piece.right, piece.bottom);
            dc.MoveTo(piece.right, piece.top);
            dc.LineTo(piece.left, piece.bottom);
        }
        return;
    }
    CPalette* palette = background->GetPalette();
    const CPalette* kept = nullptr;
    if (palette) {
        kept = dc.SelectPalette(palette, true);
        dc.RealizePalette();
    }
    for (const CoverRect& piece : layout.pieces)
        Mosaic(dc, background->GetImpl(), piece.At(c), style);
    if (palette) dc.SelectPalette(kept, true);
}

}  // namespace velorine
