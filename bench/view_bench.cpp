// What one paint of the cover view costs: the desktop program's own view (CVelorineView) painted
// into a 1600 x 1200 image, for every example film, with the default look and with the tiled
// background of examples/mosaique.INI, with the film's own poster or a larger one, at the
// physical size and fitted to the window. Beside it, the same pass drawn as the view drew it
// before it kept its pictures (every paint decoding them afresh), and the first paint after a
// change (the film or the settings), which decodes them once.
//
// The example films are read from examples/ beside this source.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/document/FilmDocument.h"
#include "app/document/VelorineView.h"
#include "app/document/ViewZoom.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "render/CoverPage.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

constexpr int kWindowWidth = 1600, kWindowHeight = 1200;

namespace {

std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

const char* const kFilms[] = {"cent-ans-plus-tard", "comedie-a-l-ete", "le-chat-et-la-souris",
                              "le-long-dimanche", "le-voyage"};

// A poster of side x side pixels in 128 colours, as the JPEG reader gives one.
std::unique_ptr<CImageObject> BigPoster(int side) {
    auto poster = std::make_unique<CImageObject>();
    poster->Create(side, side, 8, -1);
    std::uint8_t rgb[128 * 3];
    for (int i = 0; i < 128; ++i) {
        rgb[i * 3] = std::uint8_t(i * 2);
        rgb[i * 3 + 1] = std::uint8_t(255 - i * 2);
        rgb[i * 3 + 2] = std::uint8_t(i * 37);
    }
    poster->SetPalette(128, rgb);
    std::uint8_t* bits = poster->GetBits();
    const std::size_t stride = std::size_t(poster->GetStride());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bits[std::size_t(y) * stride + std::size_t(x)] = std::uint8_t((x / 7 + y / 5) & 127);
    return poster;
}

// One open film: its document and a view of it at the window's size.
struct OpenFilm {
    std::shared_ptr<FilmDocument> document;
    std::unique_ptr<CVelorineView> view;
};

OpenFilm& Film(const std::string& name, int posterSide) {
    static std::map<std::string, OpenFilm> films;
    OpenFilm& film = films[name + "/" + std::to_string(posterSide)];
    if (!film.document) {
        auto doc = std::make_unique<CVelorineDoc>();
        std::string error;
        const std::string path = (SourceRoot() / "examples" / (name + ".Film")).string();
        if (!doc->OnOpenDocument(path, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            std::exit(1);
        }
        if (posterSide > 0) doc->m_pAffiche = BigPoster(posterSide);
        film.document =
            std::make_shared<FilmDocument>(std::move(doc), QString::fromStdString(path));
        film.view = std::make_unique<CVelorineView>(film.document);
        film.view->resize(kWindowWidth, kWindowHeight);
    }
    return film;
}

// The default look, or the tiled one of examples/mosaique.INI (its picture path is relative to
// the source folder).
void UseLook(bool mosaic) {
    static int current = -1;
    if (current == int(mosaic)) return;
    current = int(mosaic);
    CoverStyle = CoverStyleRecord{};
    BackgroundImage.Load("", -1);
    if (mosaic) {
        std::filesystem::current_path(SourceRoot());
        LoadCoverStyle((SourceRoot() / "examples" / "mosaique.INI").string());
    }
}

enum class Kind { View, FirstAfterChange, Uncached };

void Paint(benchmark::State& state, const std::string& name, int posterSide, bool mosaic,
           ViewMode mode, Kind kind) {
    UseLook(mosaic);
    OpenFilm& film = Film(name, posterSide);
    ViewZoom zoom;
    if (mode == ViewMode::Fit) zoom.SetFit();
    film.view->SetZoom(&zoom);
    QImage window(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    film.view->render(&window);  // the first paint decodes
    for (auto _ : state) {
        if (kind == Kind::FirstAfterChange) film.document->UpdateAllViews();
        if (kind == Kind::Uncached) {
            // The view's paint as it was: the pass at physical size, every picture decoded.
            window.fill(Qt::white);
            QPainter painter(&window);
            DrawCoverPage(painter, film.document->Doc(), CoverStyle, &BackgroundImage,
                          film.view->ScreenPageSetup());
        } else {
            film.view->render(&window);
        }
    }
    film.view->SetZoom(nullptr);
}

void Register() {
    for (const char* film : kFilms)
        for (const int side : {0, 4000, 11000})
            for (const bool mosaic : {false, true}) {
                const std::string base = std::string(film) + "/poster" +
                                         (side ? std::to_string(side) : "Own") +
                                         (mosaic ? "/mosaic" : "/plain");
                const auto add = [&](const std::string& what, ViewMode mode, Kind kind) {
                    benchmark::RegisterBenchmark(
                        ("Paint/" + base + "/" + what).c_str(),
                        [=](benchmark::State& s) { Paint(s, film, side, mosaic, mode, kind); })
                        ->Unit(benchmark::kMillisecond);
                };
                add("physical", ViewMode::PhysicalSize, Kind::View);
                add("fit", ViewMode::Fit, Kind::View);
                add("afterChange", ViewMode::PhysicalSize, Kind::FirstAfterChange);
                add("uncached", ViewMode::PhysicalSize, Kind::Uncached);
            }
}

}  // namespace

}  // namespace velorine

int main(int argc, char** argv) {
    // A screen the size of the window, so that the cover at its physical size shows whole.
    const std::string config =
        (std::filesystem::temp_directory_path() / "velorine-view-bench-screen.json").string();
    if (std::FILE* f = std::fopen(config.c_str(), "w")) {
        std::fprintf(f,
                     "{\"screens\": [{\"name\": \"bench\", \"width\": %d, \"height\": %d, "
                     "\"logicalDpi\": 96}]}\n",
                     velorine::kWindowWidth, velorine::kWindowHeight);
        std::fclose(f);
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    velorine::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
