#include "platform/qt/DibImageCache.h"

#include "platform/DibPixels.h"
#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace {

// Every byte that decides the decoded colours.
std::string KeyOf(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                  const CPalette* palette) {
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const long long rows = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
    const long long stride = ((long long)h.biBitCount * h.biWidth + 31) / 32 * 4;
    std::size_t table = 0;
    if (h.biCompression == BI_BITFIELDS)
        table = 12;
    else if (h.biBitCount <= 8)
        table = std::size_t(h.biClrUsed ? std::min<std::uint32_t>(h.biClrUsed, 256) : 1u << h.biBitCount) *
                (usage == DIB_PAL_COLORS ? 2 : 4);
    std::string key;
    key.reserve(40 + table + std::size_t(stride * rows) + 8);
    key.append(reinterpret_cast<const char*>(dib), 40);
    key.push_back(char(usage));
    key.append(reinterpret_cast<const char*>(dib) + h.biSize, table);
    if (usage == DIB_PAL_COLORS && h.biBitCount <= 8) {
        const CPalette& p = palette ? *palette : CPalette::Default();
        key.append(reinterpret_cast<const char*>(p.Entries().data()),
                   p.Entries().size() * sizeof(PALETTEENTRY));
    }
    if (stride > 0 && rows > 0) key.append(reinterpret_cast<const char*>(bits), std::size_t(stride * rows));
    return key;
}

QImage DropColour(const QImage& picture, QRgb colour) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00FFFFFF) == (colour & 0x00FFFFFF)) row[x] = 0;
    }
    return out;
}

}  // namespace

DibImageCache::Entry* DibImageCache::Find(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front();
        }
    }
    return nullptr;
}

QImage DibImageCache::Decode(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                             const CPalette* palette) {
    if (!dib || !bits) return {};
    std::string key = KeyOf(dib, bits, usage, palette);
    if (Entry* e = Find(key)) return e->image;
    DecodedDib decoded;
    if (!DecodeDib(dib, bits, usage, palette, decoded)) return {};
    QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
    for (int y = 0; y < decoded.height; ++y)
        std::copy_n(decoded.argb.data() + std::size_t(y) * decoded.width, decoded.width,
                    reinterpret_cast<QRgb*>(image.scanLine(y)));
    entries_.push_front({std::move(key), image, {}, {}});
    if (entries_.size() > capacity_) entries_.pop_back();
    return image;
}

QImage DibImageCache::WithoutColour(const QImage& picture, QRgb colour) {
    const bool white = (colour & 0x00FFFFFF) == 0x00FFFFFF;
    for (Entry& e : entries_) {
        if (e.image.cacheKey() != picture.cacheKey()) continue;
        QImage& variant = white ? e.withoutWhite : e.withoutBlack;
        if (variant.isNull()) variant = DropColour(picture, colour);
        return variant;
    }
    return DropColour(picture, colour);
}
