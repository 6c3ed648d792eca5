// The GIF reader on arbitrary bytes, loaded twice into one image so that a second load over a
// first one is exercised too.
#include <cstddef>
#include <cstdint>

namespace {
unsigned pixelSum;  // keeps the pixel reads from being optimised away
}

#include "image/ImageImplGIF.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CImageImplGIF image("");
    const int result = image.LoadFromMemory(data, size);
    if (result != 0 && result != 1) __builtin_trap();
    if (image.imageBits != nullptr) {
        // Touch every pixel row the reader claims to have.
        for (int y = 0; y < image.imageHeight; ++y)
            for (int x = 0; x < image.imageWidth; x += 61)
                pixelSum += unsigned(image.GetPixelIndex(x, y));
    }
    image.LoadFromMemory(data, size);
    return 0;
}
