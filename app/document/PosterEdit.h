// A change of a film's poster that its next save carries out: the picture chosen, to be written
// beside the film, or the poster taken away. Until then the file beside the film stays as it is.
#pragma once

#include <QRectF>
#include <string>

#include "poster/PosterImport.h"

namespace velorine {

struct PosterEdit {
    enum class Change {
        None,     // the file beside the film stays
        Chosen,   // jpeg is written beside the film
        Removed,  // the file beside the film is removed (the save asks when it is not ours)
    };
    Change change = Change::None;

    // Chosen: the poster made from the picture, as PosterImport made it (but its image, which
    // the document draws).
    std::string jpeg;
    std::string source;  // the picture's path, as the person chose it
    std::string format;
    bool copied = false, scaled = false;
    int sourceWidth = 0, sourceHeight = 0, width = 0, height = 0;
    // A picture of another shape than the front panel's: the part of it that the poster is
    // (framed), in the pixels of the picture as decoded (no larger than kPosterMaxSide);
    // otherwise the poster is the whole picture.
    bool framed = false;
    QRectF frame;

    // The poster chosen from the picture at source.
    static PosterEdit Chose(const Poster& poster, std::string source) {
        PosterEdit edit;
        edit.change = Change::Chosen;
        edit.jpeg = poster.jpeg;
        edit.source = std::move(source);
        edit.format = poster.format;
        edit.copied = poster.copied;
        edit.scaled = poster.scaled;
        edit.sourceWidth = poster.sourceWidth;
        edit.sourceHeight = poster.sourceHeight;
        edit.width = poster.width;
        edit.height = poster.height;
        return edit;
    }
};

}  // namespace velorine
