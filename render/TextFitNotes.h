// Warnings about the texts a cover does not show whole, in the words the tools print after the
// film's path: a spine title left out, back texts cut off by their boxes. The cover is drawn as
// it always is; these only say so.
#pragma once

#include <string>
#include <vector>

#include "film/VelorineDoc.h"
#include "platform/qt/QPainterSurface.h"

namespace velorine {

struct CoverStyleRecord;
struct PageSetup;

// What the notes say, for a caller that words them itself (the film-properties dialog).
struct TextFitReport {
    enum class SpineTitle {
        Shown,         // or there is none
        TooLong,       // over the spine's 100 bytes: not drawn
        NoSpaceToCut,  // one line too long for the spine with no space to split it: not drawn
    };
    SpineTitle spineTitle = SpineTitle::Shown;
    bool spineOverruns = false;  // a line longer than the spine: over the small poster
    struct Clipped {
        const std::string FilmRecord::*field;  // the back text
        int wholeLines = 0;                    // the lines shown whole
        bool cutBelow = false, cutAtSides = false;
    };
    std::vector<Clipped> clipped;  // in the order they are drawn
};

// The texts of film as the cover pass lays them out (the same on every device, whatever its
// resolution), in the order they are drawn:
// "title too long for the spine: not drawn", "summary clipped after 14 lines", and the like.
// Nothing when every text shows whole.
std::vector<std::string> TextFitNotes(const CVelorineDoc& film, const CoverStyleRecord& style,
                                      const PageSetup& setup);
TextFitReport TextFitReportOf(const CVelorineDoc& film, const CoverStyleRecord& style,
                              const PageSetup& setup);

// The same notes from what a drawing of film tells of its texts (QPainterSurfaceOptions::
// textDrawn, PageSetup::textDrawn), for a caller that draws the cover anyway: the texts are then
// not laid out a second time. The boxes are known by the order the pass draws them in.
class TextFitRecorder {
public:
    explicit TextFitRecorder(const FilmRecord& film);
    void Record(const TextFit& fit);
    std::vector<std::string> Notes() const;
    TextFitReport Report() const;

private:
    const FilmRecord& film_;
    bool spineDrawn_ = false, spineShown_ = false;
    double spineExtent_ = 0;  // the longest spine line, 0.01 mm
    std::size_t boxesDrawn_ = 0;
    std::vector<TextFitReport::Clipped> back_;
};

}  // namespace velorine
