// The cover pass: everything a cover shows, drawn in one pass onto any surface at physical size
// (0.01 mm units), centred on the page, where its layout places it. Screen, printer, preview,
// files and tests all call it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "cover/CoverLayout.h"
#include "platform/DrawingSurface.h"

namespace velorine {

class CVelorineDoc;
class CImageObject;
struct CoverStyleRecord;
struct FilmRecord;

// What the pass tells of one text it drew.
struct CoverTextDrawn {
    FilmField field;
    // The text's box in the layout; null for a line of the spine title.
    const CoverTextBox* box = nullptr;
    std::string_view text;  // as it was handed to the surface
    TextFit fit;            // what the surface told of it
    // Made to fit (style.ReduireTextes): the size it was drawn at, in per cent of its own, and
    // the lines (for the cast, the names) left out to draw only whole lines.
    int percent = 100;
    int leftOut = 0;
};

// How small a text that does not fit its box is made, in steps, before only its whole lines are
// drawn: 95, 90, ... 70 per cent of its size.
inline constexpr int kSmallestFitPercent = 70;
inline constexpr int kFitStepPercent = 5;

struct CoverPassOptions {
    // Told of each text once it is drawn; null: nobody is told, and the surface is asked nothing.
    std::function<void(const CoverTextDrawn&)> textDrawn;
    // For a print shop: how far the background and the poster run past each piece's edges, in
    // 0.01 mm, and crop marks at each piece's corners (and the folds' marks beside them) outside
    // that bleed, in place of the folds' lines.
    int bleed = 0;
    bool cropMarks = false;
};

// Where the marks stand: this far beyond the bleed, and this long.
inline constexpr int kCropMarkGap = 200;
inline constexpr int kCropMarkLength = 500;
inline constexpr int kCropMarkPen = 10;  // 0.1 mm
// How far beyond the cover the pass draws with these options: the bleed, and the marks' room.
constexpr int PrintShopMargin(const CoverPassOptions& o) {
    return o.bleed + (o.cropMarks ? kCropMarkGap + kCropMarkLength : 0);
}

// background: the tiled picture used when style.IsFondImage is set (null or invalid: none).
void DrawCover(DrawingSurface& dc, const CoverLayout& layout, const CVelorineDoc& doc,
               const CoverStyleRecord& style, CImageObject* background,
               const CoverPassOptions& options = {});

// The bytes a back box prints for a text of the film: the film's own, but for the director's
// and the cast's, whose reader's words ("Film de ", "Avec...") give way to the style's where
// these differ. buffer holds the text when it is made anew; the film's own bytes otherwise.
std::string_view PrintedBackText(const FilmRecord& film, FilmField field,
                                 const CoverStyleRecord& style, std::string& buffer);

// The colour a field's text is drawn in (the spine title's is CouleurTitreTranche).
COLORREF TextColourOf(const CoverStyleRecord& style, FilmField field);

// The two spine lines of a title of 13 to 100 bytes: split at the space nearest the middle,
// the one after the middle winning a tie; both empty when the title has no space.
std::pair<std::string, std::string> SplitSpineTitle(std::string_view title);

// Steps of the pass, in their order; each leaves the surface's objects as it found them. bleed:
// how far past the pieces' edges they draw, in 0.01 mm.
void DrawFoldMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, int bleed = 0);
// The crop marks at every piece's corners and the folds' marks, outside the bleed; a mark that
// would come near another piece's bleed is left out (the same edge has its mark at its other end).
void DrawCropMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, int bleed);
void DrawSolidBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                         const CoverStyleRecord& style, int bleed = 0);
void DrawPictureBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                           const CoverStyleRecord& style, CImageObject* background, int bleed = 0);
// A mosaic whose cells are narrower or lower than this (1 mm) draws no tile: such a copy shows
// its picture as little more than a speck, and the counts, which a hand-edited profile may set
// to billions, would otherwise make a pass draw without end. This keeps a pass under 260 x 197
// draws a piece for the video cassette; the Options dialog's counts (1 to 100) give cells of at
// least 260 x 197 units there.
constexpr double kSmallestMosaicCell = 100;
void DrawSmallPosterBox(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                        const CoverStyleRecord& style);
// The front poster's box grows by bleed on the sides that lie on its piece's edges.
void DrawPosters(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c, CImageObject* poster,
                 int bleed = 0);
void DrawCoverTexts(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                    const CVelorineDoc& doc, const CoverStyleRecord& style, int titleEscapement,
                    const CoverPassOptions& options);

}  // namespace velorine
