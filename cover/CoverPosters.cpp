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

void DrawPosters(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                 CImageObject* poster) {
    if (!poster) return;
    CPalette* palette = poster->GetPalette();
    const CPalette* kept = nullptr;
    if (palette) {
        kept = dc.SelectPalette(palette, true);
        dc.RealizePalette();
    }
    const double ratio = double(poster->GetWidth()) / poster->GetHeight();
    FitPoster(dc, *poster, PosterBox(layout.frontPoster.At(c)), ratio);
    // The spine's test is made on the ratio rounded to single precision.
    if (layout.spinePoster)
        FitPoster(dc, *poster, PosterBox(layout.spinePoster->At(c)), double(float(ratio)));
    if (palette) dc.SelectPalette(kept, true);
}

}  // namespace velorine
