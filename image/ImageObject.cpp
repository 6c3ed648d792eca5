#include "image/ImageObject.h"

#include <iterator>
#include <utility>

#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "platform/AsciiCase.h"
#include "platform/FailureReason.h"

namespace velorine {

namespace {

struct ExtensionEntry {
    const char* extension;
    int type;
};

// Sorted, for the search by halving.
constexpr ExtensionEntry kExtensions[] = {
    {"BMP", IMAGE_BMP}, {"GIF", IMAGE_GIF}, {"JPG", IMAGE_JPEG},
    {"PNG", IMAGE_PNG}, {"XPM", IMAGE_XPM},
};

// Why a type has no implementation, as the reason of a failed Load.
FailureReason NoReaderReason(int type, const std::string& fileName) {
    if (type == IMAGE_XPM) return FailureReason(ReasonCode::kXpmUnreadable);
    if (type != IMAGE_UNKNOWN) return UnsupportedFailure(PictureProperty::kPictureType, type);
    const std::string extension = GetFileExtension(fileName);
    if (extension.empty()) return FailureReason(ReasonCode::kNoExtension);
    return UnknownPictureTypeFailure(extension);
}

}  // namespace

std::string GetFileExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos) return {};
    return fileName.substr(dot + 1);
}

int ImageTypeFromExtension(const std::string& extension) {
    std::size_t low = 0, high = std::size(kExtensions);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = AsciiCompareNoCase(kExtensions[middle].extension, extension);
        if (order == 0) return kExtensions[middle].type;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return IMAGE_UNKNOWN;
}

CImageObject::CImageObject() = default;

CImageObject::CImageObject(const std::string& fileName, int type) { Load(fileName, type); }

CImageObject::~CImageObject() = default;

int CImageObject::Load(const std::string& fileName, int type) {
    const int previousType = imageType;
    imageFileName = fileName;
    if (type == -1) type = ImageTypeFromExtension(GetFileExtension(imageFileName));
    imageType = type;
    lastError_ = {};
    if (imageImpl && type == previousType) return imageImpl->Load(imageFileName);
    if (!CreateImpl(imageFileName, type)) {
        lastError_ = NoReaderReason(type, imageFileName);
        return 0;
    }
    return imageImpl->Load(imageFileName);
}

void CImageObject::Swap(CImageObject& other) noexcept {
    std::swap(imageType, other.imageType);
    std::swap(imageFileName, other.imageFileName);
    std::swap(imageImpl, other.imageImpl);
    std::swap(lastError_, other.lastError_);
}

const FailureReason& CImageObject::LastReason() const {
    return imageImpl ? imageImpl->LastReason() : lastError_;
}

FailureReason CImageObject::LoadProblem() const {
    if (const FailureReason& failure = LastReason()) return failure;
    if (imageImpl && imageImpl->LastWarning()) return imageImpl->LastWarning();
    if (!imageImpl || !imageImpl->imageDIB) return FailureReason(ReasonCode::kNoPictureInFile);
    return {};
}

int CImageObject::CreateImpl(const std::string& fileName, int type) {
    imageImpl.reset();
    switch (type) {
        case IMAGE_BMP:
            imageImpl = std::make_unique<CImageImplBMP>(fileName);
            break;
        case IMAGE_JPEG:
            imageImpl = std::make_unique<CImageImplJPEG>(fileName);
            break;
        case IMAGE_GIF:
            imageImpl = std::make_unique<CImageImplGIF>(fileName);
            break;
        case IMAGE_PNG:
            imageImpl = std::make_unique<CImageImplPNG>(fileName);
            break;
        default:
            return 0;
    }
    return 1;
}

int CImageObject::Create(int width, int height, int depth, int flags) {
    if (!imageImpl) {
        CreateImpl("", IMAGE_BMP);
        imageType = IMAGE_BMP;
        imageFileName.clear();
    }
    return imageImpl->Create(width, height, depth, flags);
}

int CImageObject::GetStride() { return imageImpl ? imageImpl->imageStride : 0; }
int CImageObject::GetWidth() { return imageImpl ? imageImpl->imageWidth : 0; }
int CImageObject::GetHeight() { return imageImpl ? imageImpl->imageHeight : 0; }
int CImageObject::GetDepth() { return imageImpl ? imageImpl->imageDepth : 0; }
int CImageObject::GetFlags() { return imageImpl ? imageImpl->imageFlags : 0; }

int CImageObject::IsInside(int x, int y) { return imageImpl ? imageImpl->IsInside(x, y) : 0; }

int CImageObject::Draw(DrawingSurface* dc, int xDest, int yDest, int width, int height, int xSrc,
                       int startScan) {
    return imageImpl ? imageImpl->Draw(dc, xDest, yDest, width, height, xSrc, startScan) : 0;
}

int CImageObject::StretchDraw(DrawingSurface* dc, int xDest, int yDest, int destWidth,
                              int destHeight, int xSrc, int ySrc, int srcWidth, int srcHeight) {
    if (!imageImpl) return 0;
    return imageImpl->StretchDraw(dc, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth,
                                  srcHeight);
}

int CImageObject::GetPixelIndex(int x, int y) {
    return imageImpl ? imageImpl->GetPixelIndex(x, y) : -1;
}

int CImageObject::GetPixelRGB(int x, int y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    return imageImpl ? imageImpl->GetPixelRGB(x, y, r, g, b) : 0;
}

int CImageObject::SetPixelIndex(int x, int y, int index) {
    return imageImpl ? imageImpl->SetPixelIndex(x, y, index) : 0;
}

int CImageObject::SetPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return imageImpl ? imageImpl->SetPixelRGB(x, y, r, g, b) : 0;
}

void CImageObject::SetPalette(int count, const std::uint8_t* reds, const std::uint8_t* greens,
                              const std::uint8_t* blues) {
    if (imageImpl) imageImpl->SetPalette(count, reds, greens, blues);
}

int CImageObject::SetPalette(int count, const std::uint8_t* triples) {
    return imageImpl ? imageImpl->SetPalette(count, triples) : 0;
}

int CImageObject::SetPalette(std::unique_ptr<CPalette> palette) {
    return imageImpl ? imageImpl->SetPalette(std::move(palette)) : 0;
}

CPalette* CImageObject::GetPalette() { return imageImpl ? imageImpl->imagePalette.get() : nullptr; }

int CImageObject::IsValid() { return imageImpl && imageImpl->imageDIB ? 1 : 0; }

CImageImpl* CImageObject::GetImpl() { return imageImpl.get(); }

std::uint8_t* CImageObject::GetBits() { return imageImpl ? imageImpl->imageBits : nullptr; }

}  // namespace velorine
