// The JPEG reader on arbitrary bytes, then the pixel accessors and the writer on what it left.
#include "fuzz/StdioReaderFuzz.h"
#include "image/ImageImplJPEG.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzStdioReader<CImageImplJPEG>(data, size);
}
