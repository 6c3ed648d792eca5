#include "cover/DrawCover.h"

#include "film/VelorineDoc.h"
#include "settings/CoverStyle.h"

namespace velorine {

void DrawCover(DrawingSurface& dc, const CoverLayout& layout, const CVelorineDoc& doc,
               const CoverStyleRecord& style, CImageObject* background,
               const CoverPassOptions& options) {
    dc.SetMapMode(MM_HIMETRIC);
    const int titleEscapement = (dc.IsPrinting() && style.ProblemeTitre != 0) ? 900 : 2700;
    // Asked in this order: the surface records its calls.
    const int horzSize = dc.GetDeviceCaps(HORZSIZE);
    const int vertSize = dc.GetDeviceCaps(VERTSIZE);
    const CoverCentre c = PageCentre(horzSize, vertSize);

    DrawFoldMarks(dc, layout, c);
    if (style.IsFondImage == 0)
        DrawSolidBackground(dc, layout, c, style);
    else
        DrawPictureBackground(dc, layout, c, style, background);
    DrawSmallPosterBox(dc, layout, c, style);
    DrawPosters(dc, layout, c, doc.m_pAffiche.get());
    DrawCoverTexts(dc, layout, c, doc, style, titleEscapement, options);
}

}  // namespace velorine
