// Reading a 4000 x 3000 GIF through the reader. The file is written to the temporary folder
// (velorine-bench-4000x3000.gif) so that peer tools can be timed on the same bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "image/ImageImplGIF.h"
#include "tests/support/GifWriter.h"

namespace {

// A photograph-like picture: smooth gradients with some noise, 256 colours.
const std::string& BenchFile() {
    static const std::string path = [] {
        gifwriter::Picture p;
        p.width = 4000;
        p.height = 3000;
        for (int i = 0; i < 256; ++i)
            p.globalTable.insert(p.globalTable.end(),
                                 {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)});
        p.pixels.resize(std::size_t(p.width) * std::size_t(p.height));
        std::mt19937 rng(7);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const double v = 128 + 60 * std::sin(x / 150.0) + 50 * std::cos(y / 97.0);
                p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)] =
                    std::uint8_t(int(v) + int(rng() % 5) - 2);
            }
        const std::vector<std::uint8_t> bytes = gifwriter::Encode(p);
        const std::string file =
            (std::filesystem::temp_directory_path() / "velorine-bench-4000x3000.gif").string();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }();
    return path;
}

void BM_GifLoad4000x3000(benchmark::State& state) {
    const std::string& file = BenchFile();
    for (auto _ : state) {
        CImageImplGIF image(file);
        benchmark::DoNotOptimize(image.Load(""));
        benchmark::DoNotOptimize(image.imageBits);
    }
    state.SetItemsProcessed(state.iterations() * 4000 * 3000);
}
BENCHMARK(BM_GifLoad4000x3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
