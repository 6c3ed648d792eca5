#include "platform/qt/DibImageCache.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/DibLayout.h"
#include "platform/DibPixels.h"
#include "platform/Palette.h"

namespace velorine {

namespace {

// memcmp that two empty ranges (whose pointers may be null) pass.
bool SameBytes(const void* a, const void* b, std::size_t n) {
    return n == 0 || std::memcmp(a, b, n) == 0;
}

// What a kept picture was made by: a colour dropped, or (as minus the limit) sides shrunk.
enum DerivedKind { kWithoutWhite = 1, kWithoutBlack = 2 };

QImage DropColour(const QImage& picture, QRgb colour) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // bits() detaches a copy that shares the picture's pixels, which can fail as well.
    uchar* const bits = out.bits();
    if (!bits) return {};
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + qsizetype(y) * out.bytesPerLine());
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0x00FFFFFF) == (colour & 0x00FFFFFF)) row[x] = 0;
    }
    return out;
}

}  // namespace

DibImageCache::Source DibImageCache::SourceOf(const std::uint8_t* dib, const std::uint8_t* bits,
                                              unsigned usage, const CPalette* palette,
                                              bool indexed) {
    const BITMAPINFOHEADER h = ReadInfoHeader(dib);
    const long long rows = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
    const long long stride = DibRowBytes(h.biBitCount, h.biWidth);
    Source s;
    s.dib = dib;
    s.bits = bits;
    s.usage = usage;
    if (h.biCompression == BI_BITFIELDS)
        s.tableSize = kDibMaskBytes;
    else if (h.biBitCount <= 8)
        s.tableSize = std::size_t(std::min<std::uint64_t>(DibColourEntries(h), 256)) *
                      (usage == DIB_PAL_COLORS ? 2 : 4);
    if (usage == DIB_PAL_COLORS && h.biBitCount <= 8) {
        const CPalette& p = palette ? *palette : CPalette::Default();
        s.palette = p.Entries().data();
        s.paletteSize = p.Entries().size() * sizeof(PALETTEENTRY);
    }
    s.rowsSize = stride > 0 && rows > 0 ? std::size_t(stride * rows) : 0;
    s.indexed = indexed && h.biBitCount <= 8 && h.biCompression == BI_RGB;
    return s;
}

bool DibImageCache::Entry::Matches(const Source& s) const {
    return s.usage == usage && s.indexed == indexed && s.tableSize == table.size() &&
           s.paletteSize == palette.size() && s.rowsSize == rows.size() &&
           SameBytes(s.dib, header, sizeof header) &&
           SameBytes(s.dib + ReadInfoHeader(s.dib).biSize, table.data(), table.size()) &&
           SameBytes(s.palette, palette.data(), palette.size()) &&
           SameBytes(s.bits, rows.data(), rows.size());
}

QImage DibImageCache::Decode(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                             const CPalette* palette, bool* outOfMemory, bool indexed) {
    if (outOfMemory) *outOfMemory = false;
    if (!dib || !bits) return {};
    const Source source = SourceOf(dib, bits, usage, palette, indexed);
    // The same place is looked at first; the bytes decide in every case.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((pass == 0) != (it->bits == bits && it->dib == dib)) continue;
            if (!it->Matches(source)) continue;
            entries_.splice(entries_.begin(), entries_, it);
            entries_.front().drawnOnPage = true;
            return entries_.front().image;
        }

    int width = 0, height = 0;
    if (!DibPictureSize(dib, width, height)) return {};
    // The pixels are decoded straight into the image, so a picture needs its own size once; the
    // image's rows come from the buffers of earlier pictures.
    QImage image =
        PooledImage(width, height, source.indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull()) {
        if (outOfMemory) *outOfMemory = true;
        return {};
    }
    if (source.indexed) {
        std::uint32_t colours[256];
        int count = 0;
        if (!DecodeDibIndices(dib, bits, usage, palette, colours, count, image.bits(),
                              std::size_t(image.bytesPerLine())))
            return {};
        image.setColorTable(QList<QRgb>(colours, colours + count));
    } else if (!DecodeDib(dib, bits, usage, palette, reinterpret_cast<std::uint32_t*>(image.bits()),
                          std::size_t(image.bytesPerLine()) / sizeof(std::uint32_t))) {
        return {};
    }
    try {
        Entry entry;
        entry.dib = dib;
        entry.bits = bits;
        entry.usage = usage;
        entry.indexed = source.indexed;
        std::memcpy(entry.header, dib, sizeof entry.header);
        const std::uint8_t* table = dib + ReadInfoHeader(dib).biSize;
        entry.table.assign(table, table + source.tableSize);
        const auto* pal = static_cast<const std::uint8_t*>(source.palette);
        if (pal) entry.palette.assign(pal, pal + source.paletteSize);
        entry.rows = PictureBuffer::CopyOf(bits, source.rowsSize);
        entry.image = image;
        entries_.push_front(std::move(entry));
        if (entries_.size() > capacity_) entries_.pop_back();
    } catch (const std::bad_alloc&) {
        // No room for the copy of its bytes: drawn without being kept.
    }
    return image;
}

void DibImageCache::EndPage() {
    std::vector<const std::uint8_t*> dropped;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry made again from rows dropped at the last page's end is one that recurs.
        if (it->drawnOnPage && !it->recurring &&
            std::find(droppedAtLastPage_.begin(), droppedAtLastPage_.end(), it->bits) !=
                droppedAtLastPage_.end())
            it->recurring = true;
        if (it->drawnOnPage && it->recurring) {
            it->drawnOnPage = false;
            ++it;
        } else {
            dropped.push_back(it->bits);
            it = entries_.erase(it);
        }
    }
    droppedAtLastPage_ = std::move(dropped);
}

DibImageCache::Entry* DibImageCache::OwnerOf(qint64 cacheKey) {
    for (Entry& e : entries_) {
        if (e.image.cacheKey() == cacheKey) return &e;
        for (const Derived& d : e.derived)
            if (d.image.cacheKey() == cacheKey) return &e;
    }
    return nullptr;
}

template <typename Make>
QImage DibImageCache::Derive(const QImage& picture, int kind, Make make) {
    const qint64 key = picture.cacheKey();
    Entry* owner = OwnerOf(key);
    if (owner)
        for (const Derived& d : owner->derived)
            if (d.from == key && d.kind == kind) return d.image;
    QImage made = make(picture);
    if (owner && !made.isNull()) {
        try {
            owner->derived.push_back({key, kind, made});
        } catch (const std::bad_alloc&) {
        }
    }
    return made;
}

QImage DibImageCache::WithoutColour(const QImage& picture, QRgb colour) {
    const bool white = (colour & 0x00FFFFFF) == 0x00FFFFFF;
    return Derive(picture, white ? kWithoutWhite : kWithoutBlack,
                  [colour](const QImage& p) { return DropColour(p, colour); });
}

QImage DibImageCache::WithinSide(const QImage& picture, int maxSide) {
    if (picture.width() <= maxSide && picture.height() <= maxSide) return picture;
    return Derive(picture, -maxSide, [maxSide](const QImage& p) {
        return p.scaled(std::min(p.width(), maxSide), std::min(p.height(), maxSide),
                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    });
}

QImage DibImageCache::MaskedPicture(const QImage& mask, const QImage& picture) {
    Entry* entry = nullptr;
    for (Entry& e : entries_)
        if (e.image.cacheKey() == picture.cacheKey()) entry = &e;
    if (entry && entry->maskedWith == mask.cacheKey())
        return entry->maskedValid ? entry->masked : QImage();

    QImage out;
    bool valid = mask.size() == picture.size();
    if (valid) {
        out = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
        valid = !out.isNull();
        for (int y = 0; y < out.height() && valid; ++y) {
            const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            const auto* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const QRgb mm = m[x] & 0x00FFFFFF, pp = p[x] & 0x00FFFFFF;
                if (mm == 0x00FFFFFF && pp == 0) {
                    o[x] = 0;
                } else if (mm == 0) {
                    o[x] = 0xFF000000 | pp;
                } else {
                    valid = false;
                    break;
                }
            }
        }
    }
    if (!valid) out = QImage();
    if (entry) {
        entry->maskedWith = mask.cacheKey();
        entry->masked = out;
        entry->maskedValid = valid;
    }
    return out;
}

QImage DibImageCache::Compact(const QImage& picture) {
    for (const CompactEntry& e : compacts_)
        if (e.from == picture.cacheKey()) return e.compact;
    QImage compact = picture;
    if (picture.depth() == 32) {
        const QImage indexed =
            picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        // Only an exact table: a picture of more colours would be dithered.
        if (indexed.colorCount() <= 256 && indexed.convertToFormat(picture.format()) == picture)
            compact = indexed;
    }
    if (compacts_.size() >= capacity_) compacts_.erase(compacts_.begin());
    compacts_.push_back({picture.cacheKey(), picture, compact});
    return compact;
}

}  // namespace velorine
