// Everything that places a cover: its size, the pieces that are cut out, the folds, the poster
// boxes, the spine title's sizes and places, and one box per text with its font height and
// format. The cover pass draws any layout; the video cassette's is the constant
// VideoCassetteLayout(), and the other cases are layouts of their own (cover/CoverCases.h).
//
// Every place is in the pass's units (0.01 mm) from the page centre, x to the right and y
// upward, the cover's extent being centred on the page; rectangles have top > bottom.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cover/CoverGeometry.h"
#include "film/FilmTexts.h"

namespace velorine {

// A text drawn in a box with DrawText.
struct CoverTextBox {
    FilmField field;  // what it shows
    CoverRect box;
    int height;       // the font's, in tenths of a point, negative as a LOGFONT takes it
    unsigned format;  // DrawText's
    // On the front, over the poster (a title there too); the back's texts otherwise.
    bool front = false;
};

// A fold between two panels: a line at x from top down to bottom, past the piece's edges so
// that its ends show beyond the background.
struct CoverFold {
    int x;
    int top, bottom;
};

// A strip that carries the title turned sideways: the spine, or each of a CD tray card's two.
struct SpineStrip {
    int centreX;  // the strip's centre line
    int y;        // the reference points' y: the middle of the room along the strip
    // How long a line may be before it runs over what lies beyond the room (the small poster,
    // the cover's edge).
    int room;
};

// How the title goes along each strip: one line up to oneLineBytes, two lines split at a space
// up to maxBytes (a layout whose oneLineBytes is maxBytes always writes one line), nothing
// beyond. Heights in tenths of a point (negative); offsets are the baselines' x from the strip's
// centre line when the glyphs' tops face the back (escapement 900), mirrored about it when they
// face the front (2700), so that the letters stay on the strip either way.
struct SpineTitleLayout {
    std::vector<SpineStrip> strips;
    std::size_t maxBytes = 100;
    std::size_t oneLineBytes = 12;
    int oneLineHeight = -500;
    int oneLineOffset = 700;
    int twoLineHeight = -350;
    int firstOffset = -200;
    int secondOffset = 1000;
};

// One line of the spine title as the pass writes it.
struct SpineTitleLine {
    std::string text;
    int x, y;    // the reference point (baseline, centre) on the page
    int height;  // tenths of a point
};

struct CoverLayout {
    // The whole that is centred on the page: the pieces' extent.
    int width = 0, height = 0;
    int spine = 0;  // the spine's width (a CD tray card's strips)
    // What is cut out, each filled by the background: one wrap-around sheet, or the CD's tray
    // card and front insert.
    std::vector<CoverRect> pieces;
    std::vector<CoverFold> folds;
    // The framed picture box on the spine, and the small poster fitted 1 mm inside it; none
    // where the spine is too narrow for a picture.
    std::optional<CoverRect> smallPosterBox;
    std::optional<CoverRect> spinePoster;
    CoverRect frontPoster;  // the poster fitted within it
    SpineTitleLayout spineTitle;
    std::vector<CoverTextBox> texts;  // in the order they are drawn

    // The extent, -width/2 .. width/2 across and height/2 .. -height/2 down.
    CoverRect Extent() const;
    // The box that shows field on the back (or on the front when front), or null.
    const CoverTextBox* TextBox(FilmField field, bool front = false) const;
    // How far the fold marks reach above the extent's top and below its bottom.
    int FoldMarkReach() const;
};

// The video cassette's cover, 260 x 197 mm with a 32 mm spine: the places every earlier cover
// was drawn at.
const CoverLayout& VideoCassetteLayout();

// The lines of title (the text as printed) the spine's strips carry, each at its place about
// centre c for the escapement: one line, or two split at the space nearest the middle (both
// empty when there is no space), strip after strip; none when the title is too long.
std::vector<SpineTitleLine> SpineTitleLines(const CoverLayout& layout, std::string_view title,
                                            CoverCentre c, int escapement);

}  // namespace velorine
