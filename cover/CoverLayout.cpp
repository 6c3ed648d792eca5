#include "cover/CoverLayout.h"

#include <algorithm>
#include <utility>

#include "cover/DrawCover.h"
#include "platform/Gdi.h"

namespace velorine {

namespace {

constexpr unsigned kCentred = DT_CENTER | DT_WORDBREAK;
constexpr unsigned kLeft = DT_WORDBREAK;
constexpr unsigned kStrip = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

CoverLayout MakeVideoCassette() {
    CoverLayout l;
    l.width = 26000;
    l.height = 19700;
    l.spine = 3200;
    l.pieces = {{-13000, 9850, 13000, -9850}};
    // 1.5 mm past the cover's top and bottom edges.
    l.folds = {{-1600, 10000, -10000}, {1600, 10000, -10000}};
    // 2 mm inside the spine's sides and top; the picture 1 mm inside the box.
    l.smallPosterBox = CoverRect{-1400, 9650, 1400, 5750};
    l.spinePoster = CoverRect{-1300, 9550, 1300, 5850};
    l.frontPoster = {1600, 9850, 13000, -9850};
    // Centred 78 mm below the small poster's box and as far above the cover's bottom edge.
    l.spineTitle.strips = {{0, -2050, 15600}};
    // 2 mm in from the back panel's sides; the bottom strip's four boxes adjoin.
    l.texts = {
        {FilmField::Title, {-12800, 9290, -1800, 6090}, -250, kCentred},
        {FilmField::Director, {-12800, 5880, -1800, 5080}, -150, kCentred},
        {FilmField::Cast, {-12800, 4870, -1800, 1050}, -150, kCentred},
        {FilmField::Summary, {-12800, 750, -1800, -7900}, -150, kLeft},
        {FilmField::Year, {-12800, -8100, -10590, -9610}, -150, kStrip},
        {FilmField::Country, {-10590, -8100, -6910, -9610}, -150, kStrip},
        {FilmField::Genre, {-6910, -8100, -3790, -9610}, -150, kStrip},
        {FilmField::Duration, {-3790, -8100, -1800, -9610}, -150, kStrip},
    };
    return l;
}

}  // namespace

CoverRect CoverLayout::Extent() const { return {-width / 2, height / 2, width / 2, -height / 2}; }

const CoverTextBox* CoverLayout::TextBox(FilmField field, bool front) const {
    for (const CoverTextBox& t : texts)
        if (t.field == field && t.front == front) return &t;
    return nullptr;
}

int CoverLayout::FoldMarkReach() const {
    int reach = 0;
    const CoverRect extent = Extent();
    for (const CoverFold& f : folds)
        reach = std::max({reach, f.top - extent.top, extent.bottom - f.bottom});
    return reach;
}

const CoverLayout& VideoCassetteLayout() {
    static const CoverLayout layout = MakeVideoCassette();
    return layout;
}

std::vector<SpineTitleLine> SpineTitleLines(const CoverLayout& layout, std::string_view title,
                                            CoverCentre c, int escapement) {
    const SpineTitleLayout& s = layout.spineTitle;
    const std::size_t n = title.size();
    std::vector<SpineTitleLine> lines;
    if (n > s.maxBytes) return lines;
    const int side = escapement == 900 ? 1 : -1;
    for (const SpineStrip& strip : s.strips) {
        const int x = c.Xc + strip.centreX, y = c.Yc + strip.y;
        if (n <= s.oneLineBytes) {
            lines.push_back({std::string(title), x + side * s.oneLineOffset, y, s.oneLineHeight});
            continue;
        }
        // Without a space both parts are empty: written all the same, they show nothing.
        auto [first, second] = SplitSpineTitle(title);
        lines.push_back({std::move(first), x + side * s.firstOffset, y, s.twoLineHeight});
        lines.push_back({std::move(second), x + side * s.secondOffset, y, s.twoLineHeight});
    }
    return lines;
}

}  // namespace velorine
