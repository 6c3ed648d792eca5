// One fuzz run of a reader that takes a FILE*: arbitrary bytes in, then the pixel accessors and
// the writer on whatever the reader left.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velorine {

template <typename Codec>
int FuzzStdioReader(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!in) return 0;
    Codec image("");
    image.Read(in);
    std::fclose(in);
    if (!image.imageBits) return 0;

    // Every pixel of small pictures: indices beyond a short palette, partly stored rows.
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

}  // namespace velorine
