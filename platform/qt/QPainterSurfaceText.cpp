// Fonts and text: TextOut at a reference point under the alignment and escapement, and
// DrawText's word-wrapped, clipped lines laid out one font height apart (ascent + descent,
// no leading), with the '&' prefix processed here. Both measure in the font's own units (the
// logical ones it was selected in) and draw through the painter scaled to the device, so a
// text's width and its line breaks are the same at every resolution: a font sized in device
// pixels rounds to a whole pixel, a different fraction of its box at each resolution.
#include <QFontMetricsF>
#include <QPaintEngine>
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

namespace {

// Qt draws nothing of a font larger than this many pixels (6.55 m under MM_HIMETRIC).
constexpr int kMaxFontUnits = 0xffff;

// The faces fonts name, and the face drawn for each: the metric-compatible one made for it,
// asked for by its own name. Through fontconfig's aliases the face would depend on the
// machine's configuration (without its metric aliases, as in a thumbnailer's sandbox,
// "Times New Roman" is any sans face), and with the face where every line breaks.
struct Face {
    const char* named;
    const char* drawn;
};
constexpr Face kFaces[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

// The families to ask for: the face drawn, then the name itself, which the configuration's
// aliases still resolve where that face is missing.
QStringList Families(const char* faceName) {
    const QString named = QString::fromLatin1(faceName);
    // The device's own font.
    if (named.isEmpty() || named == QLatin1String("System"))
        return {QStringLiteral("Liberation Sans")};
    for (const Face& face : kFaces)
        if (named.compare(QLatin1String(face.named), Qt::CaseInsensitive) == 0)
            return {QString::fromLatin1(face.drawn), named};
    return {named};
}

}  // namespace

QFont QPainterSurface::DrawnFont(const LOGFONT& lf) const {
    // An SVG file holds no font: it names each as the cover does, for its reader to find. The
    // lines were laid out with the face that is drawn everywhere else.
    const QPaintEngine* engine = painter_.paintEngine();
    if (!engine || engine->type() != QPaintEngine::SVG) return qfont_;
    QFont named = qfont_;
    named.setFamilies({Families(lf.lfFaceName).constLast()});
    return named;
}

QFont QPainterSurface::RealiseFont(const LOGFONT& lf) const {
    QFont font;
    font.setFamilies(Families(lf.lfFaceName));
    // Height 0 is the device's default font, 16 pixels at 96 dpi.
    const double units = lf.lfHeight == 0 ? 16.0 * options_.dpi / 96.0 / DeviceScale()
                                          : std::abs(double(lf.lfHeight));
    font.setPixelSize(int(std::clamp(std::lround(units), 1L, long(kMaxFontUnits))));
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

namespace {

// Draws in the font's units from here on: the painter scaled by the device pixels of one of
// them. Left as it is at one pixel a unit (MM_TEXT, or the SVG's 2540 dpi), so those outputs
// keep their plain coordinates.
void ScaleToFont(QPainter& painter, double scale) {
    if (scale != 1.0) painter.scale(scale, scale);
}

}  // namespace

void QPainterSurface::TextOut(int x, int y, std::string_view bytes) {
    FlushPendingMask();
    const QString text = FromCp1252(bytes);
    painter_.save();
    painter_.setFont(drawnFont_);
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
    ScaleToFont(painter_, fontScale_);
    if (bkMode_ == OPAQUE)
        painter_.fillRect(QRectF(dx, dy - fm.ascent(), width, fm.ascent() + fm.descent()),
                          ToQColor(bkColor_));
    painter_.setPen(ToQColor(textColor_));
    painter_.drawText(QPointF(dx, dy), text);
    painter_.restore();
    if (options_.textDrawn) {
        TextFit fit{bytes, false};
        // In the current mode's logical units.
        fit.extent = mapMode_ == fontMapMode_ ? width : width * fontScale_ / DeviceScale();
        options_.textDrawn(fit);
    }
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
    constexpr double kHalfPixel = 0.5;  // the ink's bounds are whole pixels of the font
    const QRectF ink = fm.boundingRect(line);
    return x + ink.left() < left - kHalfPixel || x + ink.right() > right + kHalfPixel;
}

}  // namespace

int QPainterSurface::DrawText(std::string_view bytes, const RECT& box, unsigned format) {
    FlushPendingMask();
    // The box in the font's units, where the lines are laid out and counted; the device's only
    // clips them.
    double left = ToLayoutX(box.left), right = ToLayoutX(box.right);
    double top = ToLayoutY(box.top), bottom = ToLayoutY(box.bottom);
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const double boxWidth = right - left;
    double deviceLeft = ToDeviceX(box.left), deviceRight = ToDeviceX(box.right);
    double deviceTop = ToDeviceY(box.top), deviceBottom = ToDeviceY(box.bottom);
    if (deviceRight < deviceLeft) std::swap(deviceLeft, deviceRight);
    if (deviceBottom < deviceTop) std::swap(deviceTop, deviceBottom);
    const double scale = fontScale_;

    painter_.save();
    painter_.setFont(drawnFont_);
    const QFontMetricsF fm(qfont_, painter_.device());
    const double ascent = fm.ascent(), lineHeight = fm.ascent() + fm.descent();
    const bool singleLine = format & DT_SINGLELINE;
    const bool clipped = !(format & DT_NOCLIP);

    // Lines start at the top of the box, so below the lines whose top is inside it nothing
    // more can show: those alone are laid out (one more when the last fits exactly).
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();
    if (clipped && !singleLine && lineHeight > 0) {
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
    if (clipped)
        painter_.setClipRect(
            QRectF(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop));
    // A raster device starts the lines on its whole pixels, as the box's edges are.
    const double rasterShift = options_.raster ? deviceTop / scale - top : 0;
    ScaleToFont(painter_, scale);
    if (bkMode_ == OPAQUE)
        painter_.fillRect(
            QRectF(left, y + rasterShift, boxWidth, lineHeight * double(lines.size())),
            ToQColor(bkColor_));
    painter_.setPen(ToQColor(textColor_));
    TextFit fit{bytes, true};
    fit.cutBelow = clipped && laidOut.textLeft;
    const double underlineY = fm.underlinePos();
    const double underlineWidth = std::max(1.0 / scale, fm.lineWidth());
    for (const TextLine& line : lines) {
        double x = left;  // left-aligned lines need no measure
        if (format & DT_CENTER)
            x = left + (boxWidth - Advance(fm, line.text)) / 2;
        else if (format & DT_RIGHT)
            x = right - Advance(fm, line.text);
        const double drawnX = options_.raster ? std::floor(x * scale) / scale : x;
        const double baseline = y + rasterShift + ascent;
        for (const PlacedLine& piece : VisiblePieces(line, fm, drawnX, left, right)) {
            painter_.drawText(QPointF(piece.x, baseline), piece.line.text);
            const auto spans = UnderlineSpans(
                piece.line, [&fm](const QString& part) { return fm.horizontalAdvance(part); });
            for (const auto& [x0, x1] : spans)
                painter_.fillRect(
                    QRectF(piece.x + x0, baseline + underlineY, x1 - x0, underlineWidth),
                    ToQColor(textColor_));
        }
        if (options_.textDrawn && clipped) {
            constexpr double kTolerance = 1e-6;  // of a unit, for lines added up one by one
            const bool blank = IsBlank(line.text);
            if (y >= top - kTolerance && y + lineHeight <= bottom + kTolerance)
                ++fit.wholeLines;
            else if (!blank)
                fit.cutBelow = true;
            if (!blank && InkPassesSides(fm, WithoutTrailingSpaces(line.text), x, left, right))
                fit.cutAtSides = true;
        }
        y += lineHeight;
    }
    painter_.restore();
    if (options_.textDrawn) options_.textDrawn(fit);
    // In the current mode's logical units.
    const double drawn = lineHeight * double(lines.size());
    return int(std::lround(mapMode_ == fontMapMode_ ? drawn : drawn * scale / DeviceScale()));
}

}  // namespace velorine
