// The film's poster, fitted into the front panel and into the picture box on the spine, where
// the layout has one.
#include "cover/DrawCover.h"
#include "image/ImageObject.h"

namespace velorine {

namespace {

struct PosterBox {
    int left, top, width, height;  // the height counts downward from the top
    double ratio;                  // width / height

    explicit PosterBox(const CoverRect& r)
        : left(r.left),
          top(r.top),
          width(r.Width()),
          height(r.Height()),
          ratio(double(r.Width()) / r.Height()) {}
};

// Fills the box in one dimension and centres the picture in the other, in double precision:
// the offset is computed from the unrounded size, every value truncated toward zero only when
// it is passed on. A ratio equal to the box's is fitted by height.
void FitPoster(DrawingSurface& dc, CImageObject& poster, const PosterBox& box, double testedRatio) {
    const double w = poster.GetWidth(), h = poster.GetHeight();
    int x, y, destWidth, destHeight;
    if (testedRatio > box.ratio) {
        const double scaledHeight = (box.width / w) * h;
        x = box.left;
        y = int(box.top - (box.height - scaledHeight) * 0.5);
        destWidth = box.width;
        destHeight = int((-box.width / w) * h);
    } else {
        const double scaledWidth = w * (box.height / h);
        x = int(box.left + (box.width - scaledWidth) * 0.5);
        y = box.top;
        destWidth = int(scaledWidth);
        destHeight = -box.height;
    }
    poster.StretchDraw(&dc, x, y, destWidth, destHeight, 0, 0, -1, -1);
}

}  // namespace

namespace {

// The box grown by bleed on each side that lies on the edge of a piece.
CoverRect IntoTheBleed(const CoverRect& box, const CoverLayout& layout, int bleed) {
    CoverRect r = box;
    for (const CoverRect& piece : layout.pieces) {
        if (box.left < piece.left || box.right > piece.right || box.top > piece.top ||
            box.bottom < piece.bottom)
            continue;
        if (box.left == piece.left) r.left -= bleed;
        if (box.right == piece.right) r.right += bleed;
        if (box.top == piece.top) r.top += bleed;
        if (box.bottom == piece.bottom) r.bottom -= bleed;
    }
    return r;
}

}  // namespace

void DrawPosters(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, CImageObject* poster,
                 int bleed) {
    if (!poster) return;
    CPalette* palette = poster->GetPalette();
    const CPalette* kept = nullptr;
    if (palette) {
        kept = dc.SelectPalette(palette, true);
        dc.RealizePalette();
    }
    const double ratio = double(poster->GetWidth()) / poster->GetHeight();
    const CoverRect front =
        bleed == 0 ? layout.frontPoster : IntoTheBleed(layout.frontPoster, layout, bleed);
    FitPoster(dc, *poster, PosterBox(front.At(c)), ratio);
    // The spine's test is made on the ratio rounded to single precision.
    if (layout.spinePoster)
        FitPoster(dc, *poster, PosterBox(layout.spinePoster->At(c)), double(float(ratio)));
    if (palette) dc.SelectPalette(kept, true);
}

}  // namespace velorine
