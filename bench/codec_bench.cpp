// Loading a 4000 x 3000 picture through the JPEG and PNG readers. bench/codecs_vs_peers.sh runs
// this and times djpeg and pngtopnm on the same files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::string BenchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/velorine_bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// Photo-like content: broad gradients, ripples and grain, so that the colour selection sees a
// realistic histogram.
void Paint(CImageImpl& image) {
    image.Create(kWidth, kHeight, 24, -1);
    std::uint32_t seed = 7;
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* p = image.imageBits + std::size_t(y) * image.imageStride;
        for (int x = 0; x < kWidth; ++x, p += 3) {
            seed = seed * 1664525 + 1013904223;
            const int grain = int(seed >> 28) - 8;
            const double ripple = 40 * std::sin(x * 0.01) * std::cos(y * 0.013);
            p[0] = std::uint8_t(std::clamp(int(255.0 * x / kWidth + ripple) + grain, 0, 255));
            p[1] = std::uint8_t(std::clamp(int(255.0 * y / kHeight - ripple) + grain, 0, 255));
            p[2] = std::uint8_t(std::clamp(int(128 + ripple * 2) + grain, 0, 255));
        }
    }
}

const std::string& PictureFile(const char* extension) {
    static std::string jpeg, png;
    std::string& path = extension[0] == 'j' ? jpeg : png;
    if (path.empty()) {
        path = BenchFolder() + "/picture." + extension;
        if (extension[0] == 'j') {
            CImageImplJPEG image(path);
            image.quality = 85;
            Paint(image);
            image.Save("");
        } else {
            CImageImplPNG image(path);
            Paint(image);
            image.Save("");
        }
    }
    return path;
}

void BM_JpegLoad(benchmark::State& state) {
    const std::string& path = PictureFile("jpg");
    for (auto _ : state) {
        CImageImplJPEG image(path);
        benchmark::DoNotOptimize(image.Load(""));
    }
}
BENCHMARK(BM_JpegLoad)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PngLoad(benchmark::State& state) {
    const std::string& path = PictureFile("png");
    for (auto _ : state) {
        CImageImplPNG image(path);
        benchmark::DoNotOptimize(image.Load(""));
    }
}
BENCHMARK(BM_PngLoad)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
