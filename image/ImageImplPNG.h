#pragma once

#include <cstdio>

#include "image/ImageImpl.h"

namespace velorine {

// PNG pictures through libpng. Every PNG reads as a 1-, 2-, 4- or 8-bit paletted buffer or a
// 24-bit one; transparency is composited over a fixed background and not kept.
class CImageImplPNG : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    int Save(const std::string& fileName) override;

    // Reading from bytes at hand, and both on a file already open in byte mode, which the
    // caller closes (fmemopen works).
    int Read(ByteInput& input) override;
    int Read(std::FILE* file);
    int Write(std::FILE* file);
};

}  // namespace velorine
