// The GIF reader: the first image of a GIF87a or GIF89a file, as an 8-bit paletted buffer, with
// the transparent index of the Graphic Control Extension that precedes it. There is no writer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/ImageImpl.h"

namespace velorine {

class CImageImplGIF : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    ~CImageImplGIF() override = default;

    int Read(ByteInput& input) override;
    int Save(const std::string& fileName) override;

    // Reads a GIF held in memory exactly as Load reads a file (imageFileName is not used).
    int LoadFromMemory(const std::uint8_t* data, std::size_t size);
};

}  // namespace velorine
