// Fonts and text: TextOut at a reference point under the alignment and escapement, and
// DrawText's word-wrapped, clipped lines laid out one font height apart (ascent + descent,
// no leading), with the '&' prefix processed here.
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/qt/Cp1252Text.h"
#include "platform/qt/QPainterSurface.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/TextLayout.h"

namespace velorine {

QFont QPainterSurface::RealiseFont(const LOGFONT& lf) const {
    QFont font(QString::fromLatin1(lf.lfFaceName));
    if (std::string_view(lf.lfFaceName) == "System" || lf.lfFaceName[0] == 0)
        font = QFont(QStringLiteral("Liberation Sans"));
    const double px =
        lf.lfHeight == 0 ? 16.0 * options_.dpi / 96.0 : ToDeviceLength(std::abs(lf.lfHeight));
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
    TextFit fit;
    TextOut(x, y, bytes, fit);
}

void QPainterSurface::TextOut(int x, int y, std::string_view bytes, TextFit& fit) {
    FlushPendingMask();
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
    fit = {};
    fit.known = true;
    fit.extent = mapMode_ == MM_HIMETRIC ? width * 2540.0 / options_.dpi : width;
}

namespace {

bool IsBlank(const QString& text) {
    for (const QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

QString WithoutTrailingSpaces(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

// Whether the glyphs of a line drawn from x reach past left or right. Only a line wider than
// the box can; a little wider, the glyphs' side bearings may still keep their ink inside.
bool InkPassesSides(const QFontMetricsF& fm, const QString& line, double x, double left,
                    double right) {
    if (Advance(fm, line, right - left) <= right - left) return false;
    if (line.size() > kMeasuredPiece) return true;
    constexpr double kHalfPixel = 0.5;  // the ink's bounds are whole pixels
    const QRectF ink = fm.boundingRect(line);
    return x + ink.left() < left - kHalfPixel || x + ink.right() > right + kHalfPixel;
}

}  // namespace

int QPainterSurface::DrawText(std::string_view bytes, const RECT& box, unsigned format) {
    FlushPendingMask();
    return TextInBox(bytes, box, format, qfont_, true, false, nullptr);
}

int QPainterSurface::DrawText(std::string_view bytes, const RECT& box, unsigned format,
                              TextFit& fit) {
    FlushPendingMask();
    return TextInBox(bytes, box, format, qfont_, true, false, &fit);
}

bool QPainterSurface::MeasureText(const LOGFONT& font, std::string_view bytes, const RECT* box,
                                  unsigned format, bool allLines, TextFit& fit) const {
    const QFont qfont = RealiseFont(font);
    if (box) {
        TextInBox(bytes, *box, format, qfont, false, allLines, &fit);
        return true;
    }
    const QFontMetricsF fm(qfont, painter_.device());
    const double width = fm.horizontalAdvance(FromCp1252(bytes));
    fit = {};
    fit.known = true;
    fit.extent = mapMode_ == MM_HIMETRIC ? width * 2540.0 / options_.dpi : width;
    return true;
}

int QPainterSurface::TextInBox(std::string_view bytes, const RECT& box, unsigned format,
                               const QFont& font, bool paint, bool allLines, TextFit* fit) const {
    double left = ToDeviceX(box.left), right = ToDeviceX(box.right);
    double top = ToDeviceY(box.top), bottom = ToDeviceY(box.bottom);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const double boxWidth = right - left;

    const QFontMetricsF fm(font, painter_.device());
    const double ascent = fm.ascent(), lineHeight = fm.ascent() + fm.descent();
    const bool singleLine = format & DT_SINGLELINE;
    const bool clipped = !(format & DT_NOCLIP);

    // Lines start at the top of the box, so below the lines whose top is inside it nothing
    // more can show: those alone are laid out (one more when the last fits exactly).
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();
    if (clipped && !singleLine && lineHeight > 0 && !allLines) {
        const double rows = std::floor((bottom - top) / lineHeight) + 1;
        if (rows < double(maxLines)) maxLines = std::size_t(std::max(rows, 0.0));
    }
    const LaidOutText laidOut = LayoutText(FromCp1252(bytes), fm, boxWidth, format, maxLines);
    const std::vector<TextLine>& lines = laidOut.lines;
    double y = top;
    if (singleLine && (format & DT_VCENTER))
        y = top + (bottom - top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        y = bottom - lineHeight;
    if (paint) {
        painter_.save();
        painter_.setFont(font);
        if (clipped) painter_.setClipRect(QRectF(left, top, boxWidth, bottom - top));
        if (bkMode_ == OPAQUE)
            painter_.fillRect(QRectF(left, y, boxWidth, lineHeight * double(lines.size())),
                              ToQColor(bkColor_));
        painter_.setPen(ToQColor(textColor_));
    }
    if (fit) {
        *fit = {};
        fit->known = true;
        fit->lines = int(std::min<std::size_t>(lines.size(), std::numeric_limits<int>::max()));
        fit->cutBelow = clipped && laidOut.textLeft;
    }
    const double underlineY = fm.underlinePos(), underlineWidth = std::max(1.0, fm.lineWidth());
    bool wholeSoFar = true;
    for (const TextLine& line : lines) {
        double x = left;  // left-aligned lines need no measure
        if (format & DT_CENTER)
            x = left + (boxWidth - Advance(fm, line.text)) / 2;
        else if (format & DT_RIGHT)
            x = right - Advance(fm, line.text);
        if (options_.raster) x = std::floor(x);
        const double baseline = y + ascent;
        if (paint)
            for (const PlacedLine& piece : VisiblePieces(line, fm, x, left, right)) {
                painter_.drawText(QPointF(piece.x, baseline), piece.line.text);
                const auto spans = UnderlineSpans(
                    piece.line, [&fm](const QString& part) { return fm.horizontalAdvance(part); });
                for (const auto& [x0, x1] : spans)
                    painter_.fillRect(
                        QRectF(piece.x + x0, baseline + underlineY, x1 - x0, underlineWidth),
                        ToQColor(textColor_));
            }
        if (fit && clipped) {
            constexpr double kTolerance = 1e-6;  // of a pixel, for lines added up one by one
            const bool blank = IsBlank(line.text);
            if (y >= top - kTolerance && y + lineHeight <= bottom + kTolerance) {
                ++fit->wholeLines;
                if (wholeSoFar)
                    fit->wholeBytes = std::size_t(std::max<qsizetype>(line.sourceEnd, 0));
            } else {
                wholeSoFar = false;
                if (!blank) fit->cutBelow = true;
            }
            if (!blank && InkPassesSides(fm, WithoutTrailingSpaces(line.text), x, left, right))
                fit->cutAtSides = true;
        }
        y += lineHeight;
    }
    if (fit && !clipped) fit->wholeBytes = bytes.size();
    if (paint) painter_.restore();
    const double drawn = lineHeight * double(lines.size());
    return int(std::lround(mapMode_ == MM_HIMETRIC ? drawn * 2540.0 / options_.dpi : drawn));
}

}  // namespace velorine
