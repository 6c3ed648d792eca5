// The GIF reader on arbitrary bytes, loaded twice into one image so that a load over an earlier
// picture is exercised too.
#include <cstddef>
#include <cstdint>

#include "image/ImageImplGIF.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CImageImplGIF image("");
    const int result = image.LoadFromMemory(data, size);
    if (result != 0 && result != 1) __builtin_trap();
    if (result == 1 && image.imageBits != nullptr && image.GetPixelIndex(0, 0) < 0)
        __builtin_trap();
    image.LoadFromMemory(data, size);
    return 0;
}
