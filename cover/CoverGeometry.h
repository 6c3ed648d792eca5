// Where a cover lies on a page: the page centre it is drawn around, and rectangles in the pass's
// units (0.01 mm, y growing upward from the page's top edge). What lies where on the cover is its
// layout's (cover/CoverLayout.h).
#pragma once

namespace velorine {

// The page centre the pass measures from.
struct CoverCentre {
    int Xc = 0;
    int Yc = 0;
};
// On a page whose HORZSIZE and VERTSIZE are horzMm and vertMm: (50 x HORZSIZE, -50 x VERTSIZE).
constexpr CoverCentre PageCentre(int horzMm, int vertMm) { return {horzMm * 50, -(vertMm * 50)}; }

// A rectangle as the surface takes it: top above bottom, so top > bottom.
struct CoverRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return top - bottom; }
    // Grown by d on every side (shrunk when d is negative).
    constexpr CoverRect Grown(int d) const { return {left - d, top + d, right + d, bottom - d}; }
    // Moved from the page centre to the page: the rectangle about c.
    constexpr CoverRect At(CoverCentre c) const {
        return {c.Xc + left, c.Yc + top, c.Xc + right, c.Yc + bottom};
    }
    constexpr bool operator==(const CoverRect&) const = default;
};

}  // namespace velorine
