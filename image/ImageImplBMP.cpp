#include "image/ImageImplBMP.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "image/BmpByteReader.h"
#include "image/BmpHeader.h"
#include "image/BmpPixels.h"

namespace {

constexpr std::size_t kWriteChunk = 32768;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

DibBlock ReadWholeDIB(BmpByteReader& in) {
    DibBlock headers = ReadDIBHeaders(in);
    if (!headers) return {};
    return DecodeDIBPixels(headers, in);
}

// Bytes behind the 40-byte header up to the pixel rows: the masks of a bit-field block, else the
// colour table.
std::uint64_t TableBytes(const BITMAPINFOHEADER& h) {
    return h.biCompression == BI_BITFIELDS ? 12 : std::uint64_t(h.biClrUsed) * 4;
}

// The colour-table bytes that FillDIBColorTable may rewrite, so Save can put them back.
std::size_t RewrittenTableBytes(const std::uint8_t* block, std::size_t size) {
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    std::uint64_t n = h.biClrUsed;
    if (n == 0 && h.biBitCount <= 8) n = std::uint64_t(1) << h.biBitCount;
    if (h.biCompression == BI_BITFIELDS) n = 0;
    const std::uint64_t bytes = std::min<std::uint64_t>(n, 256) * 4;
    return std::size_t(std::min<std::uint64_t>(bytes, size > h.biSize ? size - h.biSize : 0));
}

}  // namespace

DibBlock ReadDIBMemory(const std::uint8_t* data, std::size_t size) {
    BmpByteReader in(data, size);
    return ReadWholeDIB(in);
}

DibBlock ReadDIBFile(const std::string& fileName) {
    FilePtr file(std::fopen(fileName.c_str(), "rb"));
    if (!file) return {};
    BmpByteReader in(file.get());
    return ReadWholeDIB(in);
}

DibBlock ReadDIB(std::FILE* file) {
    if (!file) return {};
    BmpByteReader in(file);
    DibBlock headers = ReadDIBHeaders(in);
    if (headers) std::fseek(file, in.FileOffset(), SEEK_SET);
    return headers;
}

std::unique_ptr<CPalette> PaletteFromDIB(const std::uint8_t* block, std::size_t size,
                                         std::uint8_t entryFlags) {
    if (!block || size < sizeof(BITMAPINFOHEADER)) return nullptr;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    const std::uint32_t count = h.biClrUsed & 0xFFFF;
    const std::uint64_t offset =
        std::uint64_t(h.biSize) + (h.biCompression == BI_BITFIELDS ? 12 : 0);
    if (count == 0 || offset + 4 * std::uint64_t(count) > size) return nullptr;
    std::vector<PALETTEENTRY> entries(count);
    const std::uint8_t* table = block + offset;
    for (std::uint32_t i = 0; i < count; ++i) {
        entries[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], entryFlags};
    }
    auto palette = std::make_unique<CPalette>();
    palette->CreatePalette(entries.data(), int(count));
    return palette;
}

std::uint64_t ColorTableSize(const BITMAPINFOHEADER& header) {
    std::uint64_t n = header.biClrUsed;
    if (n == 0) n = header.biBitCount <= 8 ? std::uint64_t(1) << header.biBitCount : 0;
    return n * (header.biSize == 12 ? 3 : 4);
}

std::size_t WriteChunked(std::FILE* file, const std::uint8_t* data, std::size_t size) {
    std::size_t left = size;
    while (left > kWriteChunk) {
        if (std::fwrite(data, 1, kWriteChunk, file) != kWriteChunk) return 0;
        data += kWriteChunk;
        left -= kWriteChunk;
    }
    return std::fwrite(data, 1, left, file) == left ? size : 0;
}

// Bytes of the block a file holds (header, masks or colour table, rows); 0 when the header
// claims more than the block has.
static std::uint64_t BytesToWrite(const std::uint8_t* block, std::size_t size) {
    if (!block || size < sizeof(BITMAPINFOHEADER)) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    const std::uint64_t bytes = std::uint64_t(h.biSize) + TableBytes(h) + h.biSizeImage;
    return bytes <= size && bytes + 14 <= UINT32_MAX ? bytes : 0;
}

int WriteDIB(std::FILE* file, const std::uint8_t* block, std::size_t size) {
    const std::uint64_t dataSize = BytesToWrite(block, size);
    if (!file || dataSize == 0) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    std::uint8_t fileHeader[14] = {'B', 'M'};
    WriteLE32(fileHeader + 2, std::uint32_t(dataSize + 14));
    WriteLE32(fileHeader + 10, std::uint32_t(14 + h.biSize + TableBytes(h)));
    if (std::fwrite(fileHeader, 1, sizeof fileHeader, file) != sizeof fileHeader) return 0;
    return WriteChunked(file, block, std::size_t(dataSize)) == dataSize ? 1 : 0;
}

int WriteDIBFile(const std::string& fileName, const std::uint8_t* block, std::size_t size) {
    if (BytesToWrite(block, size) == 0) return 0;
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (!file) return 0;
    const int written = WriteDIB(file, block, size);
    const bool closed = std::fclose(file) == 0;  // buffered bytes reach the disk only here
    return written && closed ? 1 : 0;
}

int CImageImplBMP::TakeBlock(DibBlock block) {
    ReleaseDIB();
    imagePalette.reset();
    if (!block) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(block.bytes.get());
    AdoptDIB(std::move(block));
    imageWidth = h.biWidth;
    imageHeight = h.biHeight;
    imageDepth = h.biBitCount;
    imageStride = std::int32_t(DibRowBytes(imageDepth, imageWidth));

    std::unique_ptr<CPalette> palette = PaletteFromDIB(imageDIB, GetDIBSize(), 0);
    if (!palette) return 1;
    imagePalette = std::move(palette);
    FillDIBColorTable(imageDIB, imagePalette.get(), 1);
    imageFlags = 3;
    return 1;
}

int CImageImplBMP::Load(const std::string& fileName) {
    const std::string& name = UseFileName(fileName);
    ReleaseDIB();
    imagePalette.reset();
    return TakeBlock(ReadDIBFile(name));
}

int CImageImplBMP::LoadMemory(const std::uint8_t* data, std::size_t size) {
    ReleaseDIB();
    imagePalette.reset();
    return TakeBlock(ReadDIBMemory(data, size));
}

int CImageImplBMP::Write(std::FILE* file) {
    if (!imageDIB) return 0;
    // The file gets the table in colour form; drawing keeps reading the block's as indices.
    const std::size_t tableBytes = RewrittenTableBytes(imageDIB, GetDIBSize());
    std::uint8_t* table = imageDIB + ReadInfoHeader(imageDIB).biSize;
    std::vector<std::uint8_t> saved(table, table + tableBytes);
    FillDIBColorTable(imageDIB, imagePalette.get(), 0);
    const int written = WriteDIB(file, imageDIB, GetDIBSize());
    std::copy(saved.begin(), saved.end(), table);
    return written;
}

int CImageImplBMP::Save(const std::string& fileName) {
    const std::string& name = UseFileName(fileName);
    if (!imageDIB) return 0;
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return 0;
    const int written = Write(file);
    const bool closed = std::fclose(file) == 0;
    return written && closed ? 1 : 0;
}
