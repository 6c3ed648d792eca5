// A picture of another shape than the front panel's made a poster by framing a part of it: a
// frame of the panel's shape, which the person moves and sizes over the picture, and the JPEG
// of what it holds, at the resolution the panel needs on paper. The panel's size comes from the
// caller, in millimetres; frames are in the picture's pixels.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <string>
#include <string_view>

#include "poster/PictureCodec.h"
#include "poster/PosterImport.h"

namespace velorine {

// The resolution of a framed poster: enough for the panel printed at 300 dpi.
inline constexpr double kFramedPosterDpi = 300;
// How small a frame may be made, in the picture's pixels (or the largest that fits, when less).
inline constexpr double kMinFrameHeight = 16;

// Whether a picture of this size has the panel's shape, within 1 %: it is the poster as it is.
bool HasPanelShape(QSize picture, QSizeF panel);
// The largest frame of the panel's shape within the picture, centred: what framing starts on.
QRectF CentredFrame(QSize picture, QSizeF panel);
// frame made of the panel's shape (its height kept, within kMinFrameHeight and the largest
// that fits) and moved within the picture, its centre kept where it can be.
QRectF BoundFrame(QRectF frame, QSize picture, QSizeF panel);
// The poster's size for a frame of frameHeight pixels: the panel at kFramedPosterDpi, or the
// frame's own pixels when it has fewer.
QSize FramedPosterSize(double frameHeight, QSizeF panel);

// The poster of the part of pixels within frame (bound first), scaled to FramedPosterSize and
// written at kPosterJpegQuality; its image decoded as the cover reads posters. sourceSize and
// format describe the picture chosen. False with the reason, poster unchanged.
bool FramePoster(const QImage& pixels, QRectF frame, QSizeF panel, const DecodedPicture& source,
                 Poster& poster, FailureReason& reason);

// A picture chosen as a poster: the poster of the whole of it (ImportPoster's), and, for a
// picture of another shape than the panel's, its pixels in full colour (no larger than
// kPosterMaxSide) to frame, null otherwise.
struct ChosenPicture {
    Poster whole;
    DecodedPicture pixels;
};
bool ReadChosenPicture(const std::string& path, QSizeF panel, ChosenPicture& chosen,
                       FailureReason& reason);
// The same of a picture's bytes.
bool ChosenPictureOf(std::string_view bytes, QSizeF panel, ChosenPicture& chosen,
                     FailureReason& reason);

}  // namespace velorine
