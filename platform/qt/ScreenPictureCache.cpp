#include "platform/qt/ScreenPictureCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "platform/DibLayout.h"
#include "platform/DibPixels.h"
#include "platform/Palette.h"
#include "platform/qt/DibImageCache.h"

namespace velorine {

namespace {

// Paints a picture stays for without being drawn: enough for the windows of one film taking
// turns, few enough that the sizes a resized window went through do not pile up.
constexpr int kKeptPaints = 8;
constexpr int kKeptCopyPaints = 2;
// Row bytes looked at to tell a picture from another put in its place.
constexpr std::size_t kSampledBytes = 256;

void Append(std::vector<std::uint8_t>& out, const void* bytes, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    out.insert(out.end(), p, p + size);
}

// The header, the colour table, the palette it indexes and bytes spread over the rows.
std::vector<std::uint8_t> Fingerprint(const std::uint8_t* dib, const std::uint8_t* bits,
                                      unsigned usage, const CPalette* palette) {
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    std::vector<std::uint8_t> out;
    Append(out, dib, kDibInfoHeaderSize);
    std::size_t table = 0;
    if (h.biCompression == BI_BITFIELDS)
        table = kDibMaskBytes;
    else if (h.biBitCount <= 8)
        table = std::size_t(std::min<std::uint64_t>(DibColourEntries(h), 256)) *
                (usage == DIB_PAL_COLORS ? 2 : 4);
    Append(out, dib + h.biSize, table);
    if (usage == DIB_PAL_COLORS && h.biBitCount <= 8) {
        const CPalette& p = palette ? *palette : CPalette::Default();
        Append(out, p.Entries().data(), p.Entries().size() * sizeof(PALETTEENTRY));
    }
    const std::int64_t rows = h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight;
    const std::uint64_t size = std::uint64_t(DibRowBytes(h.biBitCount, h.biWidth) * rows);
    for (std::size_t i = 0; size > 0 && i < kSampledBytes; ++i)
        out.push_back(bits[size * i / kSampledBytes]);
    return out;
}

// The size a copy needs: what the draw shows, at least the whole picture on the screen (none
// when screen is empty), never more than the picture.
QSize KeptSize(QSize full, QSizeF shown, QSize screen) {
    double onScreen = 0;
    if (screen.width() > 0 && screen.height() > 0)
        onScreen = std::min(
            {1.0, double(screen.width()) / full.width(), double(screen.height()) / full.height()});
    const double x = std::clamp(shown.width() / full.width(), onScreen, 1.0);
    const double y = std::clamp(shown.height() / full.height(), onScreen, 1.0);
    return QSize(std::min(full.width(), int(std::ceil(full.width() * x))),
                 std::min(full.height(), int(std::ceil(full.height() * y))));
}

}  // namespace

QImage ScreenPictureCache::Picture(const std::uint8_t* dib, const std::uint8_t* bits,
                                   unsigned usage, const CPalette* palette, QSizeF shown,
                                   DibImageCache& decoder, bool* outOfMemory) {
    if (outOfMemory) *outOfMemory = false;
    int width = 0, height = 0;
    if (!dib || !bits || !DibPictureSize(dib, width, height)) return {};
    const QSize full(width, height);
    const QSize wanted = KeptSize(full, shown, QSize());
    std::vector<std::uint8_t> fingerprint;
    try {
        fingerprint = Fingerprint(dib, bits, usage, palette);
    } catch (const std::bad_alloc&) {
        return decoder.Decode(dib, bits, usage, palette, outOfMemory);
    }
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.dib == dib && e.bits == bits && e.usage == usage && e.palette == palette &&
               e.fingerprint == fingerprint;
    });
    if (found != entries_.end() && found->image.width() >= wanted.width() &&
        found->image.height() >= wanted.height()) {
        found->lastPaint = paint_;
        return found->image;
    }
    // Kept too small for this draw (a zoom past the screen's size): decoded again, larger.
    if (found != entries_.end()) entries_.erase(found);

    ++decodes_;
    const QImage decoded = decoder.Decode(dib, bits, usage, palette, outOfMemory);
    if (decoded.isNull()) return {};
    const QSize size = KeptSize(full, shown, screen_);
    QImage kept = size == decoded.size()
                      ? decoded
                      : decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (kept.isNull()) return decoded;  // drawn once, not kept
    try {
        entries_.push_back({dib, bits, usage, palette, std::move(fingerprint), full, kept, paint_});
    } catch (const std::bad_alloc&) {
    }
    return kept;
}

QImage ScreenPictureCache::MaskedPicture(const QImage& mask, const QImage& picture,
                                         DibImageCache& decoder) {
    for (const Masked& m : masked_)
        if (m.mask == mask.cacheKey() && m.picture == picture.cacheKey()) return m.image;
    QImage made = decoder.MaskedPicture(mask, picture);
    // Kept only for pictures of this cache, which outlive the paint.
    const auto kept = [&](const QImage& image) {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.image.cacheKey() == image.cacheKey(); });
    };
    if (kept(mask) && kept(picture)) {
        try {
            masked_.push_back({mask.cacheKey(), picture.cacheKey(), made});
        } catch (const std::bad_alloc&) {
        }
    }
    return made;
}

QImage ScreenPictureCache::Shown(const QImage& picture, const QRectF& source, const QRectF& target,
                                 const QTransform& device, QPoint& at) {
    if (device.type() > QTransform::TxScale) return {};
    const QRect bounds = device.mapRect(target).toAlignedRect();
    at = bounds.topLeft();
    const QTransform placed = device * QTransform::fromTranslate(-at.x(), -at.y());
    for (Drawn& d : drawn_)
        if (d.picture == picture.cacheKey() && d.source == source && d.target == target &&
            d.placed == placed) {
            d.lastPaint = paint_;
            return d.image;
        }
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(placed);
        painter.drawImage(target, picture, source);
    }
    try {
        drawn_.push_back({picture.cacheKey(), source, target, placed, image, paint_});
    } catch (const std::bad_alloc&) {
    }
    return image;
}

void ScreenPictureCache::EndPaint() {
    ++paint_;
    entries_.remove_if([this](const Entry& e) { return paint_ - e.lastPaint > kKeptPaints; });
    // Copies at a window's size are quick to make again: a window resized leaves few behind.
    std::erase_if(drawn_,
                  [this](const Drawn& d) { return paint_ - d.lastPaint > kKeptCopyPaints; });
    std::erase_if(masked_, [this](const Masked& m) {
        return std::none_of(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.image.cacheKey() == m.mask; }) ||
               std::none_of(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.image.cacheKey() == m.picture; });
    });
}

void ScreenPictureCache::Clear() {
    entries_.clear();
    masked_.clear();
    drawn_.clear();
}

std::size_t ScreenPictureCache::KeptBytes() const {
    std::size_t bytes = 0;
    for (const Entry& e : entries_) bytes += std::size_t(e.image.sizeInBytes());
    for (const Masked& m : masked_) bytes += std::size_t(m.image.sizeInBytes());
    for (const Drawn& d : drawn_) bytes += std::size_t(d.image.sizeInBytes());
    return bytes;
}

}  // namespace velorine
