#include "render/PdfPictures.h"

#include <QByteArray>
#include <array>
#include <random>

namespace velorine {

namespace {

// The stand-in's first pixel; its second names the picture.
constexpr QRgb kMark = 0xFF564C52;  // 'V', 'L', 'R'
// Measured on 600 x 900 posters of 128 colours: level 1 takes a fifth of the time of level 6
// for a file 10 to 20 % larger, and both are smaller than the writer's JPEG.
constexpr int kCompression = 1;

// The picture's colour table and indices, when it is opaque and has 256 colours or fewer.
bool Index(const QImage& image, PdfPictures::Picture& picture, std::string& indices) {
    if (image.depth() != 32) return false;
    const bool alpha = image.hasAlphaChannel();
    // Open addressing over twice the most colours a table holds.
    std::array<QRgb, 512> keys{};
    std::array<std::uint8_t, 512> indexOf{};
    std::array<bool, 512> used{};
    indices.resize(std::size_t(image.width()) * std::size_t(image.height()));
    char* out = indices.data();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb last = 0;
        std::uint8_t lastIndex = 0;
        bool hasLast = false;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            if (alpha && qAlpha(c) != 255) return false;
            if (hasLast && c == last) {
                *out++ = char(lastIndex);
                continue;
            }
            std::size_t h = (std::size_t(c & 0xFFFFFF) * 2654435761u >> 7) & 511;
            while (used[h] && keys[h] != c) h = (h + 1) & 511;
            if (!used[h]) {
                if (picture.colours == 256) return false;
                used[h] = true;
                keys[h] = c;
                indexOf[h] = std::uint8_t(picture.colours++);
                picture.palette += char(qRed(c));
                picture.palette += char(qGreen(c));
                picture.palette += char(qBlue(c));
            }
            last = c;
            lastIndex = indexOf[h];
            hasLast = true;
            *out++ = char(lastIndex);
        }
    }
    return true;
}

std::string Pixels(QRgb first, QRgb second) {
    return {char(qRed(first)),  char(qGreen(first)),  char(qBlue(first)),
            char(qRed(second)), char(qGreen(second)), char(qBlue(second))};
}

}  // namespace

PdfPictures::PdfPictures() : base_(std::random_device()() & 0x7FFFFF) {}

QImage PdfPictures::StandIn(const QImage& picture) {
    if (const auto it = standIns_.find(picture.cacheKey()); it != standIns_.end())
        return it->second;
    Picture p;
    std::string indices;
    if (picture.isNull() || !Index(picture, p, indices)) return {};
    p.width = picture.width();
    p.height = picture.height();
    const QByteArray compressed = qCompress(reinterpret_cast<const uchar*>(indices.data()),
                                            qsizetype(indices.size()), kCompression);
    constexpr qsizetype kLengthPrefix = 4;  // qCompress's own, before the zlib stream
    if (compressed.size() <= kLengthPrefix) return {};
    p.data.assign(compressed.constData() + kLengthPrefix, compressed.size() - kLengthPrefix);

    const std::uint32_t name = base_ + std::uint32_t(pictures_.size());
    QImage standIn(2, 1, QImage::Format_RGB32);
    if (standIn.isNull()) return {};
    standIn.setPixel(0, 0, kMark);
    standIn.setPixel(1, 0, qRgb(int(name >> 16) & 255, int(name >> 8) & 255, int(name) & 255));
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
