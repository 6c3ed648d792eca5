// Fonts and text: TextOut at a reference point under the alignment and escapement, and
// DrawText's word-wrapped, clipped lines laid out one font height apart (ascent + descent,
// no leading), with the '&' prefix processed here.
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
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
}

int QPainterSurface::DrawText(std::string_view bytes, const RECT& box, unsigned format) {
    FlushPendingMask();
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

    const std::vector<TextLine> lines = LayoutText(FromCp1252(bytes), fm, boxWidth, format);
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
    for (const TextLine& line : lines) {
        double x = left;  // left-aligned lines need no measure
        if (format & DT_CENTER)
            x = left + (boxWidth - fm.horizontalAdvance(line.text)) / 2;
        else if (format & DT_RIGHT)
            x = right - fm.horizontalAdvance(line.text);
        if (options_.raster) x = std::floor(x);
        const double baseline = y + ascent;
        painter_.drawText(QPointF(x, baseline), line.text);
        const auto spans = UnderlineSpans(
            line, [&fm](const QString& piece) { return fm.horizontalAdvance(piece); });
        for (const auto& [x0, x1] : spans)
            painter_.fillRect(QRectF(x + x0, baseline + underlineY, x1 - x0, underlineWidth),
                              ToQColor(textColor_));
        y += lineHeight;
    }
    painter_.restore();
    const double drawn = lineHeight * double(lines.size());
    return int(std::lround(mapMode_ == MM_HIMETRIC ? drawn * 2540.0 / options_.dpi : drawn));
}

}  // namespace velorine
