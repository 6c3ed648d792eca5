#pragma once

#include <cstdio>

#include "image/ImageImpl.h"

namespace velorine {

// JPEG pictures through libjpeg. Reading always gives an 8-bit paletted buffer: a 256-level grey
// palette for greyscale files, at most 128 colours chosen by the library for colour files.
class CImageImplJPEG : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    int Save(const std::string& fileName) override;

    // Reading from bytes at hand, and both on a file already open in byte mode, which the
    // caller closes (fmemopen works).
    int Read(ByteInput& input) override;
    int Read(std::FILE* file);
    int Write(std::FILE* file);

    int quality = 30;
    // Reading at 1/2, 1/4 or 1/8 of the size (libjpeg's scaled decoding): every byte of the
    // file is still decoded and checked, in a fraction of the time, for a caller that only
    // needs to know that the picture reads, and its size.
    int scaleDenominator = 1;
    // The size the file declares, once its header is read.
    int fileWidth = 0, fileHeight = 0;
};

}  // namespace velorine
