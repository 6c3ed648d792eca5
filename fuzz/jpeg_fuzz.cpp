// The JPEG reader on arbitrary bytes, then the pixel accessors and the writer on what it left.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "image/ImageImplJPEG.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!in) return 0;
    CImageImplJPEG image("");
    image.Read(in);
    std::fclose(in);
    if (!image.imageBits) return 0;

    // Every pixel of small pictures, partly stored rows included.
    if (std::int64_t(image.imageWidth) * image.imageHeight <= 1 << 16) {
        for (int y = 0; y < image.imageHeight; ++y)
            for (int x = 0; x < image.imageWidth; ++x) {
                std::uint8_t r, g, b;
                image.GetPixelRGB(x, y, r, g, b);
            }
    }
    char* bytes = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&bytes, &length);
    if (out) {
        image.Write(out);
        std::fclose(out);
    }
    std::free(bytes);
    return 0;
}
