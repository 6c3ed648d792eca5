// Reads the input as a BMP file; whatever decodes is written back and read again, and must give
// the same picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "image/BmpHeader.h"
#include "image/ImageImplBMP.h"

namespace velorine {

namespace {

// Pixels compared per image: a grid, so that large pictures stay quick.
constexpr int kSamples = 16;
// Pictures above this are only parsed: allocating and clearing hundreds of megabytes per input
// would slow the search down to a crawl without reaching other code.
constexpr std::int64_t kFuzzPixels = std::int64_t(1) << 16;

bool SmallEnough(const std::uint8_t* data, std::size_t size) {
    ByteInput in(data, size);
    DibBlock headers = ReadDIBHeaders(in);
    if (!headers) return true;
    const BITMAPINFOHEADER h = ReadInfoHeader(headers.bytes.get());
    const std::int64_t rows = h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight;
    return std::int64_t(h.biWidth) * rows <= kFuzzPixels;
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void ComparePictures(CImageImplBMP& a, CImageImplBMP& b) {
    Check(a.imageWidth == b.imageWidth && a.imageHeight == b.imageHeight &&
          a.imageDepth == b.imageDepth);
    const int stepX = a.imageWidth / kSamples + 1, stepY = a.imageHeight / kSamples + 1;
    for (int y = 0; y < a.imageHeight; y += stepY) {
        for (int x = 0; x < a.imageWidth; x += stepX) {
            std::uint8_t r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
            const int got1 = a.GetPixelRGB(x, y, r1, g1, b1);
            const int got2 = b.GetPixelRGB(x, y, r2, g2, b2);
            Check(got1 == got2 && r1 == r2 && g1 == g2 && b1 == b2);
            Check(a.GetPixelIndex(x, y) == b.GetPixelIndex(x, y));
        }
    }
}

}  // namespace

}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!SmallEnough(data, size)) return 0;
    CImageImplBMP image("");
    if (!image.LoadMemory(data, size)) {
        Check(image.imageDIB == nullptr && image.imagePalette == nullptr);
        return 0;
    }
    Check(image.imageWidth > 0 && image.imageHeight > 0 &&
          std::int64_t(image.imageWidth) * image.imageHeight <= kMaxImagePixels);

    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    if (!out) return 0;
    const int wrote = image.Write(out);
    std::fclose(out);
    Check(wrote == 1);

    CImageImplBMP again("");
    Check(again.LoadMemory(reinterpret_cast<const std::uint8_t*>(written), writtenSize) == 1);
    ComparePictures(image, again);
    std::free(written);
    return 0;
}
