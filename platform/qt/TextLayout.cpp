#include "platform/qt/TextLayout.h"

namespace {

TextLine StripPrefixes(const QString& s, bool process) {
    TextLine out;
    if (!process) {
        out.text = s;
        return out;
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) {
            out.text.append(s[i]);
        } else if (i + 1 < s.size()) {
            ++i;  // "&&" is one '&'; '&' and any other character underlines that character
            if (s[i] != QLatin1Char('&')) out.underlined.push_back(int(out.text.size()));
            out.text.append(s[i]);
        }
    }
    return out;
}

std::vector<QString> Paragraphs(const QString& text, bool singleLine) {
    std::vector<QString> out;
    if (singleLine) {
        out.push_back(text);
        return out;
    }
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out.push_back(current);
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
        }
    }
    out.push_back(current);
    return out;
}

// Greedy word wrap: a line takes as many whole words as fit; a single word wider than the box
// stays whole on its line and is clipped. Spaces at a break belong to neither line.
std::vector<TextLine> WrapLine(const TextLine& line, const QFontMetricsF& fm,
                                   double width) {
    std::vector<TextLine> out;
    const QString& s = line.text;
    const qsizetype n = s.size();
    qsizetype start = 0;
    auto cut = [&](qsizetype from, qsizetype to) {
        TextLine piece;
        piece.text = s.mid(from, to - from);
        for (int u : line.underlined)
            if (u >= from && u < to) piece.underlined.push_back(int(u - from));
        out.push_back(std::move(piece));
    };
    if (n == 0) {
        out.push_back(line);
        return out;
    }
    while (start < n) {
        qsizetype end = -1;  // end of the last word that fits; the first word always stays
        for (qsizetype pos = start; pos < n;) {
            while (pos < n && s[pos] == QLatin1Char(' ')) ++pos;
            while (pos < n && s[pos] != QLatin1Char(' ')) ++pos;
            const bool fits = fm.horizontalAdvance(s.mid(start, pos - start)) <= width;
            if (!fits && end >= 0) break;
            end = pos;
            if (!fits) break;
        }
        cut(start, end);
        start = end;
        while (start < n && s[start] == QLatin1Char(' ')) ++start;
    }
    return out;
}

}  // namespace

std::vector<TextLine> LayoutText(const QString& text, const QFontMetricsF& metrics, double width,
                                 unsigned format) {
    const bool singleLine = format & DT_SINGLELINE;
    std::vector<TextLine> lines;
    for (const QString& paragraph : Paragraphs(text, singleLine)) {
        const TextLine line = StripPrefixes(paragraph, !(format & DT_NOPREFIX));
        if ((format & DT_WORDBREAK) && !singleLine) {
            for (auto& piece : WrapLine(line, metrics, width)) lines.push_back(std::move(piece));
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}
