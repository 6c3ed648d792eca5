// Decoded bitmaps kept for reuse while the same pixels are drawn again: the tiles of a mosaic,
// a poster's two copies, the same picture on every page of a PDF (which then embeds it once,
// since the PDF writer recognises an image it has already written).
#pragma once

#include <QImage>
#include <cstdint>
#include <list>
#include <vector>

#include "platform/qt/PictureBuffers.h"

namespace velorine {

class CPalette;

class DibImageCache {
public:
    explicit DibImageCache(std::size_t capacity = 8) : capacity_(capacity) {}

    // The block's pixels as colours, top row first, or a null image when it cannot be decoded
    // or the picture is too large to hold (then outOfMemory, when given, is set). A hit needs
    // every byte that decides the colours (header, colour table, palette, rows) to be what it
    // was, so a block whose pixels changed since is decoded anew. A picture whose bytes cannot
    // be copied to be kept is returned all the same, and decoded again when drawn again.
    // With indexed, a picture of 8 bits or fewer per pixel comes with a colour table (indices
    // and the colours DecodeDib gives them), for outputs that store pictures as such.
    QImage Decode(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                  const CPalette* palette, bool* outOfMemory = nullptr, bool indexed = false);
    // Keeps, of what the page that ends drew, only what goes on from page to page (a
    // background, drawn from the same rows on every page), so a long document never holds
    // more than one page's own pictures.
    void EndPage();

    // The pictures below are kept alongside the decoded picture they are made from (or made
    // from one made from it), and are null when they cannot be held in memory.

    // The picture with one colour made transparent.
    QImage WithoutColour(const QImage& picture, QRgb colour);
    // The picture with no side longer than maxSide: a longer side is shrunk to maxSide by
    // picking pixels, without smoothing, as stretched blits pick them. The picture itself
    // when it fits.
    QImage WithinSide(const QImage& picture, int maxSide);
    // What a mask ANDed then a picture ORed leave: the picture where the mask is black,
    // transparent where it is white. Null unless the mask is only pure black and pure white and
    // the picture is black wherever the mask is white (then only the two real raster
    // operations give the right result).
    QImage MaskedPicture(const QImage& mask, const QImage& picture);
    // The picture with a colour table when it has 256 colours or fewer (the same pixels in a
    // quarter of the bytes, for outputs that store pictures as they get them); itself otherwise.
    // Kept while the picture is.
    QImage Compact(const QImage& picture);

private:
    // Where the bytes of one draw are.
    struct Source {
        const std::uint8_t* dib = nullptr;
        const std::uint8_t* bits = nullptr;
        unsigned usage = 0;
        std::size_t tableSize = 0;
        const void* palette = nullptr;
        std::size_t paletteSize = 0;
        std::size_t rowsSize = 0;
        bool indexed = false;
    };
    static Source SourceOf(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                           const CPalette* palette, bool indexed);

    // A picture made from a kept one (or from one made from it), and what made it.
    struct Derived {
        qint64 from = 0;  // cacheKey of the picture it was made from
        int kind = 0;
        QImage image;
    };

    // A decoded picture and a copy of the bytes it was decoded from.
    struct Entry {
        const std::uint8_t* dib = nullptr;  // where they were: looked at first
        const std::uint8_t* bits = nullptr;
        unsigned usage = 0;
        bool indexed = false;
        std::uint8_t header[40] = {};
        std::vector<std::uint8_t> table, palette;
        PictureBuffer rows;
        bool Matches(const Source& s) const;
        bool drawnOnPage = true;
        bool recurring = false;  // drawn on more than one page
        QImage image;
        std::vector<Derived> derived;
        qint64 maskedWith = 0;  // cacheKey of the mask that masked was made with
        QImage masked;
        bool maskedValid = false;
    };
    // The entry whose picture, or one made from it, has this cacheKey; null when none.
    Entry* OwnerOf(qint64 cacheKey);
    template <typename Make>
    QImage Derive(const QImage& picture, int kind, Make make);

    struct CompactEntry {
        qint64 from = 0;  // cacheKey of the picture
        QImage picture, compact;
    };
    std::vector<CompactEntry> compacts_;

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recent first
    std::vector<const std::uint8_t*> droppedAtLastPage_;
};

}  // namespace velorine
