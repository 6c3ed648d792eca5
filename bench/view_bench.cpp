// What one paint of the cover view costs: the pass drawn as the view draws it, into a
// 1600 x 1200 window at 96 dpi, for every example film, with the default look and with the
// tiled background of examples/mosaique.INI, with the film's own poster or a larger one.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/qt/DibImageCache.h"
#include "render/CoverPage.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

namespace {

constexpr int kWindowWidth = 1600, kWindowHeight = 1200;
constexpr double kDpi = 96;

std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

const char* const kFilms[] = {"cent-ans-plus-tard", "comedie-a-l-ete", "le-chat-et-la-souris",
                              "le-long-dimanche", "le-voyage"};

// A poster of side x side pixels of 128 colours, as the JPEG reader gives one.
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
        for (int x = 0; x < side; ++x) bits[y * stride + std::size_t(x)] = std::uint8_t((x / 7 + y / 5) & 127);
    return poster;
}

struct Case {
    std::unique_ptr<CVelorineDoc> film;
    CoverStyleRecord style;
};

Case& Film(const std::string& name, int posterSide, bool mosaic) {
    static std::map<std::string, Case> cases;
    const std::string key = name + "/" + std::to_string(posterSide) + (mosaic ? "/m" : "");
    Case& c = cases[key];
    if (!c.film) {
        c.film = std::make_unique<CVelorineDoc>();
        std::string error;
        const std::string path = (SourceRoot() / "examples" / (name + ".Film")).string();
        if (!c.film->OnOpenDocument(path, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            std::exit(1);
        }
        if (posterSide > 0) c.film->m_pAffiche = BigPoster(posterSide);
        if (mosaic) {
            std::filesystem::current_path(SourceRoot());
            LoadCoverStyle((SourceRoot() / "examples" / "mosaique.INI").string());
            c.style = CoverStyle;
        }
    }
    return c;
}

PageSetup ScreenSetup() {
    PageSetup setup;
    setup.page = {kWindowWidth * 25.4 / kDpi, kWindowHeight * 25.4 / kDpi};
    setup.dpi = kDpi;
    setup.printing = false;
    setup.raster = true;
    return setup;
}

void Paint(benchmark::State& state, const std::string& name, int posterSide, bool mosaic,
           bool cache) {
    Case& c = Film(name, posterSide, mosaic);
    QImage window(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    DibImageCache images;
    PageSetup setup = ScreenSetup();
    if (cache) setup.images = &images;
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter painter(&window);
        DrawCoverPage(painter, *c.film, c.style, mosaic ? &BackgroundImage : nullptr, setup);
    }
}

void Register() {
    for (const char* film : kFilms)
        for (const int side : {0, 4000, 11000})
            for (const bool mosaic : {false, true})
                for (const bool cache : {false, true}) {
                    const std::string name = std::string("Paint/") + film + "/poster" +
                                             (side ? std::to_string(side) : "Own") +
                                             (mosaic ? "/mosaic" : "/plain") +
                                             (cache ? "/cache" : "/nocache");
                    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) {
                        Paint(s, film, side, mosaic, cache);
                    })->Unit(benchmark::kMillisecond);
                }
}

}  // namespace

}  // namespace velorine

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    velorine::Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
