// DrawText's line layout: lines at line feeds (CR LF, lone CR), word wrap within a width, and
// the '&' prefix ('&' underlines the next character and is not drawn, "&&" draws one '&').
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Gdi.h"

namespace velorine {

struct TextLine {
    QString text;                 // as drawn, prefixes removed
    std::vector<int> underlined;  // positions in text of the characters to underline
    // Where the line ends in the text laid out: the position after its last character (set by
    // LayoutText; -1 otherwise).
    qsizetype sourceEnd = -1;
};

// Qt adds advances in 26.6 fixed point, which wraps past 2^25 device units (a long paragraph at
// print resolution comes out negative): a string longer than this many characters is measured,
// and drawn, in pieces of this many.
inline constexpr qsizetype kMeasuredPiece = 4096;

// The advance of text, measured whole when it is at most kMeasuredPiece characters long,
// otherwise as the sum of its pieces. The pieces are measured only until their sum passes
// limit: a result above limit says no more than that.
double Advance(const QFontMetricsF& metrics, const QString& text,
               double limit = std::numeric_limits<double>::infinity());

struct LaidOutText {
    std::vector<TextLine> lines;
    // Text other than spaces and line breaks remains after the last line: it did not fit in
    // maxLines lines.
    bool textLeft = false;
};

// format: DT_WORDBREAK, DT_SINGLELINE, DT_NOPREFIX are what matter here. With word breaks a
// line takes as many whole words as fit in width; a word wider than width stays whole on its
// own line (the box clips it); the spaces at a break belong to neither line. At most maxLines
// lines are laid out, and only as much of the text as they take is read.
LaidOutText LayoutText(const QString& text, const QFontMetricsF& metrics, double width,
                       unsigned format,
                       std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// A line as it is drawn from x: the line itself when it has at most kMeasuredPiece characters;
// a longer one (a word far wider than any box) in pieces of that many, each at its own place,
// keeping only those that reach into [left, right].
struct PlacedLine {
    double x;
    TextLine line;
};
std::vector<PlacedLine> VisiblePieces(const TextLine& line, const QFontMetricsF& metrics, double x,
                                      double left, double right);

// The left and right edge of each underlined character of line, from the line's start, in the
// order of line.underlined. measure gives the advance of a piece of the line; the line is
// measured once along its length, piece by piece, however many characters are underlined.
std::vector<std::pair<double, double>> UnderlineSpans(
    const TextLine& line, const std::function<double(const QString&)>& measure);

}  // namespace velorine
