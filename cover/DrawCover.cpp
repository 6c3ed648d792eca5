#include "cover/DrawCover.h"

#include "film/VelorineDoc.h"
#include "settings/CoverStyle.h"

void DrawCover(DrawingSurface& dc, const CVelorineDoc& doc, const CoverStyleRecord& style,
               CImageObject* background) {
    (void)background;
    dc.SetMapMode(MM_HIMETRIC);
    const int titleEscapement = (dc.IsPrinting() && style.ProblemeTitre != 0) ? 900 : 2700;
    const CoverCentre c{dc.GetDeviceCaps(HORZSIZE) * 50, -(dc.GetDeviceCaps(VERTSIZE) * 50)};

    DrawFoldMarks(dc, c);
    if (style.IsFondImage == 0) DrawSolidBackground(dc, c, style);
    DrawSmallPosterBox(dc, c, style);
    DrawCoverTexts(dc, c, doc, style, titleEscapement);
}
