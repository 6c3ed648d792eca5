#include "platform/qt/DibImageCache.h"

#include "platform/DibPixels.h"
#include "platform/Gdi.h"
#include "platform/Palette.h"

#include <bit>
#include <cstring>

namespace {

// A 128-bit fingerprint of the bytes, read once and copied nowhere: four independent
// multiply-rotate lanes over 32-byte strides (so the processor runs them side by side), folded
// into two words with the length.
class Fingerprint {
public:
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        length_ += size;
        std::size_t i = 0;
        for (; i + 32 <= size; i += 32)
            for (int k = 0; k < 4; ++k) lanes_[k] = Round(lanes_[k], Word(p + i + 8 * k));
        for (; i + 8 <= size; i += 8) lanes_[0] = Round(lanes_[0], Word(p + i));
        std::uint64_t last = 0;
        std::memcpy(&last, p + i, size - i);
        lanes_[1] = Round(lanes_[1], last ^ (std::uint64_t(size - i) << 56));
    }
    std::string Key() const {
        const std::uint64_t parts[3] = {Mix(lanes_[0] ^ std::rotl(lanes_[1], 17) ^ length_),
                                        Mix(lanes_[2] ^ std::rotl(lanes_[3], 23) ^ ~length_),
                                        length_};
        return std::string(reinterpret_cast<const char*>(parts), sizeof parts);
    }

private:
    static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full;
    static std::uint64_t Word(const unsigned char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    static std::uint64_t Round(std::uint64_t lane, std::uint64_t v) {
        return std::rotl(lane + v * kP2, 31) * kP1;
    }
    static std::uint64_t Mix(std::uint64_t v) {
        v ^= v >> 33;
        v *= 0xFF51AFD7ED558CCDull;
        v ^= v >> 33;
        v *= 0xC4CEB9FE1A85EC53ull;
        return v ^ (v >> 33);
    }
    std::uint64_t lanes_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    std::uint64_t length_ = 0;
};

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
    Fingerprint f;
    f.Add(dib, 40);
    f.Add(&usage, sizeof usage);
    f.Add(dib + h.biSize, table);
    if (usage == DIB_PAL_COLORS && h.biBitCount <= 8) {
        const CPalette& p = palette ? *palette : CPalette::Default();
        f.Add(p.Entries().data(), p.Entries().size() * sizeof(PALETTEENTRY));
    }
    if (stride > 0 && rows > 0) f.Add(bits, std::size_t(stride * rows));
    return f.Key();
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
