// Decoded bitmaps kept for reuse while the same pixels are drawn again: the tiles of a mosaic,
// a poster's two copies, the same picture on every page of a PDF (which then embeds it once,
// since the PDF writer recognises an image it has already written).
#pragma once

#include <QImage>

#include <cstdint>
#include <list>
#include <string>

class CPalette;

class DibImageCache {
public:
    explicit DibImageCache(std::size_t capacity = 8) : capacity_(capacity) {}

    // The block's pixels as colours, top row first, or a null image when it cannot be decoded.
    // Keyed on a 128-bit fingerprint of the bytes that decide the colours (header, colour
    // table, palette, rows), so a block whose pixels changed since is decoded anew.
    QImage Decode(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                  const CPalette* palette);
    // The decoded image with one colour made transparent, kept alongside it.
    QImage WithoutColour(const QImage& picture, QRgb colour);

private:
    struct Entry {
        std::string key;
        QImage image;
        QImage withoutWhite, withoutBlack;
    };
    Entry* Find(const std::string& key);

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recent first
};
