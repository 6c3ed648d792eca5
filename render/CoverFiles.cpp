#include "render/CoverFiles.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>

#include "cover/DrawCover.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/DibImageCache.h"
#include "platform/qt/QPainterSurface.h"
#include "render/AtomicFileDevice.h"
#include "render/CoverPage.h"
#include "render/PagePng.h"
#include "render/PdfPictures.h"
#include "render/SvgPictureDevice.h"

namespace velorine {

namespace {

// Vector outputs keep positions as exact numbers whatever the device grid. The PDF's grid is
// 1200 dpi: a finer one makes the font engine work on huge glyphs for nothing (2540 dpi cost
// two thirds more time per page). The SVG's is 2540 dpi, one unit exactly 0.01 mm, because
// its page size is a whole number of device units.
constexpr double kPdfDpi = 1200;
constexpr double kSvgDpi = 2540;

void DrawOn(QPainter& painter, const CVelorineDoc& film, const CoverJob& job, double dpi,
            bool raster, DibImageCache* images = nullptr, bool whitePaper = false,
            PdfPictures* pictures = nullptr) {
    PageSetup setup;
    setup.page = job.page;
    setup.layout = job.layout;
    setup.dpi = dpi;
    setup.printing = true;
    setup.raster = raster;
    setup.whitePaper = whitePaper;
    setup.images = images;
    setup.pictureSkipped = job.pictureSkipped;
    setup.textDrawn = job.textDrawn;
    setup.bleed = job.bleed;
    setup.cropMarks = job.cropMarks;
    if (pictures)
        setup.pictureStandIn = [pictures](const QImage& picture) {
            return pictures->StandIn(picture);
        };
    DrawCoverPage(painter, film, job.style, job.background, setup);
}

bool Open(AtomicFile& file, std::string& error) {
    if (file.Open()) return true;
    error = file.ErrorText();
    return false;
}

bool Commit(AtomicFile& file, std::string& error) {
    if (file.Commit()) return true;
    error = file.ErrorText();
    return false;
}

// A surface that lays texts out as a page of metrics' size and resolution does, drawing nothing.
struct TextMeasurer {
    explicit TextMeasurer(const SurfaceMetrics& metrics)
        : painter(&page), surface(painter, OptionsOf(metrics)) {
        surface.SetMapMode(MM_HIMETRIC);
    }
    static QPainterSurfaceOptions OptionsOf(const SurfaceMetrics& metrics) {
        QPainterSurfaceOptions options;
        options.widthMm = metrics.widthMm;
        options.heightMm = metrics.heightMm;
        options.dpi = metrics.dpi;
        options.printing = metrics.printing;
        return options;
    }
    QPicture page;
    QPainter painter;
    QPainterSurface surface;
};

// Below this a thumbnail is drawn larger and scaled down: text and lines a pixel or less across
// come out smoother that way than drawn at their size.
constexpr double kFitDrawDpi = 72;
constexpr int kMaxSupersampling = 4;

}  // namespace

namespace {

// Where the extension of path starts (its last dot, after the last slash), or the path's end.
std::size_t ExtensionAt(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path.size();
    return dot;
}

}  // namespace

std::optional<OutputKind> OutputKindOf(const std::string& path) {
    const std::size_t dot = ExtensionAt(path);
    if (dot == path.size()) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), AsciiLower);
    if (ext == "pdf") return OutputKind::Pdf;
    if (ext == "png") return OutputKind::Png;
    if (ext == "svg") return OutputKind::Svg;
    if (ext == "trace") return OutputKind::Trace;
    return {};
}

std::string NumberedPath(const std::string& path, int index) {
    // The extension that chose the output's kind stays last, even for a name that is nothing
    // but one (".png" -> "-1.png").
    const std::size_t dot = ExtensionAt(path);
    return path.substr(0, dot) + "-" + std::to_string(index) + path.substr(dot);
}

double PagePoints(double millimetres) { return millimetres * 72 / 25.4; }

std::optional<TrimAndBleed> PrintShopBoxes(const CoverJob& job) {
    if (!job.PrintShop()) return std::nullopt;
    PageSetup setup;
    setup.page = job.page;
    setup.layout = job.layout;
    setup.bleed = job.bleed;
    const PageBoxes boxes = CoverBoxes(setup);
    auto points = [](const QRectF& r) {
        return PagePointBox{PagePoints(r.left()), PagePoints(r.top()), PagePoints(r.right()),
                            PagePoints(r.bottom())};
    };
    return TrimAndBleed{points(boxes.trim), points(boxes.bleed)};
}

PdfCoverWriter::PdfCoverWriter(QIODevice& out, const CoverJob& job)
    : job_(job), out_(out), pictures_(std::make_unique<PdfPictures>()) {}

PdfCoverWriter::~PdfCoverWriter() {
    if (!painter_ || !painter_->isActive()) return;
    try {
        painter_->end();
    } catch (const std::bad_alloc&) {
        // Qt's engine ran out of memory while it ended the document (its last page compressed,
        // its fonts): neither the painter nor the writer may be destroyed half-ended, so what
        // they hold is let go of rather than the process ended. Only ever on a failed
        // allocation, whose part is dropped.
        (void)painter_.release();
        (void)writer_.release();
    }
}

std::size_t PdfCoverWriter::PictureBytes() const { return pictures_ ? pictures_->Bytes() : 0; }

std::unique_ptr<PdfPictures> PdfCoverWriter::TakePictures() { return std::move(pictures_); }

bool PdfCoverWriter::Start(std::string& error) {
    const double w = job_.page.widthMm, h = job_.page.heightMm;
    writer_ = std::make_unique<QPdfWriter>(&out_);
    writer_->setCreator(QStringLiteral("Velorine"));
    writer_->setTitle(QStringLiteral("Velorine covers"));
    writer_->setResolution(int(kPdfDpi));
    // Page sizes are named portrait; a wider page is the same size turned.
    const QPageSize pageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter,
                             QString(), QPageSize::ExactMatch);
    writer_->setPageLayout(QPageLayout(
        pageSize, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        error = "cannot start the PDF document";
        return false;
    }
    return true;
}

bool PdfCoverWriter::AddPage(const CVelorineDoc& film, std::string& error) {
    if (pages_ == 0) {
        if (!Start(error)) return false;
    } else {
        writer_->newPage();
    }
    DrawOn(*painter_, film, job_, kPdfDpi, false, &images_, false, pictures_.get());
    images_.EndPage();
    ++pages_;
    return true;
}

bool PdfCoverWriter::Finish(std::string& error) {
    if (pages_ == 0) {
        error = "no page to write";
        return false;
    }
    painter_->end();
    writer_.reset();
    return true;
}

std::int64_t PngPixels(const PageSize& page, double dpi) {
    const QSize size = PixelSize(page, dpi);
    return std::int64_t(size.width()) * size.height();
}

int MaxPngDpi(const PageSize& page) {
    int dpi = int(std::sqrt(double(kMaxPngPixels) * 25.4 * 25.4 / (page.widthMm * page.heightMm)));
    while (dpi > 1 && PngPixels(page, dpi) > kMaxPngPixels) --dpi;
    return dpi;
}

PngSizes PngSizesOf(const CoverJob& job) {
    PngSizes sizes;
    sizes.dpi = job.dpi;
    if (job.fit > 0) {
        sizes.dpi = job.fit * 25.4 / std::max(job.page.widthMm, job.page.heightMm);
        sizes.supersampling =
            std::clamp(int(std::ceil(kFitDrawDpi / sizes.dpi)), 1, kMaxSupersampling);
    }
    sizes.size = PixelSize(job.page, sizes.dpi);
    sizes.drawSize = PixelSize(job.page, sizes.dpi * sizes.supersampling);
    return sizes;
}

bool WritePng(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error) {
    const PngSizes sizes = PngSizesOf(job);
    const QSize drawSize = sizes.drawSize;
    if (std::int64_t(drawSize.width()) * drawSize.height() > kMaxPngPixels) {
        error = "the page would be " + std::to_string(drawSize.width()) + " x " +
                std::to_string(drawSize.height()) + " pixels, more than the " +
                std::to_string(kMaxPngPixels) + " a PNG image may have";
        return false;
    }
    AtomicFile file(path);
    if (!Open(file, error)) return false;
    QImage image(drawSize, QImage::Format_RGB32);
    if (image.isNull()) {
        error = kPageTooLargeForMemory;
        return false;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawOn(painter, film, job, sizes.dpi * sizes.supersampling, true);
    }
    if (sizes.supersampling > 1) {
        image = image.scaled(sizes.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.isNull()) {
            error = kPageTooLargeForMemory;
            return false;
        }
    }
    const int dotsPerMetre = int(std::lround(sizes.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        AtomicFileDevice device(file);
        if (!WritePagePng(image, device, error)) return false;
    }
    return Commit(file, error);
}

bool WriteSvg(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error) {
    AtomicFile file(path);
    if (!Open(file, error)) return false;
    {
        AtomicFileDevice device(file);
        SvgPictureDevice pictures(device);
        SvgPictureGenerator svg(pictures);
        const QSize size = PixelSize(job.page, kSvgDpi);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(int(kSvgDpi));
        svg.setTitle(QStringLiteral("Velorine cover"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            error = "cannot start the SVG document";
            return false;
        }
        DrawOn(painter, film, job, kSvgDpi, false, nullptr, true);
        painter.end();
        // A failed write shows in the file's state, reported by the commit.
        if (!pictures.Finish() && !file.Failed()) {
            error = "cannot write the SVG document";
            return false;
        }
    }
    return Commit(file, error);
}

bool WriteTrace(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
                std::string& error) {
    SurfaceMetrics metrics;
    metrics.widthMm = WholeMillimetres(job.page.widthMm);
    metrics.heightMm = WholeMillimetres(job.page.heightMm);
    metrics.dpi = job.dpi;
    metrics.printing = true;
    RecordingSurface surface(metrics);
    // Texts made to fit are measured as a page at the trace's resolution lays them out.
    std::optional<TextMeasurer> measurer;
    if (job.style.ReduireTextes) surface.MeasureWith(&measurer.emplace(metrics).surface);
    CoverPassOptions options;
    options.bleed = job.bleed;
    options.cropMarks = job.cropMarks;
    DrawCover(surface, job.layout, film, job.style, job.background, options);
    std::string text;
    for (const auto& line : surface.Calls()) text += line + '\n';
    AtomicFile file(path);
    if (!Open(file, error)) return false;
    file.Write(text);  // a failed write comes out of Commit
    return Commit(file, error);
}

}  // namespace velorine
