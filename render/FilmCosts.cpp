#include "render/FilmCosts.h"

#include <algorithm>
#include <new>

#include "film/PosterPath.h"
#include "image/ImageObject.h"
#include "image/JpegSize.h"
#include "render/PdfParts.h"

namespace velorine {

namespace {

// What a film takes while it is drawn, beyond its pictures: its texts, its page's drawing.
constexpr std::int64_t kFilmBytes = std::int64_t(4) << 20;
// What a picture takes per pixel once decoded, the most at any one time: the poster's rows as
// read (with the decoder's own copy of the picture while it chooses the 128 colours), its
// pixels for drawing, the copy of its rows that recognises it, its encoding in the output.
// The background is held by each worker for the whole batch, in more forms (with and without
// its transparent colour, each worker its own copy).
constexpr std::int64_t kPosterBytesPerPixel = 10;
// A picture made into a poster first (a collection's PNG): Qt's pixels as decoded, and their
// copy in red, green and blue, held while the poster's JPEG is written and read back.
constexpr std::int64_t kDecodedBytesPerPixel = 8;
constexpr std::int64_t kBackgroundBytesPerPixel = 16;
constexpr std::int64_t kPageBytesPerPixel = 4;

std::int64_t PixelsOf(const QSize& size) { return std::int64_t(size.width()) * size.height(); }

// A PNG's page, drawn and, when it is drawn larger, scaled.
std::int64_t PageBytes(OutputKind kind, const CoverJob& job) noexcept {
    if (kind != OutputKind::Png) return 0;
    const PngSizes sizes = PngSizesOf(job);
    return (PixelsOf(sizes.drawSize) + (sizes.supersampling > 1 ? PixelsOf(sizes.size) : 0)) *
           kPageBytesPerPixel;
}

// The processor time of each: a film's texts and page, a poster's pixel decoded and its
// colours chosen, a PNG page's pixel drawn and encoded; an SVG page's pictures written out.
constexpr double kFilmMs = 2.5;
constexpr double kPosterPixelMs = 23e-6;
constexpr double kPngPixelMs = 16e-6;
constexpr double kSvgPageMs = 100;
// A further worker may cost this share of the batch's work.
constexpr double kWorkerShare = 0.05;

}  // namespace

double FilmWorkMs(OutputKind kind, const CoverJob& job, std::int64_t cost) noexcept {
    const double pixels = double(std::max<std::int64_t>(0, cost - SmallestFilmCost(kind, job))) /
                          double(kPosterBytesPerPixel);
    double ms = kFilmMs + pixels * kPosterPixelMs;
    if (kind == OutputKind::Png)
        ms += double(PageBytes(kind, job)) / double(kPageBytesPerPixel) * kPngPixelMs;
    if (kind == OutputKind::Svg) ms += kSvgPageMs;
    return ms;
}

int WorkersForWork(std::size_t films, double filmMs, int most) noexcept {
    const double worth = 1 + kWorkerShare * double(films) * filmMs / kWorkerStartMs;
    return int(std::clamp(worth, 1.0, double(std::max(1, most))));
}

std::int64_t FilmCost(OutputKind kind, const std::string& film, const CoverJob& job) noexcept {
    try {
        int width = 0, height = 0;
        if (ReadJpegSize(BuildPosterPath(film), width, height))
            return FilmCost(kind, job, std::int64_t(width) * height);
    } catch (const std::bad_alloc&) {
        // Too short of memory to look at the poster: the film's charge will show it.
    }
    return SmallestFilmCost(kind, job);
}

std::int64_t FilmCost(OutputKind kind, const CoverJob& job, std::int64_t posterPixels,
                      std::int64_t decodedPixels) noexcept {
    return SmallestFilmCost(kind, job) + posterPixels * kPosterBytesPerPixel +
           decodedPixels * kDecodedBytesPerPixel;
}

std::int64_t SmallestFilmCost(OutputKind kind, const CoverJob& job) noexcept {
    return kFilmBytes + PageBytes(kind, job);
}

std::int64_t WorkerCost(OutputKind kind, const CoverJob& job) {
    std::int64_t bytes = kind == OutputKind::Pdf ? 2 * kLongestPdfPart : 0;
    CImageObject* background = job.background;
    if (job.style.IsFondImage && background && background->IsValid())
        bytes += std::int64_t(background->GetWidth()) * background->GetHeight() *
                 kBackgroundBytesPerPixel;
    return bytes;
}

}  // namespace velorine
