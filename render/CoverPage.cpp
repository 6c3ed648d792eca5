#include "render/CoverPage.h"

#include <QPainter>
#include <cmath>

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
    QPainterSurface surface(painter, SurfaceOptionsFor(setup));
    DrawCover(surface, film, style, background);
}

}  // namespace velorine
