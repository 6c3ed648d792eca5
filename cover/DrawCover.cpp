#include "cover/DrawCover.h"

#include "film/VelorineDoc.h"
#include "settings/CoverStyle.h"

namespace velorine {

void DrawCover(DrawingSurface& dc, const CVelorineDoc& doc, const CoverStyleRecord& style,
               CImageObject* background) {
    dc.SetMapMode(MM_HIMETRIC);
    const int titleEscapement = (dc.IsPrinting() && style.ProblemeTitre != 0) ? 900 : 2700;
    // Asked in this order: the surface records its calls.
    const int horzSize = dc.GetDeviceCaps(HORZSIZE);
    const int vertSize = dc.GetDeviceCaps(VERTSIZE);
    const CoverCentre c = PageCentre(horzSize, vertSize);

    DrawFoldMarks(dc, c);
    if (style.IsFondImage == 0)
        DrawSolidBackground(dc, c, style);
    else
        DrawPictureBackground(dc, c, style, background);
    DrawSmallPosterBox(dc, c, style);
    DrawPosters(dc, c, doc.m_pAffiche.get());
    DrawCoverTexts(dc, c, doc, style, titleEscapement);
}

}  // namespace velorine
