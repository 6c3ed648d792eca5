#include "render/CalibrationPage.h"

#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cover/CoverGeometry.h"
#include "cover/DrawCover.h"
#include "film/TextCoding.h"
#include "platform/DrawingSurface.h"
#include "platform/qt/QPainterSurface.h"
#include "render/CoverPage.h"

namespace velorine {

namespace {

LOGFONT Font(int tenthsOfPoint, int weight) {
    LOGFONT f;
    f.lfHeight = tenthsOfPoint;
    f.lfWeight = weight;
    f.lfCharSet = ANSI_CHARSET;
    std::strcpy(f.lfFaceName, "Times New Roman");
    return f;
}

void Line(DrawingSurface& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// The tick at tenths of a millimetre from the centre; 0 for none.
int TickHalfLength(int tenths) {
    if (tenths == 0) return 0;  // the cross is there
    if (tenths % 100 == 0) return kCentimetreTick;
    if (tenths % 50 == 0) return kFiveMillimetreTick;
    if (tenths % 10 == 0) return kMillimetreTick;
    return std::abs(tenths) <= kFineRulerMm * 10 ? kHalfMillimetreTick : 0;
}

// Ticks from -reach to +reach millimetres along one axis; across(v) gives the tick's line.
template <typename TickAt>
void Ruler(int reachMm, TickAt tickAt) {
    for (int tenths = -reachMm * 10; tenths <= reachMm * 10; tenths += 5)
        if (const int half = TickHalfLength(tenths)) tickAt(tenths * 10, half);
}

void Label(DrawingSurface& dc, int x, int y, int mm) { dc.TextOut(x, y, std::to_string(mm)); }

}  // namespace

int CalibrationScaleMarkMm(int horzMm) {
    const int reach = horzMm / 2 - kRulerInsetMm;
    return std::min(100, reach / 10 * 10);
}

int CalibrationScaleMarkMm(const PageSetup& setup) {
    return CalibrationScaleMarkMm(WholeMillimetres(setup.page.widthMm));
}

void DrawCalibrationPage(DrawingSurface& dc, const CalibrationWords& words) {
    dc.SetMapMode(MM_HIMETRIC);
    const int horz = dc.GetDeviceCaps(HORZSIZE), vert = dc.GetDeviceCaps(VERTSIZE);
    const CoverCentre c = PageCentre(horz, vert);
    const LOGPEN oldPen = dc.SelectObject(LOGPEN{PS_SOLID, kCalibrationPen, 0});

    // The cover as it would be printed: its outline and its fold marks.
    const CoverRect cover = CoverRectangle(c);
    Line(dc, cover.left, cover.top, cover.right, cover.top);
    Line(dc, cover.right, cover.top, cover.right, cover.bottom);
    Line(dc, cover.right, cover.bottom, cover.left, cover.bottom);
    Line(dc, cover.left, cover.bottom, cover.left, cover.top);
    DrawFoldMarks(dc, c);
    Line(dc, c.Xc - kCentreCrossArm, c.Yc, c.Xc + kCentreCrossArm, c.Yc);
    Line(dc, c.Xc, c.Yc - kCentreCrossArm, c.Xc, c.Yc + kCentreCrossArm);

    const int reachX = horz / 2 - kRulerInsetMm, reachY = vert / 2 - kRulerInsetMm;
    Ruler(reachX, [&](int x, int half) { Line(dc, c.Xc + x, c.Yc + half, c.Xc + x, c.Yc - half); });
    Ruler(reachY, [&](int y, int half) { Line(dc, c.Xc - half, c.Yc + y, c.Xc + half, c.Yc + y); });

    const LOGFONT oldFont = dc.SelectObject(dc.CreatePointFontIndirect(Font(80, FW_NORMAL)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0);
    // Labels beyond the centimetre ticks: below the horizontal ruler, right of the vertical one.
    unsigned oldAlign = dc.SetTextAlign(TA_CENTER | TA_TOP);
    for (int mm = 10; mm <= reachX; mm += 10) {
        Label(dc, c.Xc + mm * 100, c.Yc - kCentimetreTick - 50, mm);
        Label(dc, c.Xc - mm * 100, c.Yc - kCentimetreTick - 50, -mm);
    }
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    for (int mm = 10; mm <= reachY; mm += 10) {
        Label(dc, c.Xc + kCentimetreTick + 80, c.Yc + mm * 100 - 100, mm);
        Label(dc, c.Xc + kCentimetreTick + 80, c.Yc - mm * 100 - 100, -mm);
    }
    dc.SetTextAlign(oldAlign);

    // How to read it, in the back panel's upper part (clear of both rulers).
    const std::string title = Utf8ToCp1252(words.title);
    const std::string text = Utf8ToCp1252(words.text);
    const LOGFONT bold = dc.CreatePointFontIndirect(Font(120, FW_BOLD));
    dc.SelectObject(bold);
    // Left of the spine's fold, clear of the vertical ruler.
    const RECT titleBox{c.Xc - 12600, c.Yc + 9500, c.Xc - 1900, c.Yc + 8800};
    dc.DrawText(title, titleBox, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(dc.CreatePointFontIndirect(Font(90, FW_NORMAL)));
    const RECT box{c.Xc - 12600, c.Yc + 8700, c.Xc - 1900, c.Yc + 800};
    dc.DrawText(text, box, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

void DrawCalibrationPage(QPainter& painter, const PageSetup& setup, const CalibrationWords& words) {
    PageSetup uncorrected = setup;
    uncorrected.page.correction = {};
    if (uncorrected.whitePaper)
        painter.fillRect(QRect(QPoint(0, 0), PixelSize(uncorrected.page, uncorrected.dpi)),
                         Qt::white);
    QPainterSurface surface(painter, SurfaceOptionsFor(uncorrected));
    DrawCalibrationPage(surface, words);
}

}  // namespace velorine
