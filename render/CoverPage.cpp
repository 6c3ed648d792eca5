#include "render/CoverPage.h"

#include <QPainter>
#include <cmath>

#include "cover/CoverGeometry.h"
#include "cover/DrawCover.h"

namespace velorine {

int WholeMillimetres(double mm) { return int(std::floor(mm + 1e-9)); }

QPainterSurfaceOptions SurfaceOptionsFor(const PageSetup& setup) {
    QPainterSurfaceOptions o;
    o.widthMm = WholeMillimetres(setup.page.widthMm);
    o.heightMm = WholeMillimetres(setup.page.heightMm);
    o.dpi = setup.dpi;
    o.printing = setup.printing;
    o.raster = setup.raster;
    o.images = setup.images;
    o.screenPictures = setup.screenPictures;
    o.closePartings = setup.closePartings;
    o.pictureSkipped = setup.pictureSkipped;
    o.textDrawn = setup.textDrawn;
    o.pictureStandIn = setup.pictureStandIn;
    return o;
}

QSize PixelSize(const PageSize& page, double dpi) {
    return QSize(int(std::lround(page.widthMm * dpi / 25.4)),
                 int(std::lround(page.heightMm * dpi / 25.4)));
}

void DrawCoverPage(QPainter& painter, const CVelorineDoc& film, const CoverStyleRecord& style,
                   CImageObject* background, const PageSetup& setup) {
    if (setup.whitePaper)
        painter.fillRect(QRect(QPoint(0, 0), PixelSize(setup.page, setup.dpi)), Qt::white);
    CorrectedPage corrected(painter, setup);
    QPainterSurface surface(painter, SurfaceOptionsFor(setup));
    DrawCover(surface, film, style, background);
}

CorrectedPage::CorrectedPage(QPainter& painter, const PageSetup& setup)
    : painter_(setup.printing && !setup.page.correction.IsNone() ? &painter : nullptr) {
    if (!painter_) return;
    // The page centre the pass measures from, in device pixels.
    const CoverCentre c =
        PageCentre(WholeMillimetres(setup.page.widthMm), WholeMillimetres(setup.page.heightMm));
    const QPointF centre(c.Xc * setup.dpi / 2540, -c.Yc * setup.dpi / 2540);
    painter_->save();
    painter_->setTransform(CorrectionTransform(setup.page.correction, setup.dpi, centre), true);
}

CorrectedPage::~CorrectedPage() {
    if (painter_) painter_->restore();
}

}  // namespace velorine
