// Fonts and text: TextOut at a reference point under the alignment and escapement, and
// DrawText's word-wrapped, clipped lines laid out one font height apart (ascent + descent,
// no leading), with the '&' prefix processed here.
#include "platform/qt/Cp1252Text.h"
#include "platform/qt/QPainterSurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A line of DrawText with the prefix characters removed; underlined holds the positions of the
// characters that followed a single '&'.
struct PrefixedLine {
    QString text;
    std::vector<int> underlined;
};

PrefixedLine StripPrefixes(const QString& s, bool process) {
    PrefixedLine out;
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
std::vector<PrefixedLine> WrapLine(const PrefixedLine& line, const QFontMetricsF& fm,
                                   double width) {
    std::vector<PrefixedLine> out;
    const QString& s = line.text;
    const qsizetype n = s.size();
    qsizetype start = 0;
    auto cut = [&](qsizetype from, qsizetype to) {
        PrefixedLine piece;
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

QFont QPainterSurface::RealiseFont(const LOGFONT& lf) const {
    QFont font(QString::fromLatin1(lf.lfFaceName));
    if (std::string_view(lf.lfFaceName) == "System" || lf.lfFaceName[0] == 0)
        font = QFont(QStringLiteral("Liberation Sans"));
    const double px = lf.lfHeight == 0 ? 16.0 * options_.dpi / 96.0
                                       : ToDeviceLength(std::abs(lf.lfHeight));
    font.setPixelSize(std::max(1, int(std::lround(px))));
    if (lf.lfWeight > 0) font.setWeight(QFont::Weight(std::clamp(int(lf.lfWeight), 100, 900)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // The platform's text output neither kerns nor snaps glyphs to a hinting grid here, so the
    // same words break at the same places on screen, in files and on paper.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::ForceOutline));
    return font;
}

void QPainterSurface::TextOut(int x, int y, std::string_view bytes) {
    const QString text = FromCp1252(bytes);
    painter_.save();
    painter_.setFont(qfont_);
    const QFontMetricsF fm(qfont_, painter_.device());
    const double width = fm.horizontalAdvance(text);
    double dx = 0, dy = 0;
    if ((textAlign_ & TA_CENTER) == TA_CENTER)
        dx = -width / 2;
    else if (textAlign_ & TA_RIGHT)
        dx = -width;
    if ((textAlign_ & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (textAlign_ & TA_BOTTOM)
        dy = -fm.descent();
    else
        dy = fm.ascent();
    painter_.translate(ToDeviceX(x), ToDeviceY(y));
    // Escapement is counterclockwise as seen on the page; Qt's rotation is clockwise.
    painter_.rotate(-font_.lfEscapement / 10.0);
    if (bkMode_ == OPAQUE)
        painter_.fillRect(QRectF(dx, dy - fm.ascent(), width, fm.ascent() + fm.descent()),
                          ToQColor(bkColor_));
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(QPointF(dx, dy), text);
    painter_.restore();
}

int QPainterSurface::DrawText(std::string_view bytes, const RECT& box, unsigned format) {
    double left = ToDeviceX(box.left), right = ToDeviceX(box.right);
    double top = ToDeviceY(box.top), bottom = ToDeviceY(box.bottom);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const double boxWidth = right - left;

    painter_.save();
    painter_.setFont(qfont_);
    const QFontMetricsF fm(qfont_, painter_.device());
    const double ascent = fm.ascent(), lineHeight = fm.ascent() + fm.descent();
    const bool singleLine = format & DT_SINGLELINE;

    std::vector<PrefixedLine> lines;
    for (const QString& paragraph : Paragraphs(FromCp1252(bytes), singleLine)) {
        const PrefixedLine line = StripPrefixes(paragraph, !(format & DT_NOPREFIX));
        if ((format & DT_WORDBREAK) && !singleLine) {
            for (auto& piece : WrapLine(line, fm, boxWidth)) lines.push_back(std::move(piece));
        } else {
            lines.push_back(line);
        }
    }

    double y = top;
    if (singleLine && (format & DT_VCENTER))
        y = top + (bottom - top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        y = bottom - lineHeight;
    if (!(format & DT_NOCLIP)) painter_.setClipRect(QRectF(left, top, boxWidth, bottom - top));
    if (bkMode_ == OPAQUE)
        painter_.fillRect(QRectF(left, y, boxWidth, lineHeight * double(lines.size())),
                          ToQColor(bkColor_));
    painter_.setPen(ToQColor(textColor_));
    const double underlineY = fm.underlinePos(), underlineWidth = std::max(1.0, fm.lineWidth());
    for (const PrefixedLine& line : lines) {
        const double width = fm.horizontalAdvance(line.text);
        double x = left;
        if (format & DT_CENTER)
            x = left + (boxWidth - width) / 2;
        else if (format & DT_RIGHT)
            x = right - width;
        if (options_.raster) x = std::floor(x);
        const double baseline = y + ascent;
        painter_.drawText(QPointF(x, baseline), line.text);
        for (int u : line.underlined) {
            const double x0 = x + fm.horizontalAdvance(line.text.left(u));
            const double x1 = x + fm.horizontalAdvance(line.text.left(u + 1));
            painter_.fillRect(QRectF(x0, baseline + underlineY, x1 - x0, underlineWidth),
                              ToQColor(textColor_));
        }
        y += lineHeight;
    }
    painter_.restore();
    const double drawn = lineHeight * double(lines.size());
    return int(std::lround(mapMode_ == MM_HIMETRIC ? drawn * 2540.0 / options_.dpi : drawn));
}
