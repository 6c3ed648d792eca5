#include "platform/qt/TextLayout.h"

#include <QHash>
#include <algorithm>

namespace velorine {

namespace {

// A paragraph as drawn, and where each of its drawn characters ends in the paragraph as written:
// empty when no prefix was taken out, the two being the same.
struct StrippedParagraph {
    TextLine line;
    std::vector<qsizetype> endOf;  // endOf[i]: the written position after drawn character i
    qsizetype SourceEnd(qsizetype drawnEnd) const {
        return endOf.empty() || drawnEnd == 0 ? drawnEnd : endOf[std::size_t(drawnEnd - 1)];
    }
};

StrippedParagraph StripPrefixes(const QString& s, bool process) {
    StrippedParagraph out;
    if (!process || !s.contains(QLatin1Char('&'))) {
        out.line.text = s;
        return out;
    }
    out.line.text.reserve(s.size());
    out.endOf.reserve(std::size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) {
            out.line.text.append(s[i]);
            out.endOf.push_back(i + 1);
        } else if (i + 1 < s.size()) {
            ++i;  // "&&" is one '&'; '&' and any other character underlines that character
            if (s[i] != QLatin1Char('&')) out.line.underlined.push_back(int(out.line.text.size()));
            out.line.text.append(s[i]);
            out.endOf.push_back(i + 1);
        }
    }
    return out;
}

bool IsLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Where the paragraphs of a text end: at their line break, or at the end of the text. Each kind
// of break is looked for again only once passed, so the text is read once however many
// paragraphs it has.
class ParagraphEnds {
public:
    explicit ParagraphEnds(const QString& text)
        : text_(text), lf_(text.indexOf(QLatin1Char('\n'))), cr_(text.indexOf(QLatin1Char('\r'))) {}
    qsizetype From(qsizetype from) {
        if (lf_ >= 0 && lf_ < from) lf_ = text_.indexOf(QLatin1Char('\n'), from);
        if (cr_ >= 0 && cr_ < from) cr_ = text_.indexOf(QLatin1Char('\r'), from);
        qsizetype end = text_.size();
        if (lf_ >= 0) end = std::min(end, lf_);
        if (cr_ >= 0) end = std::min(end, cr_);
        return end;
    }

private:
    const QString& text_;
    qsizetype lf_, cr_;
};

bool HasTextFrom(const QString& text, qsizetype from) {
    for (; from < text.size(); ++from)
        if (text[from] != QLatin1Char(' ') && !IsLineBreak(text[from])) return true;
    return false;
}

// The length of the piece of s that starts at from: kMeasuredPiece characters, or what is left,
// without parting a surrogate pair.
qsizetype PieceLength(const QString& s, qsizetype from) {
    qsizetype n = std::min(kMeasuredPiece, s.size() - from);
    if (from + n < s.size() && n > 1 && s[from + n - 1].isHighSurrogate()) --n;
    return n;
}

// Greedy word wrap of one paragraph, which starts at paragraphStart in the text laid out, into at
// most room lines, added to out: a line takes as many whole words as fit; a single word wider
// than the box stays whole on its line and is clipped. Spaces at a break belong to neither line.
// Returns where the text that was not laid out starts, as drawn (its size when all of it was).
//
// Whether a candidate line fits is decided by measuring it whole. Shaping the growing line
// again for every word made long texts quadratic, so each word and each run of spaces is
// measured once and a candidate is first judged by their sum: with kerning off nothing joins
// glyphs across a space, so the sum is the whole measure, and only a candidate within a line
// height of the width is measured whole to be sure. Words are measured as the lines reach them,
// so the lines that are not laid out cost nothing.
qsizetype WrapParagraph(const StrippedParagraph& paragraph, qsizetype paragraphStart,
                        const QFontMetricsF& fm, double width, std::size_t room,
                        std::vector<TextLine>& out) {
    const TextLine& line = paragraph.line;
    const QString& s = line.text;
    const qsizetype n = s.size();
    if (room == 0) return 0;
    // Pieces are cut in order, so the underlined positions (ascending) are walked once.
    std::size_t nextUnderlined = 0;
    auto cut = [&](qsizetype from, qsizetype to) {
        TextLine piece;
        piece.text = s.mid(from, to - from);
        const auto& u = line.underlined;
        while (nextUnderlined < u.size() && u[nextUnderlined] < from) ++nextUnderlined;
        for (; nextUnderlined < u.size() && u[nextUnderlined] < to; ++nextUnderlined)
            piece.underlined.push_back(int(u[nextUnderlined] - from));
        piece.sourceEnd = paragraphStart + paragraph.SourceEnd(to);
        out.push_back(std::move(piece));
    };
    const double slack = fm.height();
    // Most texts fit on one line: the growing candidates are never wider than the whole.
    if (n == 0 || Advance(fm, s, width - slack) <= width - slack) {
        out.push_back(line);
        out.back().sourceEnd = paragraphStart + paragraph.SourceEnd(n);
        return n;
    }
    auto isSpace = [&](qsizetype i) { return s[i] == QLatin1Char(' '); };
    // A text repeats most of its words, and nearly all of its spaces, so each is shaped once.
    // Beyond width + slack a measure only says that the run does not fit, so a run is not
    // measured further than that.
    QHash<QString, double> measured;
    auto runAdvance = [&](qsizetype i, qsizetype& end) {
        end = i;
        while (end < n && isSpace(end) == isSpace(i)) ++end;
        const QString run = s.mid(i, end - i);
        auto it = measured.constFind(run);
        if (it == measured.constEnd()) it = measured.insert(run, Advance(fm, run, width + slack));
        return *it;
    };
    qsizetype start = 0;
    while (start < n) {
        if (room == 0) return start;
        qsizetype end = -1;  // end of the last word that fits; the first word always stays
        double sum = 0;
        for (qsizetype pos = start; pos < n;) {
            // A run of spaces, then a word.
            for (int run = 0; run < 2 && pos < n; ++run)
                if (isSpace(pos) == (run == 0)) sum += runAdvance(pos, pos);
            bool fits;
            if (sum <= width - slack)
                fits = true;
            else if (sum > width + slack)
                fits = false;
            else
                fits = Advance(fm, s.mid(start, pos - start)) <= width;
            if (!fits && end >= 0) break;
            end = pos;
            if (!fits) break;
        }
        cut(start, end);
        --room;
        start = end;
        while (start < n && isSpace(start)) ++start;
    }
    return n;
}

}  // namespace

double Advance(const QFontMetricsF& metrics, const QString& text, double limit) {
    if (text.size() <= kMeasuredPiece) return metrics.horizontalAdvance(text);
    double sum = 0;
    for (qsizetype from = 0; from < text.size() && sum <= limit;) {
        const qsizetype n = PieceLength(text, from);
        sum += metrics.horizontalAdvance(text.mid(from, n));
        from += n;
    }
    return sum;
}

LaidOutText LayoutText(const QString& text, const QFontMetricsF& metrics, double width,
                       unsigned format, std::size_t maxLines) {
    const bool singleLine = format & DT_SINGLELINE;
    const bool wrap = (format & DT_WORDBREAK) && !singleLine;
    LaidOutText out;
    ParagraphEnds ends(text);
    for (qsizetype from = 0;;) {
        if (out.lines.size() >= maxLines) {
            out.textLeft = HasTextFrom(text, from);
            break;
        }
        const qsizetype to = singleLine ? text.size() : ends.From(from);
        const StrippedParagraph paragraph =
            StripPrefixes(text.mid(from, to - from), !(format & DT_NOPREFIX));
        if (!wrap) {
            out.lines.push_back(paragraph.line);
            out.lines.back().sourceEnd = to;
        } else if (WrapParagraph(paragraph, from, metrics, width, maxLines - out.lines.size(),
                                 out.lines) < paragraph.line.text.size()) {
            out.textLeft = true;
            break;
        }
        if (to == text.size()) break;
        from = to + 1;
        if (text[to] == QLatin1Char('\r') && from < text.size() && text[from] == QLatin1Char('\n'))
            ++from;
    }
    return out;
}

std::vector<PlacedLine> VisiblePieces(const TextLine& line, const QFontMetricsF& metrics, double x,
                                      double left, double right) {
    const QString& s = line.text;
    if (s.size() <= kMeasuredPiece) return {{x, line}};
    std::vector<PlacedLine> out;
    std::size_t u = 0;
    for (qsizetype from = 0; from < s.size() && x < right;) {
        const qsizetype n = PieceLength(s, from);
        PlacedLine piece{x, {s.mid(from, n), {}}};
        for (; u < line.underlined.size() && line.underlined[u] < from + n; ++u)
            piece.line.underlined.push_back(int(line.underlined[u] - from));
        x += metrics.horizontalAdvance(piece.line.text);
        if (x > left) out.push_back(std::move(piece));
        from += n;
    }
    return out;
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
