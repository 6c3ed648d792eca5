// The image as the rest of the program sees it: a type code, a file name and the owned
// implementation that reads, holds and writes pictures of that type.
#pragma once

#include <memory>
#include <string>

#include "image/ImageImpl.h"

namespace velorine {

// Fixed codes: they are stored in profiles.
enum ImageType : int {
    IMAGE_UNKNOWN = -1,
    IMAGE_BMP = 0,
    IMAGE_JPEG = 1,
    IMAGE_GIF = 2,
    IMAGE_XPM = 3,
    IMAGE_PNG = 4,
};

// The text after the last '.' of the whole name, directories included; empty without one.
std::string GetFileExtension(const std::string& fileName);
// The type of an extension (ASCII case ignored), -1 when it is not one of ours.
int ImageTypeFromExtension(const std::string& extension);

class CImageObject {
public:
    CImageObject();
    CImageObject(const std::string& fileName, int type);
    virtual ~CImageObject();
    CImageObject(const CImageObject&) = delete;
    CImageObject& operator=(const CImageObject&) = delete;

    virtual int GetStride();
    virtual int GetWidth();
    virtual int GetHeight();
    virtual int GetDepth();
    virtual int GetFlags();
    virtual int IsInside(int x, int y);
    virtual int Create(int width, int height, int depth, int flags);
    virtual int CreateImpl(const std::string& fileName, int type);
    virtual int Draw(DrawingSurface* dc, int xDest, int yDest, int width, int height, int xSrc,
                     int startScan);
    virtual int StretchDraw(DrawingSurface* dc, int xDest, int yDest, int destWidth, int destHeight,
                            int xSrc, int ySrc, int srcWidth, int srcHeight);
    virtual int GetPixelIndex(int x, int y);
    virtual int GetPixelRGB(int x, int y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
    virtual int SetPixelIndex(int x, int y, int index);
    virtual int SetPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    virtual void SetPalette(int count, const std::uint8_t* reds, const std::uint8_t* greens,
                            const std::uint8_t* blues);
    virtual int SetPalette(int count, const std::uint8_t* triples);
    virtual int SetPalette(std::unique_ptr<CPalette> palette);
    virtual CPalette* GetPalette();
    virtual int IsValid();
    virtual CImageImpl* GetImpl();
    virtual std::uint8_t* GetBits();

    int Load(const std::string& fileName, int type);
    // Exchanges everything with other: type, file name, picture and the reason of the last Load.
    void Swap(CImageObject& other) noexcept;
    std::string GetFileName() const { return imageFileName; }
    int GetType() const { return imageType; }
    // Why the last Load failed (the implementation's reason, or that the type has none); empty
    // after one that succeeded. It never names the file: "cannot read " + GetFileName() + ": "
    // + LastError() is the line to show.
    const FailureReason& LastReason() const;
    std::string LastError() const { return EnglishText(LastReason()); }  // in English
    // What is wrong with the picture the last Load gave: why it failed, what damage the reader
    // met in a picture it read all the same (CImageImpl::LastWarning), or that the file held no
    // picture; empty for a whole picture. With IsValid(), what a caller tells the user: no
    // picture and why, or a picture that may be incomplete and why.
    FailureReason LoadProblem() const;

private:
    int imageType = IMAGE_UNKNOWN;
    std::string imageFileName;
    std::unique_ptr<CImageImpl> imageImpl;
    FailureReason lastError_;  // when there is no implementation to ask
};

}  // namespace velorine
