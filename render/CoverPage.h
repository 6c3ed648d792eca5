// Page set-up shared by every output: the screen view, the printer, the print preview and the
// files of velorine-render all draw a cover through DrawCoverPage.
#pragma once

#include <QSize>
#include <functional>

#include "platform/qt/QPainterSurface.h"

class QPainter;

namespace velorine {

class CVelorineDoc;
class CImageObject;
class DibImageCache;
struct CoverStyleRecord;

// A page or a drawing area in millimetres; its centre is the cover's centre.
struct PageSize {
    double widthMm = 297;
    double heightMm = 210;
};

// How one page is drawn. The surface reports the area in whole millimetres, as the platform does.
struct PageSetup {
    PageSize page;
    double dpi = 300;         // device pixels per inch of the painter
    bool printing = true;     // paper and preview; false on screen
    bool raster = true;       // real raster operations (screen, PNG); false for PDF, SVG, printers
    bool whitePaper = false;  // fill the page white before drawing (files of the renderer)
    DibImageCache* images = nullptr;  // decoded pictures shared between pages, or null
    // Told of each picture left out because it could not be held (its size in pixels).
    std::function<void(int width, int height)> pictureSkipped;
    // Told of each text drawn and of what did not show of it (see TextFitRecorder), or null.
    std::function<void(const TextFit&)> textDrawn;
    // What a vector output draws in place of a picture (QPainterSurfaceOptions), or null.
    std::function<QImage(const QImage& picture)> pictureStandIn;
};

int WholeMillimetres(double mm);
QPainterSurfaceOptions SurfaceOptionsFor(const PageSetup& setup);
// The page in device pixels at dpi, rounded to the nearest pixel.
QSize PixelSize(const PageSize& page, double dpi);

// The cover pass on painter; the printing correction of the spine title follows
// setup.printing and style.ProblemeTitre.
void DrawCoverPage(QPainter& painter, const CVelorineDoc& film, const CoverStyleRecord& style,
                   CImageObject* background, const PageSetup& setup);

}  // namespace velorine
