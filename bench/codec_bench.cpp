// Loading 4000 x 3000 pictures through the JPEG, GIF, PNG and 8-bit BMP readers, in process.
// The pictures are written first, into a folder that bench/codecs-vs-peers then hands to the
// peer tools, so that both sides read the same bytes.
//
//   codec_bench [--folder=DIR] [--write-only] [Google Benchmark flags]
//
// DIR defaults to $TMPDIR/velorine_bench (/tmp when TMPDIR is unset); --write-only stops after
// writing picture.jpg, picture.gif, picture.png and picture.bmp there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "tests/support/GifWriter.h"

namespace velorine {

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::string g_folder;

struct Rgb {
    int r, g, b;
};

// Photo-like content: broad gradients, a soft highlight, ripples, a band of fine texture and
// grain, so that every decoder meets a realistic mix of smooth and busy areas.
class Photo {
public:
    Rgb At(int x, int y) {
        seed_ = seed_ * 1664525 + 1013904223;
        const int grain = int(seed_ >> 28) - 8;
        const double fx = double(x) / kWidth, fy = double(y) / kHeight;
        const double ripple = 40 * std::sin(x * 0.01) * std::cos(y * 0.013);
        const double dx = fx - 0.62, dy = fy - 0.35;
        const double glow = 90 * std::exp(-(dx * dx + dy * dy) * 12);
        // Fine texture (fabric, foliage) across the lower third.
        const double texture = fy > 0.66 ? 35 * std::sin(x * 0.31) * std::sin(y * 0.27) : 0;
        return {Clamp(255 * fx + ripple + glow + texture + grain),
                Clamp(255 * fy - ripple + glow * 0.8 + texture + grain),
                Clamp(128 + ripple * 2 + glow * 0.5 - texture + grain)};
    }

private:
    static int Clamp(double v) { return std::clamp(int(v), 0, 255); }
    std::uint32_t seed_ = 7;
};

void PaintTrueColour(CImageImpl& image) {
    image.Create(kWidth, kHeight, 24, -1);
    Photo photo;
    for (int y = 0; y < kHeight; ++y) {
        // Memory rows are bottom-up; the picture is painted top row first.
        std::uint8_t* p = image.imageBits + std::size_t(kHeight - 1 - y) * image.imageStride;
        for (int x = 0; x < kWidth; ++x, p += 3) {
            const Rgb c = photo.At(x, y);
            p[0] = std::uint8_t(c.b);
            p[1] = std::uint8_t(c.g);
            p[2] = std::uint8_t(c.r);
        }
    }
}

// The photo in 256 colours (3 bits red, 3 green, 2 blue) with ordered dithering, as a paletted
// photograph would be stored: top row first.
std::vector<std::uint8_t> PaletteIndices() {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<std::uint8_t> indices(std::size_t(kWidth) * kHeight);
    Photo photo;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = photo.At(x, y);
            const int d = kBayer[y & 3][x & 3];
            const int r = std::min(7, (c.r * 7 + d * 16) / 255);
            const int g = std::min(7, (c.g * 7 + d * 16) / 255);
            const int b = std::min(3, (c.b * 3 + d * 16) / 255);
            indices[std::size_t(y) * kWidth + std::size_t(x)] = std::uint8_t(r << 5 | g << 2 | b);
        }
    return indices;
}

std::vector<std::uint8_t> PaletteTriples() {
    std::vector<std::uint8_t> triples;
    for (int i = 0; i < 256; ++i)
        triples.insert(triples.end(),
                       {std::uint8_t((i >> 5) * 255 / 7), std::uint8_t(((i >> 2) & 7) * 255 / 7),
                        std::uint8_t((i & 3) * 255 / 3)});
    return triples;
}

std::string PicturePath(const char* extension) { return g_folder + "/picture." + extension; }

bool WritePictures() {
    std::filesystem::create_directories(g_folder);
    CImageImplJPEG jpeg(PicturePath("jpg"));
    jpeg.quality = 85;
    PaintTrueColour(jpeg);
    CImageImplPNG png(PicturePath("png"));
    PaintTrueColour(png);
    if (jpeg.Save("") != 1 || png.Save("") != 1) return false;

    const std::vector<std::uint8_t> indices = PaletteIndices();
    const std::vector<std::uint8_t> triples = PaletteTriples();

    gifwriter::Picture gif;
    gif.width = kWidth;
    gif.height = kHeight;
    gif.globalTable = triples;
    gif.pixels = indices;
    const std::vector<std::uint8_t> gifBytes = gifwriter::Encode(gif);
    std::ofstream(PicturePath("gif"), std::ios::binary)
        .write(reinterpret_cast<const char*>(gifBytes.data()), std::streamsize(gifBytes.size()));

    CImageImplBMP bmp(PicturePath("bmp"));
    if (bmp.Create(kWidth, kHeight, 8, -1) == 0) return false;
    bmp.SetPalette(256, triples.data());
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(indices.begin() + std::ptrdiff_t(y) * kWidth, kWidth,
                    bmp.imageBits + std::size_t(kHeight - 1 - y) * bmp.imageStride);
    return bmp.Save("") == 1;
}

template <class Reader>
void BM_Load(benchmark::State& state, const char* extension) {
    const std::string path = PicturePath(extension);
    for (auto _ : state) {
        Reader image(path);
        benchmark::DoNotOptimize(image.Load(""));
        benchmark::DoNotOptimize(image.imageBits);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
void BM_JpegLoad(benchmark::State& state) { BM_Load<CImageImplJPEG>(state, "jpg"); }
void BM_GifLoad(benchmark::State& state) { BM_Load<CImageImplGIF>(state, "gif"); }
void BM_PngLoad(benchmark::State& state) { BM_Load<CImageImplPNG>(state, "png"); }
void BM_Bmp8Load(benchmark::State& state) { BM_Load<CImageImplBMP>(state, "bmp"); }
BENCHMARK(BM_JpegLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp8Load)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    const char* tmp = std::getenv("TMPDIR");
    g_folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/velorine_bench";
    bool writeOnly = false;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--folder="))
            g_folder = arg.substr(9);
        else if (arg == "--write-only")
            writeOnly = true;
        else
            rest.push_back(argv[i]);
    }
    if (!WritePictures()) {
        std::fprintf(stderr, "codec_bench: cannot write the pictures into %s\n", g_folder.c_str());
        return 1;
    }
    if (writeOnly) return 0;

    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
