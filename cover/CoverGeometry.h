// Where the cover lies on a page: its physical size, the page centre it is drawn around, and its
// rectangle, in the pass's units (0.01 mm, y growing upward from the page's top edge).
#pragma once

namespace velorine {

// 260 x 197 mm.
inline constexpr int kCoverWidth = 26000;
inline constexpr int kCoverHeight = 19700;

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
};
// The whole cover, centred on c.
constexpr CoverRect CoverRectangle(CoverCentre c) {
    return {c.Xc - kCoverWidth / 2, c.Yc + kCoverHeight / 2, c.Xc + kCoverWidth / 2,
            c.Yc - kCoverHeight / 2};
}

}  // namespace velorine
