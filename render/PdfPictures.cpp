#include "render/PdfPictures.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

#include "render/LiteralDeflate.h"

namespace velorine {

namespace {

// The stand-in's first pixel; its second names the picture.
constexpr QRgb kMark = 0xFF564C52;  // 'V', 'L', 'R'
// How a picture's indices are compressed, chosen from a trial on a sample of its rows: matches
// are what deflate's levels pay for, and a photograph's or a noisy poster's indices hold few
// (libdeflate's level 1 took 4.7 ms on a 600 x 900 poster of noise and kept 0.81 of it, where
// coding the bytes alone, render/LiteralDeflate, keeps as much in a fraction of the time); flat
// posters and photographs are mostly matches.
enum class Method { kStored, kHuffman, kLevel1 };
// The trial: this many bands of rows spread over the picture, together at most kSampleBytes.
constexpr std::size_t kSampleBands = 4;
constexpr std::size_t kSampleBytes = 16 * 1024;
// Below this the whole picture is the sample.
constexpr std::size_t kTrialFrom = 2 * kSampleBytes;
// Level 1 is kept where its matches make the sample this much smaller than the bytes coded
// alone; the bytes coded alone where they shrink to this part of the raw size.
constexpr double kMatchesPay = 0.92;
constexpr double kHuffmanPays = 0.97;

// A picture that has its colour table already: its indices as they are, read where they are
// when its rows follow each other without padding.
bool CopyIndices(const QImage& image, PdfPictures::Picture& picture, std::string& scratch,
                 std::string_view& indices) {
    const QList<QRgb> table = image.colorTable();
    if (table.isEmpty() || table.size() > 256) return false;
    for (const QRgb c : table) {
        if (qAlpha(c) != 255) return false;
        picture.palette += char(qRed(c));
        picture.palette += char(qGreen(c));
        picture.palette += char(qBlue(c));
    }
    picture.colours = int(table.size());
    const std::size_t width = std::size_t(image.width()), height = std::size_t(image.height());
    if (std::size_t(image.bytesPerLine()) == width) {
        indices = {reinterpret_cast<const char*>(image.constBits()), width * height};
    } else {
        scratch.resize(width * height);
        for (std::size_t y = 0; y < height; ++y)
            std::memcpy(scratch.data() + y * width, image.constScanLine(int(y)), width);
        indices = scratch;
    }
    // A full table has a colour for every index.
    return picture.colours == 256 || std::all_of(indices.begin(), indices.end(), [&](char i) {
               return std::uint8_t(i) < picture.colours;
           });
}

// The picture's colour table and indices, when it is opaque and has 256 colours or fewer:
// indices then holds a byte a pixel, row after row, in scratch or in the picture itself.
bool Index(const QImage& image, PdfPictures::Picture& picture, std::string& scratch,
           std::string_view& indices) {
    if (image.format() == QImage::Format_Indexed8)
        return CopyIndices(image, picture, scratch, indices);
    if (image.depth() != 32) return false;
    const int width = image.width(), height = image.height();
    // Colours as they are stored: an opaque one has all of its top byte set.
    const QRgb opaque = image.hasAlphaChannel() ? 0xFF000000 : 0;
    // Open addressing over twice the most colours a table holds; key 0 marks a free slot,
    // which no colour with its top byte forced set can be.
    std::array<QRgb, 512> keys{};
    std::array<std::uint8_t, 512> indexOf{};
    scratch.resize(std::size_t(width) * std::size_t(height));
    auto* out = reinterpret_cast<std::uint8_t*>(scratch.data());
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = row[x];
            if ((c & opaque) != opaque) return false;
            const QRgb key = c | 0xFF000000;
            std::size_t h = std::size_t((key * 2654435761u) >> 23) & 511;
            while (keys[h] != key) {
                if (keys[h] == 0) {
                    if (picture.colours == 256) return false;
                    keys[h] = key;
                    indexOf[h] = std::uint8_t(picture.colours++);
                    picture.palette += char(qRed(c));
                    picture.palette += char(qGreen(c));
                    picture.palette += char(qBlue(c));
                    break;
                }
                h = (h + 1) & 511;
            }
            *out++ = indexOf[h];
        }
    }
    indices = scratch;
    return true;
}

// Scratch buffers larger than this (a picture of more than 8 megapixels) are let go after use.
constexpr std::size_t kScratchKept = std::size_t(8) << 20;

struct FreeCompressor {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, FreeCompressor>;

struct Scratch {
    Compressor level1{libdeflate_alloc_compressor(1)};
    Compressor stored{libdeflate_alloc_compressor(0)};
    std::string indices, out, sample;
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// in as a zlib stream into out (resized to what it holds); false when memory is short.
bool Deflate(libdeflate_compressor* compressor, std::string_view in, std::string& out) {
    if (!compressor) return false;
    out.resize(libdeflate_zlib_compress_bound(compressor, in.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor, in.data(), in.size(), out.data(), out.size());
    out.resize(size);
    return size > 0;
}

bool Compress(Method method, Scratch& scratch, std::string_view in, std::string& out) {
    switch (method) {
        case Method::kStored:
            return Deflate(scratch.stored.get(), in, out);
        case Method::kHuffman:
            return DeflateLiterals(in, out);
        case Method::kLevel1:
            break;
    }
    return Deflate(scratch.level1.get(), in, out);
}

// The method for indices of width bytes a row, from a trial on bands of their rows.
Method Choose(std::string_view indices, std::size_t width, Scratch& scratch) {
    std::string_view sample = indices;
    if (indices.size() >= kTrialFrom && width > 0) {
        const std::size_t rows = indices.size() / width;
        const std::size_t bandRows = std::max<std::size_t>(1, kSampleBytes / kSampleBands / width);
        scratch.sample.clear();
        for (std::size_t band = 0; band < kSampleBands; ++band) {
            const std::size_t first = std::min(rows - std::min(rows, bandRows),
                                               (2 * band + 1) * rows / (2 * kSampleBands));
            scratch.sample.append(indices.substr(first * width, bandRows * width));
        }
        sample = scratch.sample;
    }
    // The bytes coded alone take what their entropy says, within a few bytes of the table.
    std::array<std::size_t, 256> counts{};
    for (const char c : sample) ++counts[std::uint8_t(c)];
    double bits = 0;
    for (const std::size_t n : counts)
        if (n > 0) bits -= double(n) * std::log2(double(n) / double(sample.size()));
    const double huffman = bits / 8 + 64;
    std::string trial;
    if (!Deflate(scratch.level1.get(), sample, trial)) return Method::kLevel1;
    if (double(trial.size()) <= kMatchesPay * huffman) return Method::kLevel1;
    return huffman <= kHuffmanPays * double(sample.size()) ? Method::kHuffman : Method::kStored;
}

std::string Pixels(QRgb first, QRgb second) {
    return {char(qRed(first)),  char(qGreen(first)),  char(qBlue(first)),
            char(qRed(second)), char(qGreen(second)), char(qBlue(second))};
}

}  // namespace

PdfPictures::PdfPictures() : base_(std::random_device()() & 0x7FFFFF) {}

PdfPictures::~PdfPictures() = default;

QImage PdfPictures::StandIn(const QImage& picture) {
    if (const auto it = standIns_.find(picture.cacheKey()); it != standIns_.end())
        return it->second;
    // The scratch buffers and the compressors are each worker's own, reused from picture to
    // picture: only the compressed bytes are kept, at their size.
    Scratch& scratch = TheScratch();
    Picture p;
    std::string_view indices;
    if (picture.isNull() || !Index(picture, p, scratch.indices, indices)) return {};
    p.width = picture.width();
    p.height = picture.height();
    const bool compressed =
        Compress(Choose(indices, std::size_t(p.width), scratch), scratch, indices, scratch.out);
    if (compressed) p.data.assign(scratch.out.data(), scratch.out.size());
    // A huge picture's buffers are not held for the rest of the batch.
    if (scratch.indices.capacity() > kScratchKept || scratch.out.capacity() > kScratchKept)
        scratch = Scratch();
    if (!compressed) return {};

    const std::uint32_t name = base_ + std::uint32_t(pictures_.size());
    QImage standIn(2, 1, QImage::Format_RGB32);
    if (standIn.isNull()) return {};
    standIn.setPixel(0, 0, kMark);
    standIn.setPixel(1, 0, qRgb(int(name >> 16) & 255, int(name >> 8) & 255, int(name) & 255));
    bytes_ += p.data.size();
    pictures_.emplace(name & 0xFFFFFF, std::move(p));
    standIns_.emplace(picture.cacheKey(), standIn);
    return standIn;
}

const PdfPictures::Picture* PdfPictures::Find(const std::string& pixels) const {
    if (pixels.size() != 6 || pixels.compare(0, 3, Pixels(kMark, 0), 0, 3) != 0) return nullptr;
    const std::uint32_t name = std::uint32_t(std::uint8_t(pixels[3])) << 16 |
                               std::uint32_t(std::uint8_t(pixels[4])) << 8 |
                               std::uint8_t(pixels[5]);
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace velorine
