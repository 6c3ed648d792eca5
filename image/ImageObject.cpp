#include "image/ImageObject.h"

// Placeholder until the image object lands.
CImageObject::CImageObject() = default;
CImageObject::CImageObject(const std::string& fileName, int type) { Load(fileName, type); }
CImageObject::~CImageObject() = default;
int CImageObject::GetStride() { return 0; }
int CImageObject::GetWidth() { return 0; }
int CImageObject::GetHeight() { return 0; }
int CImageObject::GetDepth() { return 0; }
int CImageObject::GetFlags() { return 0; }
int CImageObject::IsInside(int, int) { return 0; }
int CImageObject::Create(int, int, int, int) { return 0; }
int CImageObject::CreateImpl(const std::string&, int) { return 0; }
int CImageObject::Draw(DrawingSurface*, int, int, int, int, int, int) { return 0; }
int CImageObject::StretchDraw(DrawingSurface*, int, int, int, int, int, int, int, int) { return 0; }
int CImageObject::GetPixelIndex(int, int) { return -1; }
int CImageObject::GetPixelRGB(int, int, std::uint8_t&, std::uint8_t&, std::uint8_t&) { return 0; }
int CImageObject::SetPixelIndex(int, int, int) { return 0; }
int CImageObject::SetPixelRGB(int, int, std::uint8_t, std::uint8_t, std::uint8_t) { return 0; }
void CImageObject::SetPalette(int, const std::uint8_t*, const std::uint8_t*, const std::uint8_t*) {}
int CImageObject::SetPalette(int, const std::uint8_t*) { return 0; }
int CImageObject::SetPalette(std::unique_ptr<CPalette>) { return 0; }
CPalette* CImageObject::GetPalette() { return nullptr; }
int CImageObject::IsValid() { return 0; }
CImageImpl* CImageObject::GetImpl() { return nullptr; }
std::uint8_t* CImageObject::GetBits() { return nullptr; }
int CImageObject::Load(const std::string& fileName, int type) {
    imageFileName = fileName;
    imageType = type;
    return 0;
}
std::string GetFileExtension(const std::string&) { return {}; }
int ImageTypeFromExtension(const std::string&) { return -1; }
