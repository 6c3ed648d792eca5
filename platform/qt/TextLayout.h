// DrawText's line layout: lines at line feeds (CR LF, lone CR), word wrap within a width, and
// the '&' prefix ('&' underlines the next character and is not drawn, "&&" draws one '&').
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Gdi.h"

namespace velorine {

struct TextLine {
    QString text;                 // as drawn, prefixes removed
    std::vector<int> underlined;  // positions in text of the characters to underline
};

// format: DT_WORDBREAK, DT_SINGLELINE, DT_NOPREFIX are what matter here. With word breaks a
// line takes as many whole words as fit in width; a word wider than width stays whole on its
// own line (the box clips it); the spaces at a break belong to neither line.
std::vector<TextLine> LayoutText(const QString& text, const QFontMetricsF& metrics, double width,
                                 unsigned format);

// The left and right edge of each underlined character of line, from the line's start, in the
// order of line.underlined. measure gives the advance of a piece of the line; the line is
// measured once along its length, piece by piece, however many characters are underlined.
std::vector<std::pair<double, double>> UnderlineSpans(
    const TextLine& line, const std::function<double(const QString&)>& measure);

}  // namespace velorine
