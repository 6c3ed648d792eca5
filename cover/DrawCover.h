// The cover pass: everything a cover shows, drawn in one pass onto any surface at physical size
// (0.01 mm units), centred on the page. Screen, printer, preview, files and tests all call it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "cover/CoverGeometry.h"
#include "platform/DrawingSurface.h"

namespace velorine {

class CVelorineDoc;
class CImageObject;
struct CoverStyleRecord;
struct FilmRecord;

// background: the tiled picture used when style.IsFondImage is set (null or invalid: none).
void DrawCover(DrawingSurface& dc, const CVelorineDoc& doc, const CoverStyleRecord& style,
               CImageObject* background);

// The bytes a back box prints for a text of the film: the film's own, but for the director's
// and the cast's, whose reader's words ("Film de ", "Avec...") give way to the style's where
// these differ. buffer holds the text when it is made anew; the film's own bytes otherwise.
std::string_view PrintedBackText(const FilmRecord& film, const std::string FilmRecord::*text,
                                 const CoverStyleRecord& style, std::string& buffer);

// The two spine lines of a title of 13 to 100 bytes: split at the space nearest the middle,
// the one after the middle winning a tie; both empty when the title has no space.
std::pair<std::string, std::string> SplitSpineTitle(std::string_view title);

// Steps of the pass, in their order; each leaves the surface's objects as it found them.
void DrawFoldMarks(DrawingSurface& dc, CoverCentre c);
void DrawSolidBackground(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style);
void DrawPictureBackground(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style,
                           CImageObject* background);
// A mosaic whose cells are narrower or lower than this (1 mm) draws no tile: such a copy shows
// its picture as little more than a speck, and the counts, which a hand-edited profile may set
// to billions, would otherwise make a pass draw without end. This keeps a pass under 260 x 197
// draws; the Options dialog's counts (1 to 100) give cells of at least 260 x 197 units.
constexpr double kSmallestMosaicCell = 100;
void DrawSmallPosterBox(DrawingSurface& dc, CoverCentre c, const CoverStyleRecord& style);
void DrawPosters(DrawingSurface& dc, CoverCentre c, CImageObject* poster);
void DrawCoverTexts(DrawingSurface& dc, CoverCentre c, const CVelorineDoc& doc,
                    const CoverStyleRecord& style, int titleEscapement);

}  // namespace velorine
