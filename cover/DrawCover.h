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

// What the pass tells of one text it drew.
struct CoverTextDrawn {
    FilmField field;
    // The text's box in the layout; null for a line of the spine title.
    const CoverTextBox* box = nullptr;
    std::string_view text;  // as it was handed to the surface
    TextFit fit;            // what the surface told of it
};

struct CoverPassOptions {
    // Told of each text once it is drawn; null: nobody is told, and the surface is asked nothing.
    std::function<void(const CoverTextDrawn&)> textDrawn;
};

// background: the tiled picture used when style.IsFondImage is set (null or invalid: none).
void DrawCover(DrawingSurface& dc, const CoverLayout& layout, const CVelorineDoc& doc,
               const CoverStyleRecord& style, CImageObject* background,
               const CoverPassOptions& options = {});

// The colour a field's text is drawn in (the spine title's is CouleurTitreTranche).
COLORREF TextColourOf(const CoverStyleRecord& style, FilmField field);

// The two spine lines of a title of 13 to 100 bytes: split at the space nearest the middle,
// the one after the middle winning a tie; both empty when the title has no space.
std::pair<std::string, std::string> SplitSpineTitle(std::string_view title);

// Steps of the pass, in their order; each leaves the surface's objects as it found them.
void DrawFoldMarks(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c);
void DrawSolidBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                         const CoverStyleRecord& style);
void DrawPictureBackground(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                           const CoverStyleRecord& style, CImageObject* background);
// A mosaic whose cells are narrower or lower than this (1 mm) draws no tile: such a copy shows
// its picture as little more than a speck, and the counts, which a hand-edited profile may set
// to billions, would otherwise make a pass draw without end. This keeps a pass under 260 x 197
// draws a piece for the video cassette; the Options dialog's counts (1 to 100) give cells of at
// least 260 x 197 units there.
constexpr double kSmallestMosaicCell = 100;
void DrawSmallPosterBox(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                        const CoverStyleRecord& style);
void DrawPosters(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                 CImageObject* poster);
void DrawCoverTexts(DrawingSurface& dc, const CoverLayout& layout, CoverCentre c,
                    const CVelorineDoc& doc, const CoverStyleRecord& style, int titleEscapement,
                    const CoverPassOptions& options);

}  // namespace velorine
