// A picture chosen as a film's poster, made into the JPEG that goes beside the film.
//
// Accepted: BMP, GIF, PNG and JPEG, and WebP and TIFF through Qt's image plug-ins (Debian's
// qt6-image-formats-plugins), told apart by their content, not their name. A JPEG that the
// program's own reader shows, no larger than kPosterMaxSide on either side, is kept byte for
// byte. Anything else is decoded in full colour (the program's own reader when Qt's refuses a
// BMP, GIF or PNG), its transparent parts laid on white, scaled down to kPosterMaxSide on its
// longer side when it is larger, and written by the image layer's JPEG writer at
// kPosterJpegQuality.
#pragma once

#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cover/CoverCases.h"
#include "image/ImageObject.h"
#include "platform/FailureReason.h"

namespace velorine {

// Larger than any cover needs: the largest front panel of any case, printed at 300 dpi.
inline constexpr int kPosterMaxSide = 4000;
static_assert(kPosterMaxSide >= kLargestFrontPanelSide * 300 / 2540,
              "a poster this large must fill the largest front panel at 300 dpi");
// The image layer's own default (30) is for pictures seen on screen: its 8 x 8 blocks show on
// paper. At 90 no loss shows on a printed poster; above it the file grows fast for nothing the
// eye sees.
inline constexpr int kPosterJpegQuality = 90;
// A picture file read whole; a camera's largest are a few tens of MiB.
inline constexpr std::uint64_t kMaxPosterSourceBytes = std::uint64_t(256) << 20;

struct Poster {
    std::string jpeg;     // the bytes of the file beside the film
    bool copied = false;  // the chosen file was a JPEG, kept as it is
    bool scaled = false;  // it was larger than kPosterMaxSide and was scaled down
    std::string format;   // what it was read as: "BMP", "GIF", "PNG", "JPEG", "WEBP", "TIFF"
    int sourceWidth = 0, sourceHeight = 0;  // the chosen picture's size
    int width = 0, height = 0;              // the poster's
    // The poster as the cover draws it (the JPEG read as the document reads a poster), for a
    // film that has no file yet; null when it was not asked for.
    std::unique_ptr<CImageObject> image;
};

// What ImportPosterBytes would make of a picture, told by its header alone (nothing decoded): for
// a caller that must know the memory a poster takes before it makes one.
struct PosterSizes {
    QSize source;            // the picture's, as its header declares it
    QSize poster;            // the poster's
    bool converted = false;  // decoded in full colour and written again, not copied
};
// False when the header declares no size.
bool PosterSizesOf(std::string_view bytes, PosterSizes& sizes);

// Whether the poster's image is made (a collection importer that only writes files skips it).
enum class PosterImage { Decoded, NotNeeded };

// The poster of the picture at path (a regular file of at most kMaxPosterSourceBytes), or of
// a picture's bytes. False with the reason, poster unchanged.
bool ImportPoster(const std::string& path, Poster& poster, FailureReason& reason,
                  PosterImage image = PosterImage::Decoded);
bool ImportPosterBytes(std::string_view bytes, Poster& poster, FailureReason& reason,
                       PosterImage image = PosterImage::Decoded);
// The same with the reason in English.
bool ImportPoster(const std::string& path, Poster& poster, std::string& error,
                  PosterImage image = PosterImage::Decoded);
bool ImportPosterBytes(std::string_view bytes, Poster& poster, std::string& error,
                       PosterImage image = PosterImage::Decoded);

// A poster's JPEG as the cover draws it, read by the image layer's JPEG reader; null with the
// reason when it has no size.
std::unique_ptr<CImageObject> DecodePosterJpeg(std::string_view jpeg, FailureReason& reason);
std::unique_ptr<CImageObject> DecodePosterJpeg(std::string_view jpeg, std::string& error);

// jpeg as the poster of the film at filmPath (BuildPosterPath), atomically: the old poster stays
// on any failure. False with the system's reason.
bool WritePoster(const std::string& filmPath, std::string_view jpeg, FailureReason& reason);
bool WritePoster(const std::string& filmPath, std::string_view jpeg, std::string& error);

}  // namespace velorine
