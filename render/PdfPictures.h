// Pictures of a PDF stored as the page shows them. Qt's PDF writer stores a large picture as a
// JPEG of its colours, although every poster is read as 128 colours: a copy that is both larger
// than the picture's own indices, compressed, and not the same pixels. A picture of 256 colours
// or fewer is kept here instead, as its colour table and its indices compressed without loss,
// and the writer is handed a small stand-in that names it; the joiner (render/PdfMerge) writes
// the picture itself where the writer wrote the stand-in.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace velorine {

class PdfPictures {
public:
    PdfPictures();
    ~PdfPictures();
    PdfPictures(const PdfPictures&) = delete;
    PdfPictures& operator=(const PdfPictures&) = delete;

    struct Picture {
        int width = 0, height = 0;
        int colours = 0;
        std::string palette;  // red, green and blue of each colour
        std::string data;     // the indices, a byte each, rows from the top, zlib-compressed
    };

    // The stand-in to draw for picture (the same one each time the same picture comes), or a
    // null image when the picture has transparent pixels or more than 256 colours.
    QImage StandIn(const QImage& picture);
    // The picture that a stand-in's pixels (red, green, blue of each of its two, as the PDF
    // writer stores them) name, or null: any other picture.
    const Picture* Find(const std::string& pixels) const;
    // The bytes the pictures take, compressed.
    std::size_t Bytes() const { return bytes_; }

private:
    std::uint32_t base_;  // of the names, different for each part
    std::size_t bytes_ = 0;
    std::unordered_map<std::uint32_t, Picture> pictures_;
    std::unordered_map<qint64, QImage> standIns_;  // by the picture's cacheKey
};

}  // namespace velorine
