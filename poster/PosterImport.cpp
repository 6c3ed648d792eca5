#include "poster/PosterImport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "film/PosterPath.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageObject.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"
#include "poster/PictureCodec.h"

namespace velorine {

namespace {

bool IsJpeg(std::string_view bytes) { return bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

// jpeg read by the image layer's reader, as the cover reads a poster, at 1/scale of its size,
// with the size the file declares; null with the reader's reason when it gives it no size.
std::unique_ptr<CImageObject> ReadJpeg(std::string_view jpeg, int scale, int& width, int& height,
                                       FailureReason& reason) {
    auto image = std::make_unique<CImageObject>();
    image->CreateImpl("", IMAGE_JPEG);
    auto* reader = static_cast<CImageImplJPEG*>(image->GetImpl());
    reader->scaleDenominator = scale;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        jpeg.empty() ? nullptr : ::fmemopen(const_cast<char*>(jpeg.data()), jpeg.size(), "rb"),
        &std::fclose);
    if (!file) {
        reason = jpeg.empty() ? FailureReason(ReasonCode::kEmptyFile) : SystemFailure(errno);
        return nullptr;
    }
    reader->Read(file.get());
    width = reader->fileWidth;
    height = reader->fileHeight;
    // As the document keeps a poster: whatever has a size, even when decoding stopped short.
    if (image->GetWidth() > 0 && image->GetHeight() > 0) return image;
    reason = reader->LastReason();
    return nullptr;
}

}  // namespace

std::unique_ptr<CImageObject> DecodePosterJpeg(std::string_view jpeg, FailureReason& reason) {
    int width = 0, height = 0;
    return ReadJpeg(jpeg, 1, width, height, reason);
}

std::unique_ptr<CImageObject> DecodePosterJpeg(std::string_view jpeg, std::string& error) {
    FailureReason reason;
    auto image = DecodePosterJpeg(jpeg, reason);
    if (!image) error = EnglishText(reason);
    return image;
}

bool PosterSizesOf(std::string_view bytes, PosterSizes& sizes) {
    const QSize source = DeclaredSize(bytes);
    if (source.isEmpty()) return false;
    sizes.source = source;
    sizes.converted = !IsJpeg(bytes) || std::max(source.width(), source.height()) > kPosterMaxSide;
    sizes.poster = sizes.converted ? FittedSize(source, kPosterMaxSide) : source;
    return true;
}

bool ImportPosterBytes(std::string_view bytes, Poster& poster, FailureReason& reason,
                       PosterImage wanted) {
    Poster made;
    // A JPEG that the cover shows as it is needs no conversion, and loses nothing by none. When
    // the picture itself is not wanted it is read at an eighth of its size: every byte is
    // decoded and checked all the same, in a quarter of the time.
    if (IsJpeg(bytes)) {
        int width = 0, height = 0;
        FailureReason unused;
        std::unique_ptr<CImageObject> image =
            ReadJpeg(bytes, wanted == PosterImage::Decoded ? 1 : 8, width, height, unused);
        if (image && width <= kPosterMaxSide && height <= kPosterMaxSide) {
            made.jpeg.assign(bytes);
            made.copied = true;
            made.format = "JPEG";
            made.sourceWidth = made.width = width;
            made.sourceHeight = made.height = height;
            if (wanted == PosterImage::Decoded) made.image = std::move(image);
            poster = std::move(made);
            return true;
        }
    }
    DecodedPicture picture;
    if (!DecodePicture(bytes, kPosterMaxSide, picture, reason)) return false;
    if (!EncodeJpeg(picture.pixels, kPosterJpegQuality, made.jpeg, reason)) return false;
    made.format = picture.format;
    made.sourceWidth = picture.sourceSize.width();
    made.sourceHeight = picture.sourceSize.height();
    made.width = picture.pixels.width();
    made.height = picture.pixels.height();
    made.scaled = picture.pixels.size() != picture.sourceSize;
    if (wanted == PosterImage::Decoded) {
        made.image = DecodePosterJpeg(made.jpeg, reason);
        if (!made.image) return false;
    }
    poster = std::move(made);
    return true;
}

bool ImportPoster(const std::string& path, Poster& poster, FailureReason& reason,
                  PosterImage wanted) {
    std::string bytes;
    if (const int failure = ReadRegularFile(path, kMaxPosterSourceBytes, bytes); failure != 0) {
        reason = FileFailure(failure, SizeLimit::kPosterSource);
        return false;
    }
    return ImportPosterBytes(bytes, poster, reason, wanted);
}

bool ImportPoster(const std::string& path, Poster& poster, std::string& error, PosterImage wanted) {
    FailureReason reason;
    if (ImportPoster(path, poster, reason, wanted)) return true;
    error = EnglishText(reason);
    return false;
}

bool ImportPosterBytes(std::string_view bytes, Poster& poster, std::string& error,
                       PosterImage wanted) {
    FailureReason reason;
    if (ImportPosterBytes(bytes, poster, reason, wanted)) return true;
    error = EnglishText(reason);
    return false;
}

bool WritePoster(const std::string& filmPath, std::string_view jpeg, FailureReason& reason) {
    int failure = 0;
    if (WriteFileAtomically(BuildPosterPath(filmPath), jpeg, failure)) return true;
    reason = SystemFailure(failure);
    return false;
}

bool WritePoster(const std::string& filmPath, std::string_view jpeg, std::string& error) {
    FailureReason reason;
    if (WritePoster(filmPath, jpeg, reason)) return true;
    error = EnglishText(reason);
    return false;
}

}  // namespace velorine
