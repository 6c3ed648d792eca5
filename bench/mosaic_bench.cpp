// What one repaint costs at screen resolution (96 dpi): the whole cover pass with a poster and
// a 10 x 10 mosaic of a 256 x 256 GIF, transparent against opaque.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/qt/QPainterSurface.h"
#include "settings/CoverStyle.h"
#include "support/GifWriter.h"

namespace velorine {

namespace {

// Both variants share size, palette and pixels and differ only in the transparent index, so the
// gap between their timings comes from transparency alone.
std::string WriteGif(bool transparent) {
    gifwriter::Picture gif;
    gif.width = gif.height = 256;
    // The blue byte wraps modulo 256, so entry 37 gets 259 - 256 = 3.
    for (int i = 0; i < 256; ++i)
        gif.globalTable.insert(gif.globalTable.end(),
                               {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
    gif.pixels.resize(256 * 256);
    // Index 0 fills everything outside a disc of radius 100. Inside it, the | 1 keeps every index
    // odd, so the centre (128 ^ 128 = 0) becomes 1 and no disc pixel can turn transparent.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            gif.pixels[std::size_t(y * 256 + x)] =
                std::hypot(x - 128, y - 128) < 100 ? std::uint8_t((x ^ y) | 1) : 0;
    gif.transparent = transparent ? 0 : -1;
    const auto bytes = gifwriter::Encode(gif);
    const std::string path =
        (std::filesystem::temp_directory_path() /
         (transparent ? "velorine-bench-transparent.gif" : "velorine-bench-opaque.gif"))
            .string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

void Pass(benchmark::State& state, bool transparent) {
    // Built once, outside the timed loop, like the film and its poster.
    CImageObject background(WriteGif(transparent), IMAGE_GIF);
    CVelorineDoc film;
    film.m_strTitre = "Le Voyage";
    film.m_strRealisateur = "Film de H\xE9l\xE8ne Marchand";
    // The literal is split after \xE9 because the hex escape would otherwise take in the following
    // "a".
    film.m_strActeurs =
        "Avec...\nL\xE9"
        "a Dufresne\n\xC9tienne Roux";
    film.m_strResume = "Un \xE9t\xE9 \xE0 Cannes, deux cousins traversent la France.";
    film.m_pAffiche = std::make_unique<CImageObject>();
    film.m_pAffiche->Create(600, 900, 24, -1);
    // Red and green wrap at 256: x = 300 gives 44.
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 600; ++x)
            film.m_pAffiche->SetPixelRGB(x, y, std::uint8_t(x), std::uint8_t(y), 90);
    CoverStyleRecord style;
    style.IsFondImage = 1;

    // 297 mm x 96 / 25.4 = 1122.5 and 210 mm x 96 / 25.4 = 793.7, rounded up.
    QImage window(1123, 794, QImage::Format_RGB32);  // an A4-sized view at 96 dpi
    for (auto _ : state) {
        // Wipes the previous pass, which would otherwise show through the transparent tiles; both
        // variants pay for it.
        window.fill(Qt::white);
        QPainter painter(&window);
        QPainterSurfaceOptions o;
        o.dpi = 96;
        o.printing = false;
        // Declared after the painter, so it is destroyed first; the painter then ends before the
        // next fill.
        QPainterSurface surface(painter, o);
        DrawCover(surface, VideoCassetteLayout(), film, style, &background);
    }
}

void TransparentMosaic(benchmark::State& state) { Pass(state, true); }
void OpaqueMosaic(benchmark::State& state) { Pass(state, false); }
BENCHMARK(TransparentMosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(OpaqueMosaic)->Unit(benchmark::kMillisecond);
// A fixed number of passes, for timing the two as whole processes side by side (a noisy
// machine's drift cancels out when the two runs alternate).
BENCHMARK(TransparentMosaic)
    ->Name("TransparentMosaic/300passes")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpaqueMosaic)
    ->Name("OpaqueMosaic/300passes")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin on construction;
    // the 1 overrides a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
