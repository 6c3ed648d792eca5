#include "render/CalibrationPage.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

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

// Millimetres from units, in French: "197", "184,5".
std::string Millimetres(int units) {
    std::string mm = std::to_string(units / 100);
    if (const int tenths = units % 100 / 10) mm += "," + std::to_string(tenths);
    return mm;
}

// Where the reading text goes across: the widest span of the page's left half between the lines
// the page draws there (the pieces' edges, the folds, the vertical ruler at the centre), so
// that no line runs through it.
std::pair<int, int> TextSpan(const CoverLayout& layout) {
    std::set<int> lines{0};
    for (const CoverRect& piece : layout.pieces)
        for (const int x : {piece.left, piece.right})
            if (x < 0) lines.insert(x);
    for (const CoverFold& fold : layout.folds)
        if (fold.x < 0) lines.insert(fold.x);
    std::pair<int, int> widest{0, 0};
    for (auto it = lines.begin(); std::next(it) != lines.end(); ++it)
        if (*std::next(it) - *it > widest.second - widest.first) widest = {*it, *std::next(it)};
    return widest;
}

}  // namespace

void DrawCalibrationPage(DrawingSurface& dc, const CoverLayout& layout, std::string_view printer) {
    dc.SetMapMode(MM_HIMETRIC);
    const int horz = dc.GetDeviceCaps(HORZSIZE), vert = dc.GetDeviceCaps(VERTSIZE);
    const CoverCentre c = PageCentre(horz, vert);
    const LOGPEN oldPen = dc.SelectObject(LOGPEN{PS_SOLID, kCalibrationPen, 0});

    // The cover as it would be printed: the outline of each piece and the fold marks.
    for (const CoverRect& piece : layout.pieces) {
        const CoverRect cover = piece.At(c);
        Line(dc, cover.left, cover.top, cover.right, cover.top);
        Line(dc, cover.right, cover.top, cover.right, cover.bottom);
        Line(dc, cover.right, cover.bottom, cover.left, cover.bottom);
        Line(dc, cover.left, cover.bottom, cover.left, cover.top);
    }
    DrawFoldMarks(dc, layout, c);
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
    const int span = std::min(100, reachX / 10 * 10);
    const std::string title = Utf8ToCp1252("Page de calibration de l'imprimante");
    const std::string text = Utf8ToCp1252(
        "Imprimante : " + std::string(printer) +
        ". Cette page est imprimée sans correction.\n"
        "Trouvez le milieu de la feuille en la pliant en deux dans la largeur, puis dans la "
        "hauteur. Lisez sur la règle horizontale la valeur où passe le pli vertical, et sur la "
        "règle verticale celle où passe le pli horizontal : ce sont les décalages horizontal et "
        "vertical à saisir, en millimètres.\n"
        "Échelle : mesurez la distance entre les repères -" +
        std::to_string(span) + " et " + std::to_string(span) +
        " de la règle horizontale ; pour L mm, saisissez " + std::to_string(200 * span) +
        " / L %.\n"
        "Le cadre et ses plis sont ceux d'une jaquette (" +
        Millimetres(layout.width) + " × " + Millimetres(layout.height) + " mm).");
    const LOGFONT bold = dc.CreatePointFontIndirect(Font(120, FW_BOLD));
    dc.SelectObject(bold);
    // In the upper left, between the lines drawn there, clear of the horizontal ruler.
    const auto [from, to] = TextSpan(layout);
    const int left = c.Xc + from + 400, right = c.Xc + to - 300, top = c.Yc + layout.height / 2;
    const RECT titleBox{left, top - 350, right, top - 1050};
    dc.DrawText(title, titleBox, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(dc.CreatePointFontIndirect(Font(90, FW_NORMAL)));
    const RECT box{left, top - 1150, right, c.Yc + 800};
    dc.DrawText(text, box, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
}

void DrawCalibrationPage(QPainter& painter, const PageSetup& setup, std::string_view printer) {
    PageSetup uncorrected = setup;
    uncorrected.page.correction = {};
    if (uncorrected.whitePaper)
        painter.fillRect(QRect(QPoint(0, 0), PixelSize(uncorrected.page, uncorrected.dpi)),
                         Qt::white);
    QPainterSurface surface(painter, SurfaceOptionsFor(uncorrected));
    DrawCalibrationPage(surface, uncorrected.layout, printer);
}

}  // namespace velorine
