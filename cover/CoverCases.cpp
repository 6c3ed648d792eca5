#include "cover/CoverCases.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/AsciiCase.h"
#include "platform/Gdi.h"

namespace velorine {

namespace {

const CaseInfo kPresets[] = {
    {CoverCase::VideoCassette, "vhs", {26000, 19700, 3200}},
    {CoverCase::Dvd, "dvd", {27300, 18400, 1400}},
    {CoverCase::SlimDvd, "dvd-slim", {26500, 18400, 700}},
    {CoverCase::BluRay, "bluray", {27000, 14900, 1400}},
    {CoverCase::Cd, "cd", {28300, 12000, 650}},
};

constexpr unsigned kCentred = DT_CENTER | DT_WORDBREAK;
constexpr unsigned kLeft = DT_WORDBREAK;
constexpr unsigned kStrip = DT_CENTER | DT_VCENTER | DT_WORDBREAK;

// A point in units, and the line of the cover's font (Liberation Serif Bold, the metric twin of
// Times New Roman: ascent 0.891 and descent 0.216 of the em) at a size in points.
constexpr double kPoint = 2540.0 / 72;
constexpr double kAscent = 0.891, kDescent = 0.216;
double LineOf(double points) { return points * kPoint * (kAscent + kDescent); }
int Round(double v) { return int(std::lround(v)); }
int RoundToMillimetre(int units) { return Round(units / 100.0) * 100; }

// Legible at arm's length: nothing smaller is laid out (a text shrunk to fit may go below).
constexpr int kSmallestTextPoints = 8;
constexpr int kSmallestTitlePoints = 14;
constexpr int kSmallestSpinePoints = 7;
// A spine title larger than this looks shouted on a case's narrow spine.
constexpr int kLargestNarrowSpinePoints = 24;
// A box holds whole lines and a tenth of one to spare: enough for the devices whose fonts round
// a little larger than their size, little enough that the first line left out shows at most a
// capital's accent (the line's top tenth is clear of letters).
constexpr double kSpareLine = 0.1;
// Below this a spine has no picture: the box would be too narrow to show anything of a poster.
constexpr int kNarrowestPictureSpine = 2000;

// The cast holds this many lines where there is room: a cast of twelve names, as collections
// give them, then fits whole once made 75 % of its size. A summary of 500 to 800 characters
// takes 5 to 8 lines of these panels' widths: it keeps what is left, 11 lines and more.
constexpr int kCastLines = 10;

// The eight texts in the back panel, in the video cassette's order: the title, the director,
// the cast, the summary, and the bottom strip of year, country, genre and running time, 2 mm in
// from the panel's sides. The sizes are the video cassette's (25 and 15 pt) where the panel is
// as large, smaller in proportion on a smaller panel down to the legible sizes; each box holds
// whole lines, the cast half of what is left for it and the summary (kCastLines at most), the
// summary the rest.
std::vector<CoverTextBox> BackTexts(const CoverRect& panel) {
    const double v = panel.Height() / 19700.0;
    const double k = std::min({1.0, v, panel.Width() / 11400.0});
    const int titlePoints = std::max(kSmallestTitlePoints, Round(25 * k));
    const int textPoints = std::max(kSmallestTextPoints, Round(15 * k));
    const double titleLine = LineOf(titlePoints), line = LineOf(textPoints);
    const int left = panel.left + 200, right = panel.right - 200;
    const int gap = Round(200 * v);
    const int top = panel.top - Round(560 * v), bottom = panel.bottom + Round(240 * v);
    const int titleHeight = Round((3 + kSpareLine) * titleLine);
    const int directorHeight = Round((1 + kSpareLine) * line);
    const int stripHeight = Round((2 + kSpareLine) * line);
    const double rest = (top - bottom) - titleHeight - directorHeight - stripHeight - 4.5 * gap;
    const int lines = std::max(0, int(std::floor(rest / line - 2 * kSpareLine)));
    const int castLines = lines == 0 ? 0 : std::clamp(Round(lines * 0.5), 1, kCastLines);
    const int castHeight = Round((castLines + kSpareLine) * line);
    const int summaryHeight = Round((lines - castLines + kSpareLine) * line);

    const int titleHeightTenths = -10 * titlePoints, textTenths = -10 * textPoints;
    std::vector<CoverTextBox> texts;
    int y = top;
    auto next = [&](FilmField field, int height, int tenths, unsigned format, int after) {
        texts.push_back({field, {left, y, right, y - height}, tenths, format});
        y -= height + after;
    };
    next(FilmField::Title, titleHeight, titleHeightTenths, kCentred, gap);
    next(FilmField::Director, directorHeight, textTenths, kCentred, gap);
    next(FilmField::Cast, castHeight, textTenths, kCentred, Round(1.5 * gap));
    next(FilmField::Summary, summaryHeight, textTenths, kLeft, 0);
    // The strip's four boxes adjoin, in the video cassette's proportions of its width.
    const FilmField strip[] = {FilmField::Year, FilmField::Country, FilmField::Genre,
                               FilmField::Duration};
    const int ends[] = {0, 2210, 5890, 9010, 11000};
    const double width = right - left;
    for (int i = 0; i < 4; ++i)
        texts.push_back({strip[i],
                         {left + Round(width * ends[i] / 11000), bottom + stripHeight,
                          left + Round(width * ends[i + 1] / 11000), bottom},
                         textTenths,
                         kStrip});
    return texts;
}

// A title along a narrow strip: one line, as large as the strip holds with 1 mm on each side,
// its glyphs centred across the strip. False when even the smallest legible size does not fit.
bool NarrowSpineTitle(SpineTitleLayout& title, int stripWidth) {
    const double fits = (stripWidth - 200) / (kPoint * (kAscent + kDescent));
    const int points = std::min(kLargestNarrowSpinePoints, int(std::floor(fits)));
    if (points < kSmallestSpinePoints) return false;
    title.oneLineBytes = title.maxBytes;
    title.oneLineHeight = -10 * points;
    // At 900 the ascent lies toward the back: the baseline sits that far past the centre line.
    title.oneLineOffset = Round((kAscent - kDescent) / 2 * points * kPoint);
    return true;
}

void AddFolds(CoverLayout& l, const CoverRect& piece, std::initializer_list<int> xs) {
    // 1.5 mm past the piece's top and bottom edges.
    for (const int x : xs) l.folds.push_back({x, piece.top + 150, piece.bottom - 150});
}

CoverLayout CdLayout() {
    CoverLayout l;
    l.width = 28300;
    l.height = 12000;
    l.spine = 650;
    // The tray card (151 x 118 mm, its two 6.5 mm strips folded up at the case's sides) and the
    // front insert (120 x 120 mm), 12 mm apart: room for a cut between them, the page still
    // A4 landscape.
    const CoverRect tray{-14150, 5900, 950, -5900}, front{2150, 6000, 14150, -6000};
    l.pieces = {tray, front};
    AddFolds(l, tray, {tray.left + 650, tray.right - 650});
    l.spineTitle.strips = {{tray.left + 325, 0, tray.Height() - 400},
                           {tray.right - 325, 0, tray.Height() - 400}};
    NarrowSpineTitle(l.spineTitle, 650);
    l.texts = BackTexts({tray.left + 650, tray.top, tray.right - 650, tray.bottom});
    // The front is the poster with the title above it: two lines of 20 pt at the top, 2 mm in,
    // the poster filling the rest of the insert.
    const int titleBottom = front.top - 300 - Round((2 + kSpareLine) * LineOf(20));
    l.texts.push_back({FilmField::Title,
                       {front.left + 200, front.top - 300, front.right - 200, titleBottom},
                       -200,
                       kCentred,
                       true});
    l.frontPoster = {front.left, titleBottom - 200, front.right, front.bottom};
    return l;
}

}  // namespace

std::span<const CaseInfo> PresetCases() { return kPresets; }

const CaseInfo* FindCase(CoverCase id) {
    for (const CaseInfo& c : kPresets)
        if (c.id == id) return &c;
    return nullptr;
}

std::optional<CoverCase> CaseNamed(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    for (const CaseInfo& c : kPresets)
        if (lower == c.name) return c.id;
    return std::nullopt;
}

CaseSizeProblem CheckCaseSize(const CaseSize& s) {
    if (s.width < kSmallestCustomCase.width || s.width > kLargestCustomCase.width)
        return CaseSizeProblem::Width;
    if (s.height < kSmallestCustomCase.height || s.height > kLargestCustomCase.height)
        return CaseSizeProblem::Height;
    if (s.spine < kSmallestCustomCase.spine || s.spine > kLargestCustomCase.spine)
        return CaseSizeProblem::Spine;
    if ((s.width - s.spine) / 2 < kNarrowestCustomPanel) return CaseSizeProblem::Panels;
    return CaseSizeProblem::None;
}

std::optional<CaseSize> ParseCaseSize(std::string_view text) {
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        if ((i < 2) != (comma != std::string_view::npos)) return std::nullopt;
        const std::string_view part = text.substr(0, comma);
        double mm = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), mm);
        if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(mm) ||
            std::fabs(mm) > 1e6)
            return std::nullopt;
        values[i] = i < 2 ? int(std::lround(mm)) * 100 : int(std::lround(mm * 10)) * 10;
        text = i < 2 ? text.substr(comma + 1) : std::string_view();
    }
    return CaseSize{values[0], values[1], values[2]};
}

std::string MillimetreText(int units) {
    const int tenths = int(std::lround(units / 10.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::abs(tenths % 10));
    if (tenths < 0 && tenths / 10 == 0) text = "-" + text;
    return text;
}

std::string CaseSizeText(const CaseSize& s) {
    return MillimetreText(s.width) + "," + MillimetreText(s.height) + "," + MillimetreText(s.spine);
}

CoverLayout WrapAroundLayout(const CaseSize& size) {
    CaseSize s = size;
    s.width = RoundToMillimetre(s.width);
    s.height = RoundToMillimetre(s.height);
    s.width = std::clamp(s.width, kSmallestCustomCase.width, kLargestCustomCase.width);
    s.height = std::clamp(s.height, kSmallestCustomCase.height, kLargestCustomCase.height);
    s.spine = std::clamp(s.spine, kSmallestCustomCase.spine,
                         std::min(kLargestCustomCase.spine, s.width - 2 * kNarrowestCustomPanel));
    CoverLayout l;
    l.width = s.width;
    l.height = s.height;
    l.spine = s.spine;
    const int halfW = s.width / 2, halfH = s.height / 2, halfS = s.spine / 2;
    const CoverRect sheet{-halfW, halfH, s.width - halfW, halfH - s.height};
    l.pieces = {sheet};
    if (halfS == 0)
        AddFolds(l, sheet, {0});
    else
        AddFolds(l, sheet, {-halfS, halfS});
    l.frontPoster = {halfS, sheet.top, sheet.right, sheet.bottom};
    l.texts = BackTexts({sheet.left, sheet.top, -halfS, sheet.bottom});
    if (s.spine >= kNarrowestPictureSpine) {
        // The video cassette's spine: the framed picture 2 mm inside the spine's sides and top
        // (no more than a quarter of the height), the title in one or two lines centred below
        // it, in the video cassette's sizes and places scaled to the spine's width or to the
        // room below the picture, whichever is less.
        const int boxHeight = std::min(Round((s.spine - 400) * 39.0 / 28), s.height / 4);
        const CoverRect box{-halfS + 200, sheet.top - 200, halfS - 200,
                            sheet.top - 200 - boxHeight};
        l.smallPosterBox = box;
        l.spinePoster = box.Grown(-100);
        const int room = box.bottom - sheet.bottom;
        l.spineTitle.strips = {{0, (box.bottom + sheet.bottom) / 2, room}};
        const double k = std::min(s.spine / 3200.0, room / 15600.0);
        SpineTitleLayout& t = l.spineTitle;
        t.oneLineHeight = -Round(500 * k);
        t.oneLineOffset = Round(700 * k);
        t.twoLineHeight = -Round(350 * k);
        t.firstOffset = Round(-200 * k);
        t.secondOffset = Round(1000 * k);
    } else if (NarrowSpineTitle(l.spineTitle, s.spine)) {
        // Along the whole spine but 2 mm at each end.
        l.spineTitle.strips = {{0, 0, s.height - 400}};
    }
    return l;
}

CoverLayout CaseLayout(const CaseChoice& choice) {
    switch (choice.id) {
        case CoverCase::VideoCassette:
            return VideoCassetteLayout();
        case CoverCase::Cd:
            return CdLayout();
        case CoverCase::Custom:
            return WrapAroundLayout(choice.custom);
        case CoverCase::Dvd:
        case CoverCase::SlimDvd:
        case CoverCase::BluRay:
            break;
    }
    return WrapAroundLayout(FindCase(choice.id)->size);
}

}  // namespace velorine
