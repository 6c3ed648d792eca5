// BMP files: the reader fills the buffer's block straight from the file (any ordinary BMP ends
// up in the buffer's bottom-up layout); the writer puts a 14-byte file header in front of it.
#pragma once

#include <cstdio>
#include <memory>

#include "image/ImageImpl.h"

namespace velorine {

class CImageImplBMP : public CImageImplFile {
public:
    using CImageImplFile::CImageImplFile;
    // Every Load starts from an empty image, also when the file cannot be opened.
    int Load(const std::string& fileName) override;
    // An input that fails partway (a read error, the picture file limit) gives no picture.
    int Read(ByteInput& input) override;
    int Save(const std::string& fileName) override;

    // Load from bytes already in memory (imageFileName is left alone).
    int LoadMemory(const std::uint8_t* data, std::size_t size);
    // What Save writes, to an open file.
    int Write(std::FILE* file);

private:
    int TakeBlock(DibBlock block, FailureReason reason);
};

// The finished block (header, colour table, pixel rows) of a BMP file or of BMP bytes; empty on
// failure, with the reason in *reason when it is given.
// The file is opened and read as every picture file is (image/PictureFile.h): one that cannot be
// read to the end of the pixels gives no block.
DibBlock ReadDIBFile(const std::string& fileName, FailureReason* reason = nullptr);
DibBlock ReadDIBMemory(const std::uint8_t* data, std::size_t size, FailureReason* reason = nullptr);
// Header and colour table only, read from the file's current position, which is left at the
// pixel data.
DibBlock ReadDIB(std::FILE* file, FailureReason* reason = nullptr);

// The block's colour table as a palette whose entries carry the given flags; null when the
// table is empty or does not fit in the block.
std::unique_ptr<CPalette> PaletteFromDIB(const std::uint8_t* block, std::size_t size,
                                         std::uint8_t entryFlags);

// 1 when the whole file was written. A block whose header claims more bytes than it holds is
// refused. The reason of a failure goes to *reason when it is given.
int WriteDIBFile(const std::string& fileName, const std::uint8_t* block, std::size_t size,
                 FailureReason* reason = nullptr);
int WriteDIB(std::FILE* file, const std::uint8_t* block, std::size_t size,
             FailureReason* reason = nullptr);

// Bytes of the colour table that follows this header in a file (3 per entry after a 12-byte
// header, else 4).
std::uint64_t ColorTableSize(const BITMAPINFOHEADER& header);

// Writes in pieces of at most 32768 bytes; size when all went out, 0 at the first short write.
std::size_t WriteChunked(std::FILE* file, const std::uint8_t* data, std::size_t size);

}  // namespace velorine
