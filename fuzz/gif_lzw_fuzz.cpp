// The bare LZW decoder: the first two bytes give the line width, the rest is the code stream
// (minimum code size, then sub-blocks).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "image/GifLzwDecoder.h"

namespace velorine {

namespace {

struct CheckingSink final : GifLineSink {
    int width;
    explicit CheckingSink(int w) : width(w) {}
    int PutLine(const std::uint8_t* pixels, int count) override {
        if (count < 1 || count > width) __builtin_trap();
        volatile std::uint8_t last = pixels[count - 1];
        (void)last;
        return 0;
    }
};

}  // namespace

}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = 1 + (data[0] | data[1] << 8) % 4096;
    ByteInput source(data + 2, size - 2);
    CheckingSink sink(width);
    auto decoder = std::make_unique<CGifLzwDecoder>();
    decoder->Decode(source, sink, width);
    return 0;
}
