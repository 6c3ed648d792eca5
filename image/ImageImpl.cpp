#include "image/ImageImpl.h"

// Placeholder bodies until the buffer lands.
int CImageImpl::IsInside(int, int) { return 0; }
int CImageImpl::Create(int, int, int, int) { return 0; }
int CImageImpl::GetPixelIndex(int, int) { return -1; }
int CImageImpl::GetPixelRGB(int, int, std::uint8_t&, std::uint8_t&, std::uint8_t&) { return 0; }
int CImageImpl::SetPixelIndex(int, int, int) { return 0; }
int CImageImpl::SetPixelRGB(int, int, std::uint8_t, std::uint8_t, std::uint8_t) { return 0; }
int CImageImpl::Load(const std::string&) { return 0; }
int CImageImpl::Save(const std::string&) { return 0; }
void CImageImpl::AdoptDIB(DibBlock block) { dib_ = std::move(block); imageDIB = dib_.bytes.get(); }
void CImageImpl::ReleaseDIB() { dib_ = {}; imageDIB = nullptr; imageBits = nullptr; }
int CImageImpl::Draw(DrawingSurface*, int, int, int, int, int, int) { return 0; }
int CImageImpl::StretchDraw(DrawingSurface*, int, int, int, int, int, int, int, int) { return 0; }
