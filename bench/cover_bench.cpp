// The whole cover pass of a typical film onto each kind of surface the renderer draws on: a
// 300-dpi A4 landscape raster page, a PDF page set up as velorine-render sets it up, and the
// recording surface (no drawing at all: the cost of the pass itself); and of a film whose
// summary is 1 MiB long. Also the notes on texts that do not show whole.
//
// The example films are read from examples/ beside this source, or from $VELORINE_EXAMPLES.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "cover/DrawCover.h"
#include "film/FilmReader.h"
#include "film/VelorineDoc.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/QPainterSurface.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// A4 landscape, as velorine-render lays out its pages.
constexpr int kPageWidthMm = 297;
constexpr int kPageHeightMm = 210;
constexpr int kRasterDpi = 300;
constexpr int kVectorDpi = 1200;  // the PDF writer's device grid in velorine-render

std::string ExamplePath(const std::string& name) {
    if (const char* dir = std::getenv("VELORINE_EXAMPLES")) return std::string(dir) + "/" + name;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / name)
        .string();
}

// Read once; a film that cannot be read stops the run rather than timing an empty cover.
const CVelorineDoc& Film(const std::string& name) {
    static std::map<std::string, std::unique_ptr<CVelorineDoc>> films;
    auto& film = films[name];
    if (!film) {
        film = std::make_unique<CVelorineDoc>();
        std::string error;
        if (!LoadFilmFile(ExamplePath(name), *film, error)) {
            std::fprintf(stderr, "%s: %s\n", ExamplePath(name).c_str(), error.c_str());
            std::exit(1);
        }
    }
    return *film;
}

// The films of the benchmarks by name: an example's file name, or "long-summary",
// le-long-dimanche with its summary repeated to 1 MiB (the most a film may hold), of which the
// box shows 15 lines.
const CVelorineDoc& BenchFilm(const std::string& name) {
    if (name != "long-summary") return Film(name);
    static const std::unique_ptr<CVelorineDoc> film = [] {
        auto doc = std::make_unique<CVelorineDoc>();
        const CVelorineDoc& example = Film("le-long-dimanche.Film");
        static_cast<FilmRecord&>(*doc) = example;
        doc->m_strResume.clear();
        while (doc->m_strResume.size() < (std::size_t(1) << 20))
            doc->m_strResume += example.m_strResume + " ";
        doc->m_strResume.resize(std::size_t(1) << 20);
        return doc;
    }();
    return *film;
}

QPainterSurfaceOptions Options(double dpi, bool raster) {
    QPainterSurfaceOptions o;
    o.widthMm = kPageWidthMm;
    o.heightMm = kPageHeightMm;
    o.dpi = dpi;
    o.printing = true;
    o.raster = raster;
    return o;
}

void SetUpPdf(QPdfWriter& writer) {
    writer.setCreator(QStringLiteral("Velorine"));
    writer.setTitle(QStringLiteral("Velorine covers"));
    writer.setResolution(kVectorDpi);
    const QPageSize a4(QSizeF(kPageHeightMm, kPageWidthMm), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(a4, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}

// The pass onto a page image that stays allocated: what one PNG page costs, less the encoding.
void BM_CoverRaster(benchmark::State& state, const char* name) {
    const CVelorineDoc& film = BenchFilm(name);
    const CoverStyleRecord style;
    QImage image(int(kPageWidthMm * kRasterDpi / 25.4 + 0.5),
                 int(kPageHeightMm * kRasterDpi / 25.4 + 0.5), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        QPainterSurface surface(painter, Options(kRasterDpi, true));
        DrawCover(surface, VideoCassetteLayout(), film, style, nullptr);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["covers/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A whole one-page PDF document in memory: writer set-up, the pass, and the document's end,
// where the font subset is embedded.
void BM_CoverPdfDocument(benchmark::State& state, const char* name) {
    const CVelorineDoc& film = BenchFilm(name);
    const CoverStyleRecord style;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        SetUpPdf(writer);
        QPainter painter(&writer);
        {
            QPainterSurface surface(painter, Options(kVectorDpi, false));
            DrawCover(surface, VideoCassetteLayout(), film, style, nullptr);
        }
        painter.end();
        bytes = buffer.size();
    }
    state.counters["covers/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(bytes);
}

// One more page of a running PDF document: what each film of a batch costs, the document's
// set-up and end shared by all of its pages.
void BM_CoverPdfPage(benchmark::State& state, const char* name) {
    const CVelorineDoc& film = BenchFilm(name);
    const CoverStyleRecord style;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpPdf(writer);
    QPainter painter(&writer);
    bool first = true;
    for (auto _ : state) {
        if (!first) writer.newPage();
        first = false;
        QPainterSurface surface(painter, Options(kVectorDpi, false));
        DrawCover(surface, VideoCassetteLayout(), film, style, nullptr);
    }
    painter.end();  // after the timed loop
    state.counters["covers/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// For reference: the calls of the pass written down as text, nothing drawn.
void BM_CoverRecording(benchmark::State& state, const char* name) {
    const CVelorineDoc& film = BenchFilm(name);
    const CoverStyleRecord style;
    SurfaceMetrics metrics;
    metrics.widthMm = kPageWidthMm;
    metrics.heightMm = kPageHeightMm;
    metrics.dpi = kRasterDpi;
    for (auto _ : state) {
        RecordingSurface surface(metrics);
        DrawCover(surface, VideoCassetteLayout(), film, style, nullptr);
        benchmark::DoNotOptimize(surface.Calls().data());
    }
    state.counters["covers/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The notes on texts that do not show whole, at the PDF's set-up: what a batch pays per film
// to warn about them.
void BM_TextFitNotes(benchmark::State& state, const char* name) {
    const CVelorineDoc& film = BenchFilm(name);
    const CoverStyleRecord style;
    PageSetup setup;
    setup.page = {kPageWidthMm, kPageHeightMm};
    setup.dpi = kVectorDpi;
    setup.raster = false;
    std::size_t notes = 0;
    for (auto _ : state) notes = TextFitNotes(film, style, setup).size();
    state.counters["notes"] = double(notes);
}

#define COVER_BENCH(fn)                                                                \
    BENCHMARK_CAPTURE(fn, le_voyage, "le-voyage.Film")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(fn, le_long_dimanche, "le-long-dimanche.Film")                   \
        ->Unit(benchmark::kMillisecond);                                               \
    BENCHMARK_CAPTURE(fn, long_summary, "long-summary")->Unit(benchmark::kMillisecond)

COVER_BENCH(BM_CoverRaster);
COVER_BENCH(BM_CoverPdfDocument);
COVER_BENCH(BM_CoverPdfPage);
COVER_BENCH(BM_TextFitNotes);
BENCHMARK_CAPTURE(BM_CoverRecording, le_voyage, "le-voyage.Film")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CoverRecording, le_long_dimanche, "le-long-dimanche.Film")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    // Fonts need the application object; no display is ever opened.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
