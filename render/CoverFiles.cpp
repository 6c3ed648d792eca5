#include "render/CoverFiles.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "render/ExactPageBoxDevice.h"
#include "render/PagePng.h"
#include "render/SvgPictureDevice.h"
#include "cover/DrawCover.h"
#include "render/CoverPage.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/DibImageCache.h"
#include "platform/qt/QPainterSurface.h"

namespace {

// Vector outputs keep positions as exact numbers whatever the device grid. The PDF's grid is
// 1200 dpi: a finer one makes the font engine work on huge glyphs for nothing (2540 dpi cost
// two thirds more time per page). The SVG's is 2540 dpi, one unit exactly 0.01 mm, because
// its page size is a whole number of device units.
constexpr double kPdfDpi = 1200;
constexpr double kSvgDpi = 2540;

void DrawOn(QPainter& painter, const CVelorineDoc& film, const CoverJob& job, double dpi,
            bool raster, DibImageCache* images = nullptr, bool whitePaper = false) {
    PageSetup setup;
    setup.page = job.page;
    setup.dpi = dpi;
    setup.printing = true;
    setup.raster = raster;
    setup.whitePaper = whitePaper;
    setup.images = images;
    DrawCoverPage(painter, film, job.style, job.background, setup);
}

bool Open(QSaveFile& file, std::string& error) {
    if (file.open(QIODevice::WriteOnly)) return true;
    error = file.errorString().toStdString();
    return false;
}

bool Commit(QSaveFile& file, std::string& error) {
    if (file.commit()) return true;
    error = file.errorString().toStdString();
    return false;
}

// The whole file through a temporary renamed into place.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error) {
    QSaveFile file(QString::fromStdString(path));
    if (!Open(file, error)) return false;
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

}  // namespace

std::optional<OutputKind> OutputKindOf(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (ext == "pdf") return OutputKind::Pdf;
    if (ext == "png") return OutputKind::Png;
    if (ext == "svg") return OutputKind::Svg;
    if (ext == "trace") return OutputKind::Trace;
    return {};
}

std::string NumberedPath(const std::string& path, int index) {
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + "-" + std::to_string(index) + path.substr(dot);
}

PdfCoverWriter::PdfCoverWriter(std::string path, const CoverJob& job)
    : path_(std::move(path)), job_(job) {}

PdfCoverWriter::PdfCoverWriter(QIODevice& out, const CoverJob& job) : job_(job), target_(&out) {}

PdfCoverWriter::~PdfCoverWriter() {
    if (painter_ && painter_->isActive()) painter_->end();
    if (file_) file_->cancelWriting();
}

bool PdfCoverWriter::Start(std::string& error) {
    if (!target_) {
        file_ = std::make_unique<QSaveFile>(QString::fromStdString(path_));
        if (!Open(*file_, error)) return false;
    }
    QIODevice& out = target_ ? *target_ : *file_;
    const double w = job_.page.widthMm, h = job_.page.heightMm;
    device_ = std::make_unique<ExactPageBoxDevice>(out, w * 72 / 25.4, h * 72 / 25.4);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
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
    DrawOn(*painter_, film, job_, kPdfDpi, false, &images_);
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
    if (!device_->Finish()) {
        error = (target_ ? *target_ : *file_).errorString().toStdString();
        return false;
    }
    if (target_) return true;
    const bool ok = Commit(*file_, error);
    file_.reset();
    return ok;
}

bool WritePdf(const std::string& path, const std::vector<const CVelorineDoc*>& films,
              const CoverJob& job, std::string& error) {
    PdfCoverWriter writer(path, job);
    for (const CVelorineDoc* film : films)
        if (!writer.AddPage(*film, error)) return false;
    return writer.Finish(error);
}

bool WritePng(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error) {
    QImage image(PixelSize(job.page, job.dpi), QImage::Format_RGB32);
    if (image.isNull()) {
        error = "the page is too large for memory at this resolution";
        return false;
    }
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(job.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        DrawOn(painter, film, job, job.dpi, true);
    }
    QSaveFile file(QString::fromStdString(path));
    if (!Open(file, error)) return false;
    if (!WritePagePng(image, file, error)) {
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

bool WriteSvg(const std::string& path, const CVelorineDoc& film, const CoverJob& job,
              std::string& error) {
    QSaveFile file(QString::fromStdString(path));
    if (!Open(file, error)) return false;
    {
        SvgPictureDevice pictures(file);
        QSvgGenerator svg;
        svg.setOutputDevice(&pictures);
        const QSize size = PixelSize(job.page, kSvgDpi);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(int(kSvgDpi));
        svg.setTitle(QStringLiteral("Velorine cover"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            error = "cannot start the SVG document";
            file.cancelWriting();
            return false;
        }
        DrawOn(painter, film, job, kSvgDpi, false, nullptr, true);
        painter.end();
        if (!pictures.Finish()) {
            error = file.errorString().toStdString();
            file.cancelWriting();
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
    DrawCover(surface, film, job.style, job.background);
    std::string text;
    for (const auto& line : surface.Calls()) text += line + '\n';
    return WriteWhole(path, text, error);
}
