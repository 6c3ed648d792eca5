// Page set-up shared by every output: the screen view, the printer, the print preview and the
// files of velorine-render all draw a cover through DrawCoverPage.
#pragma once

#include <QSize>
#include <functional>

#include "platform/qt/QPainterSurface.h"
#include "render/PageCorrection.h"

class QPainter;

namespace velorine {

class CVelorineDoc;
class CImageObject;
class DibImageCache;
class ScreenPictureCache;
struct CoverStyleRecord;

// A page or a drawing area in millimetres; its centre is the cover's centre.
struct PageSize {
    PageSize() = default;
    PageSize(double width, double height) : widthMm(width), heightMm(height) {}

    double widthMm = 297;
    double heightMm = 210;
    // How the printer misplaces this page, made good when the page is drawn for paper or a file
    // (setup.printing); the screen is never corrected.
    PageCorrection correction;
};

// How one page is drawn. The surface reports the area in whole millimetres, as the platform does.
struct PageSetup {
    PageSize page;
    double dpi = 300;         // device pixels per inch of the painter
    bool printing = true;     // paper and preview; false on screen
    bool raster = true;       // real raster operations (screen, PNG); false for PDF, SVG, printers
    bool whitePaper = false;  // fill the page white before drawing (files of the renderer)
    DibImageCache* images = nullptr;  // decoded pictures shared between pages, or null
    // Raster only: pictures kept between paints at the screen's size, or null.
    ScreenPictureCache* screenPictures = nullptr;
    // Raster only: pictures that part by one unit meet (QPainterSurfaceOptions), for the screen.
    bool closePartings = false;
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
// setup.printing and style.ProblemeTitre, and so does the page's correction.
void DrawCoverPage(QPainter& painter, const CVelorineDoc& film, const CoverStyleRecord& style,
                   CImageObject* background, const PageSetup& setup);

// While it lives, painter draws setup's page where its correction puts it: moved and scaled
// when setup.printing and the page has a correction, unchanged otherwise.
class CorrectedPage {
public:
    CorrectedPage(QPainter& painter, const PageSetup& setup);
    ~CorrectedPage();
    CorrectedPage(const CorrectedPage&) = delete;
    CorrectedPage& operator=(const CorrectedPage&) = delete;

private:
    QPainter* painter_;
};

}  // namespace velorine
