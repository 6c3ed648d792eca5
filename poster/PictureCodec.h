// The two ends of a poster's conversion: any accepted picture to full-colour pixels, and those
// pixels to JPEG bytes through the image layer's writer.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "platform/FailureReason.h"

namespace velorine {

struct DecodedPicture {
    QImage pixels;       // Format_RGB888, transparent parts laid on white
    std::string format;  // "BMP", "GIF", "PNG", "JPEG", "WEBP", "TIFF"
    QSize sourceSize;    // before any scaling
};

// Decodes bytes, scaled down so that no side is longer than maxSide. False with the reason.
bool DecodePicture(std::string_view bytes, int maxSide, DecodedPicture& picture,
                   FailureReason& reason);

// The JPEG of pixels (any format) at quality; false with the writer's reason.
bool EncodeJpeg(const QImage& pixels, int quality, std::string& jpeg, FailureReason& reason);

// Whether the first bytes of a file (a dozen are enough) are those of a kind of picture that
// DecodePicture reads, by its signature: what a picture dropped on a film is told apart by.
bool HasPictureSignature(std::string_view head);

// The size the picture's header declares, nothing decoded; invalid when it declares none that
// DecodePicture's readers take.
QSize DeclaredSize(std::string_view bytes);

// The size that fits size within maxSide x maxSide, keeping its proportions (at least 1 x 1).
QSize FittedSize(QSize size, int maxSide);

}  // namespace velorine
