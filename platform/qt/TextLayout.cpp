#include "platform/qt/TextLayout.h"

#include <QHash>

namespace velorine {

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
//
// Whether a candidate line fits is decided by measuring it whole. Shaping the growing line
// again for every word made long texts quadratic, so each word and each run of spaces is
// measured once and a candidate is first judged by their sum: with kerning off nothing joins
// glyphs across a space, so the sum is the whole measure, and only a candidate within a line
// height of the width is measured whole to be sure.
std::vector<TextLine> WrapLine(const TextLine& line, const QFontMetricsF& fm, double width) {
    std::vector<TextLine> out;
    const QString& s = line.text;
    const qsizetype n = s.size();
    // Pieces are cut in order, so the underlined positions (ascending) are walked once.
    std::size_t nextUnderlined = 0;
    auto cut = [&](qsizetype from, qsizetype to) {
        TextLine piece;
        piece.text = s.mid(from, to - from);
        const auto& u = line.underlined;
        while (nextUnderlined < u.size() && u[nextUnderlined] < from) ++nextUnderlined;
        for (; nextUnderlined < u.size() && u[nextUnderlined] < to; ++nextUnderlined)
            piece.underlined.push_back(int(u[nextUnderlined] - from));
        out.push_back(std::move(piece));
    };
    if (n == 0) {
        out.push_back(line);
        return out;
    }
    const double slack = fm.height();
    // Most texts fit on one line: the growing candidates are never wider than the whole.
    if (fm.horizontalAdvance(s) <= width - slack) {
        out.push_back(line);
        return out;
    }
    auto isSpace = [&](qsizetype i) { return s[i] == QLatin1Char(' '); };
    // advance[i]: the advance of the run of spaces or of the word that starts at i; a text
    // repeats most of its words, and nearly all of its spaces, so each is shaped once.
    std::vector<double> advance(std::size_t(n), 0.0);
    QHash<QString, double> measured;
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i;
        while (j < n && isSpace(j) == isSpace(i)) ++j;
        const QString token = s.mid(i, j - i);
        auto it = measured.constFind(token);
        if (it == measured.constEnd()) it = measured.insert(token, fm.horizontalAdvance(token));
        advance[std::size_t(i)] = *it;
        i = j;
    }
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = -1;  // end of the last word that fits; the first word always stays
        double sum = 0;
        for (qsizetype pos = start; pos < n;) {
            for (int run = 0; run < 2 && pos < n; ++run) {
                if (isSpace(pos) != (run == 0)) continue;
                sum += advance[std::size_t(pos)];
                const bool space = isSpace(pos);
                while (pos < n && isSpace(pos) == space) ++pos;
            }
            bool fits;
            if (sum <= width - slack)
                fits = true;
            else if (sum > width + slack)
                fits = false;
            else
                fits = fm.horizontalAdvance(s.mid(start, pos - start)) <= width;
            if (!fits && end >= 0) break;
            end = pos;
            if (!fits) break;
        }
        cut(start, end);
        start = end;
        while (start < n && isSpace(start)) ++start;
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

std::vector<std::pair<double, double>> UnderlineSpans(
    const TextLine& line, const std::function<double(const QString&)>& measure) {
    // With kerning off, the advance of a run is the sum of its pieces' advances: each edge is
    // the one before it plus the piece between them.
    std::vector<std::pair<double, double>> spans;
    spans.reserve(line.underlined.size());
    double x = 0;
    qsizetype measuredTo = 0;
    for (const int u : line.underlined) {
        if (u > measuredTo) x += measure(line.text.mid(measuredTo, u - measuredTo));
        const double right = x + measure(line.text.mid(u, 1));
        spans.emplace_back(x, right);
        x = right;
        measuredTo = u + 1;
    }
    return spans;
}

}  // namespace velorine
