/*
 * Turns picture bytes into RGB888 pixels, and such pixels into JPEG bytes. DecodePicture tries Qt
 * first and falls back on the image layer's own readers, chosen by the file's signature, when Qt
 * fails. Both paths lay transparency on white and end in FittedSize and ScaledTo, so they follow
 * the same size rule. HasPictureSignature and DeclaredSize answer from the leading bytes or
 * header, without decoding pixels.
 */
#include "poster/PictureCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "image/CodecLimits.h"
#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "image/JpegSize.h"
#include "platform/FailureReason.h"

namespace velorine {

namespace {

// What Qt may decode, by the names its reader gives: its own formats and the plug-ins' WebP and
// TIFF. The others it could load (SVG with its references, icons, raw bitmaps) add readers of
// hostile files and nothing a poster needs.
constexpr const char* kQtFormats[] = {"bmp", "gif", "jpeg", "png", "tiff", "webp"};

// A format Qt could not recognise arrives empty and matches none of the names, so it is refused
// too.
bool IsAccepted(const QByteArray& format) {
    return std::any_of(std::begin(kQtFormats), std::end(kQtFormats),
                       [&](const char* name) { return format == name; });
}

// The image layer's type of the bytes, by their signature; IMAGE_UNKNOWN for none of its own.
int LayerTypeOf(std::string_view bytes) {
    auto starts = [&](std::string_view signature) {
        // substr stops at the end of bytes, so input shorter than the signature compares unequal
        // instead of being read past its end.
        return bytes.substr(0, signature.size()) == signature;
    };
    if (starts("\xFF\xD8\xFF")) return IMAGE_JPEG;
    if (starts("\x89PNG\r\n\x1A\n")) return IMAGE_PNG;
    if (starts("GIF87a") || starts("GIF89a")) return IMAGE_GIF;
    if (starts("BM")) return IMAGE_BMP;
    return IMAGE_UNKNOWN;
}

const char* LayerFormatName(int type) {
    switch (type) {
        case IMAGE_BMP:
            return "BMP";
        case IMAGE_GIF:
            return "GIF";
        case IMAGE_PNG:
            return "PNG";
        // The default stands for IMAGE_JPEG: DecodePicture does not come this way with
        // IMAGE_UNKNOWN.
        default:
            return "JPEG";
    }
}

// Pixels as red, green, blue, with what is transparent laid on white paper.
QImage OnWhite(const QImage& image) {
    // A null image has no alpha channel and comes back null from here, which DecodeWithQt then
    // reports.
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB888);
    // ARGB32 holds colours not yet multiplied by alpha; blend does that itself, so a premultiplied
    // format would darken half-transparent pixels twice.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB888);
    if (argb.isNull() || out.isNull()) return {};
    for (int y = 0; y < out.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            const int a = qAlpha(in[x]);
            // The 127 rounds to nearest: black at alpha 128 gives (0 + 255 * 127 + 127) / 255 =
            // 127. Alpha 255 returns c itself and alpha 0 returns 255.
            auto blend = [a](int c) { return uchar((c * a + 255 * (255 - a) + 127) / 255); };
            o[3 * x] = blend(qRed(in[x]));
            o[3 * x + 1] = blend(qGreen(in[x]));
            o[3 * x + 2] = blend(qBlue(in[x]));
        }
    }
    return out;
}

QImage ScaledTo(const QImage& image, QSize size) {
    // Qt's reader may already have delivered the fitted size; returning early avoids a second
    // resampling.
    if (image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// False with reason left unset means that Qt found no accepted format; false with a reason means
// that it knew the format but could not deliver the picture. DecodePicture tells the two apart.
bool DecodeWithQt(std::string_view bytes, int maxSide, DecodedPicture& picture,
                  FailureReason& reason) {
    // fromRawData does not copy: bytes must stay alive while buffer and reader use it, which holds
    // because both end with this call.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);  // as the image layer, which draws posters, reads them
    const QByteArray format = reader.format();
    if (!IsAccepted(format)) return false;
    QSize size = reader.size();
    if (size.isValid()) {
        // Checked on the declared size, before read allocates any pixels.
        if (FailureReason problem = PictureSizeFailure(size.width(), size.height(), 32)) {
            reason = std::move(problem);
            return false;
        }
        reader.setScaledSize(FittedSize(size, maxSide));
    }
    // Qt takes this limit in megabytes, hence the shift by 20, at 4 bytes a pixel: 64 Mi pixels
    // would give 256. It also covers a picture whose size the reader could not tell beforehand. A
    // result of 0 would switch Qt's limit off.
    reader.setAllocationLimit(int(kMaxImagePixels * 4 >> 20));
    QImage image;
    if (!reader.read(&image)) {
        reason = QtReaderFailure(reader.errorString().toStdString());
        return false;
    }
    // With no declared size no scaling was asked of the reader, so the image's own size is the
    // source size. Otherwise size stays the declared one, as image may already be scaled down.
    if (!size.isValid()) size = image.size();
    picture.pixels = OnWhite(ScaledTo(image, FittedSize(size, maxSide)));
    if (picture.pixels.isNull()) {
        reason = FailureReason(ReasonCode::kOutOfMemory);
        return false;
    }
    picture.format = format.toUpper().toStdString();
    picture.sourceSize = size;
    return true;
}

// The layer's reader of the type on the bytes; null with the reason on failure.
std::unique_ptr<CImageImpl> ReadWithLayer(std::string_view bytes, int type, FailureReason& reason) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::unique_ptr<CImageImpl> impl;
    int ok = 0;
    if (type == IMAGE_BMP) {
        auto bmp = std::make_unique<CImageImplBMP>("");
        ok = bmp->LoadMemory(data, bytes.size());
        impl = std::move(bmp);
    } else if (type == IMAGE_GIF) {
        auto gif = std::make_unique<CImageImplGIF>("");
        ok = gif->LoadFromMemory(data, bytes.size());
        impl = std::move(gif);
    } else {
        // The PNG and JPEG readers take a FILE, so the bytes are wrapped in one. Mode "rb" never
        // writes to them, which is what permits the const_cast, and the unique_ptr closes the
        // stream on every return.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
            ::fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), &std::fclose);
        if (!file) {
            reason = SystemFailure(errno);
            return nullptr;
        }
        if (type == IMAGE_PNG) {
            auto png = std::make_unique<CImageImplPNG>("");
            ok = png->Read(file.get());
            impl = std::move(png);
        } else {
            auto jpeg = std::make_unique<CImageImplJPEG>("");
            ok = jpeg->Read(file.get());
            impl = std::move(jpeg);
        }
    }
    // Success needs a size as well as the reader's own word. After a failure impl is still needed,
    // since it holds the reason.
    if (ok && impl->imageWidth > 0 && impl->imageHeight > 0) return impl;
    reason = impl->LastReason();
    return nullptr;
}

bool DecodeWithLayer(std::string_view bytes, int type, int maxSide, DecodedPicture& picture,
                     FailureReason& reason) {
    const std::unique_ptr<CImageImpl> impl = ReadWithLayer(bytes, type, reason);
    if (!impl) return false;
    const int width = impl->imageWidth, height = impl->imageHeight;
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) {
        reason = FailureReason(ReasonCode::kOutOfMemory);
        return false;
    }
    // The buffer's rows are bottom-up; a GIF's transparent pixels are the paper's white.
    for (int y = 0; y < height; ++y) {
        uchar* out = image.scanLine(y);
        // In an image 4 rows high, the top row y = 0 is read from row 3.
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            std::uint8_t r = 255, g = 255, b = 255;
            // A negative transparentIndex means none, and is tested first so that palette indexes
            // are looked up only where there is one. A transparent pixel skips GetPixelRGB and
            // keeps the white set above.
            if (impl->transparentIndex < 0 || impl->GetPixelIndex(x, row) != impl->transparentIndex)
                impl->GetPixelRGB(x, row, r, g, b);
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
        }
    }
    picture.pixels = ScaledTo(image, FittedSize(image.size(), maxSide));
    picture.format = LayerFormatName(type);
    picture.sourceSize = image.size();
    return true;
}

// The size in a PNG's first chunk, IHDR: its width and height, big-endian.
QSize PngHeaderSize(std::string_view bytes) {
    // The 8-byte signature and the 4-byte chunk length come before the type at 12; width is at 16
    // and height at 20, ending at 24. The length test must come first, because substr throws when
    // its start lies past the end.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise set all
        // the higher bits. 00 00 02 80 gives 640.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
        return value;
    };
    const std::uint32_t width = number(16), height = number(20);
    // Larger values would not fit the int sides of a QSize.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return {};
    return QSize(int(width), int(height));
}

// The formats named to a person whose file is none of them.
std::string AcceptedFormats() {
    std::string names = "BMP, GIF, PNG, JPEG";
    // WebP and TIFF come from plug-ins, so they are named only when this installation has them.
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    for (const char* plugIn : {"webp", "tiff"})
        if (installed.contains(plugIn)) names += ", " + QByteArray(plugIn).toUpper().toStdString();
    return names;
}

}  // namespace

bool HasPictureSignature(std::string_view head) {
    if (LayerTypeOf(head) != IMAGE_UNKNOWN) return true;
    // RIFF also begins WAV and AVI files; the tag at byte 8 tells WebP from them. The size test
    // keeps substr(8, 4) from throwing on a short head.
    const bool webp =
        head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WEBP";
    // The explicit length 4 keeps the zero byte in the signature; a plain literal would end at it,
    // and "II*" would never equal four bytes.
    const bool tiff = head.substr(0, 4) == std::string_view("II*\0", 4) ||
                      head.substr(0, 4) == std::string_view("MM\0*", 4);
    return webp || tiff;
}

QSize FittedSize(QSize size, int maxSide) {
    const int longer = std::max(size.width(), size.height());
    if (longer <= maxSide) return size;
    auto shrink = [&](int side) {
        // Rounded to nearest, in 64 bits because the product can pass the int range. With maxSide
        // 1000, 4000 x 3000 gives (3000 * 1000 + 2000) / 4000 = 750 for the shorter side and
        // exactly 1000 for the longer. A very thin picture, 10000 x 2, would round to 0 and is
        // held at 1.
        return std::max(1, int((std::int64_t(side) * maxSide + longer / 2) / longer));
    };
    return {shrink(size.width()), shrink(size.height())};
}

QSize DeclaredSize(std::string_view bytes) {
    // JPEG and PNG headers are read here: Qt's reader would let libpng print what it finds wrong.
    const int type = LayerTypeOf(bytes);
    if (type == IMAGE_JPEG) {
        int width = 0, height = 0;
        return ReadJpegSize(bytes, width, height) ? QSize(width, height) : QSize();
    }
    if (type == IMAGE_PNG) return PngHeaderSize(bytes);
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return IsAccepted(reader.format()) ? reader.size() : QSize();
}

bool DecodePicture(std::string_view bytes, int maxSide, DecodedPicture& picture,
                   FailureReason& reason) {
    if (bytes.empty()) {
        reason = FailureReason(ReasonCode::kEmptyFile);
        return false;
    }
    // Kept apart from reason, so that Qt's refusal does not reach the caller when the layer then
    // reads the file.
    FailureReason qtReason;
    if (DecodeWithQt(bytes, maxSide, picture, qtReason)) return true;
    // The layer reads some files Qt refuses, and says more precisely why it cannot.
    if (const int type = LayerTypeOf(bytes); type != IMAGE_UNKNOWN)
        return DecodeWithLayer(bytes, type, maxSide, picture, reason);
    // Reached when the layer has no reader for the bytes: a damaged WebP or TIFF keeps Qt's
    // reason, anything unrecognised gets the list of formats.
    reason = qtReason ? qtReason : NotAPictureFailure(AcceptedFormats());
    return false;
}

bool EncodeJpeg(const QImage& pixels, int quality, std::string& jpeg, FailureReason& reason) {
    const QImage rgb = pixels.convertToFormat(QImage::Format_RGB888);
    CImageImplJPEG writer("");
    // The null test comes first, so Create is not called with an empty size; a null image is
    // reported as lack of memory.
    if (rgb.isNull() || writer.Create(rgb.width(), rgb.height(), 24, -1) == 0) {
        reason = rgb.isNull() ? FailureReason(ReasonCode::kOutOfMemory) : writer.LastReason();
        return false;
    }
    // Bottom-up rows of blue, green, red.
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        std::uint8_t* out =
            writer.imageBits + std::int64_t(rgb.height() - 1 - y) * writer.imageStride;
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    writer.quality = quality;
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* file = ::open_memstream(&bytes, &size);
    if (!file) {
        reason = SystemFailure(errno);
        return false;
    }
    const int written = writer.Write(file);
    // open_memstream settles bytes and size only at a flush or close, so the stream is closed
    // before they are read. The buffer belongs to the caller and is freed on success and failure
    // alike.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) jpeg.assign(bytes, size);
    std::free(bytes);
    if (written && closed) return true;
    // If the writer succeeded, it was the close that failed, and that is reported as lack of
    // memory; jpeg is left untouched.
    reason = written ? FailureReason(ReasonCode::kOutOfMemory) : writer.LastReason();
    return false;
}

}  // namespace velorine
