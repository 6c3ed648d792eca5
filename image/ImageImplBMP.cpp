/*
 * Reads and writes bitmap files by way of a bitmap block in memory. On the way in, ReadWholeDIB
 * parses the headers and decodes the pixels, and TakeBlock makes the result the image, lifting its
 * colours into a palette. On the way out, Write puts the colours back into the table for as long
 * as WriteDIB needs them. The free functions do the same work without an image and report failures
 * through an optional reason pointer.
 */
#include "image/ImageImplBMP.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "image/BmpHeader.h"
#include "image/BmpPixels.h"
#include "image/PictureFile.h"
#include "platform/ByteInput.h"
#include "platform/DibLayout.h"
#include "platform/LittleEndian.h"

namespace velorine {

namespace {

constexpr std::size_t kWriteChunk = 32768;

void SetReason(FailureReason* reason, FailureReason why) {
    if (reason) *reason = std::move(why);
}

// The two steps share one input: the headers are consumed first and the pixels are decoded from
// where that stopped.
DibBlock ReadWholeDIB(ByteInput& in, FailureReason* reason) {
    DibBlock headers = ReadDIBHeaders(in, reason);
    if (!headers) return {};
    DibBlock block = DecodeDIBPixels(headers, in);
    if (!block) SetReason(reason, FailureReason(ReasonCode::kOutOfMemory));
    return block;
}

// The colour-table bytes that FillDIBColorTable may rewrite, so Save can put them back.
std::size_t RewrittenTableBytes(const std::uint8_t* block, std::size_t size) {
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    // Masks are not counted, as they are not colours. The limit of 256 matches the colour form,
    // whose four-byte entries are the most Save overwrites.
    const std::uint64_t n = h.biCompression == BI_BITFIELDS ? 0 : DibColourEntries(h);
    const std::uint64_t bytes = std::min<std::uint64_t>(n, 256) * 4;
    return std::size_t(std::min<std::uint64_t>(bytes, size > h.biSize ? size - h.biSize : 0));
}

// Bytes of the block a file holds (header, masks or colour table, rows); 0 when the header
// claims more than the block has.
std::uint64_t BytesToWrite(const std::uint8_t* block, std::size_t size) {
    if (!block || size < kDibInfoHeaderSize) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    const std::uint64_t bytes = std::uint64_t(h.biSize) + DibTableBytes(h) + h.biSizeImage;
    // The 14 bytes are the file header; the total must fit the 32-bit size field that WriteDIB
    // fills in.
    return bytes <= size && bytes + 14 <= UINT32_MAX ? bytes : 0;
}

}  // namespace

DibBlock ReadDIBMemory(const std::uint8_t* data, std::size_t size, FailureReason* reason) {
    ByteInput in(data, size);
    return ReadWholeDIB(in, reason);
}

DibBlock ReadDIBFile(const std::string& fileName, FailureReason* reason) {
    DibBlock block;
    FailureReason failure =
        ReadPictureFile(fileName, [&](ByteInput& in) { block = ReadWholeDIB(in, reason); });
    if (!failure) return block;
    // A file failure replaces any reason the decoder gave, and the block read so far is dropped.
    SetReason(reason, std::move(failure));
    return {};
}

// Reads the headers only and leaves the pixels to the caller.
DibBlock ReadDIB(std::FILE* file, FailureReason* reason) {
    if (!file) return {};
    const long start = std::ftell(file);
    ByteInput in(file);
    DibBlock headers = ReadDIBHeaders(in, reason);
    // Puts the file just after the headers, wherever the buffered reading left it. The offset is
    // added to start because the bitmap need not begin at the start of the file.
    if (headers) std::fseek(file, long(start + std::int64_t(in.Position())), SEEK_SET);
    return headers;
}

std::unique_ptr<CPalette> PaletteFromDIB(const std::uint8_t* block, std::size_t size,
                                         std::uint8_t entryFlags) {
    if (!block || size < kDibInfoHeaderSize) return nullptr;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    // Only an explicit count gives a palette: a header with zero here returns null, even at 8
    // bits.
    const std::uint32_t count = h.biClrUsed & 0xFFFF;
    const std::uint64_t offset =
        std::uint64_t(h.biSize) + (h.biCompression == BI_BITFIELDS ? kDibMaskBytes : 0);
    // The whole table must lie inside the block: a 40-byte header with 256 entries needs 40 + 4 *
    // 256 = 1064 bytes.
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
    // The 12-byte header form has three-byte entries, so 256 colours take 768 bytes instead of
    // 1024.
    return DibColourEntries(header) * (header.biSize == 12 ? 3 : 4);
}

// Returns the full size or 0, never a partial count. For 70000 bytes it writes 32768 twice, then
// the remaining 4464.
std::size_t WriteChunked(std::FILE* file, const std::uint8_t* data, std::size_t size) {
    std::size_t left = size;
    while (left > kWriteChunk) {
        if (std::fwrite(data, 1, kWriteChunk, file) != kWriteChunk) return 0;
        data += kWriteChunk;
        left -= kWriteChunk;
    }
    return std::fwrite(data, 1, left, file) == left ? size : 0;
}

int WriteDIB(std::FILE* file, const std::uint8_t* block, std::size_t size, FailureReason* reason) {
    const std::uint64_t dataSize = BytesToWrite(block, size);
    if (!file) return 0;
    if (dataSize == 0) {
        SetReason(reason, FailureReason(ReasonCode::kHeaderBeyondBlock));
        return 0;
    }
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    std::uint8_t fileHeader[14] = {'B', 'M'};
    WriteLE32(fileHeader + 2, std::uint32_t(dataSize + 14));
    // The offset from the start of the file to the pixel rows: 14 + 40 + 1024 = 1078 for a 40-byte
    // header with 256 colours.
    WriteLE32(fileHeader + 10, std::uint32_t(14 + h.biSize + DibTableBytes(h)));
    if (std::fwrite(fileHeader, 1, sizeof fileHeader, file) != sizeof fileHeader ||
        WriteChunked(file, block, std::size_t(dataSize)) != dataSize) {
        SetReason(reason, SystemFailure(errno));
        return 0;
    }
    return 1;
}

int WriteDIBFile(const std::string& fileName, const std::uint8_t* block, std::size_t size,
                 FailureReason* reason) {
    // Checked before the file is opened, so a block that cannot be written does not touch an
    // existing file.
    if (BytesToWrite(block, size) == 0) {
        SetReason(reason, FailureReason(block ? ReasonCode::kHeaderBeyondBlock
                                              : ReasonCode::kNoPictureToWrite));
        return 0;
    }
    FailureReason failure;
    const int written = WritePictureFile(
        fileName, [&](std::FILE* file) { return WriteDIB(file, block, size, reason); }, failure);
    if (failure) SetReason(reason, std::move(failure));
    return written;
}

int CImageImplBMP::TakeBlock(DibBlock block, FailureReason reason) {
    ReleaseDIB();
    imagePalette.reset();
    if (!block) return Fail(std::move(reason));
    // Read before the block is moved away, as the sizes below come from it.
    const BITMAPINFOHEADER h = ReadInfoHeader(block.bytes.get());
    AdoptDIB(std::move(block));
    imageWidth = h.biWidth;
    imageHeight = h.biHeight;
    imageDepth = h.biBitCount;
    imageStride = std::int32_t(DibRowBytes(imageDepth, imageWidth));

    // Has to come before FillDIBColorTable, which overwrites these colours with indices.
    std::unique_ptr<CPalette> palette = PaletteFromDIB(imageDIB, GetDIBSize(), 0);
    if (!palette) return 1;
    imagePalette = std::move(palette);
    FillDIBColorTable(imageDIB, imagePalette.get(), 1);
    imageFlags = 3;
    return 1;
}

int CImageImplBMP::Load(const std::string& fileName) {
    // Read drops the picture too, but it does not run when the file cannot be opened; dropping it
    // here means a failed Load never leaves the old picture.
    ReleaseDIB();
    imagePalette.reset();
    return CImageImplFile::Load(fileName);
}

int CImageImplBMP::Read(ByteInput& input) {
    ClearError();
    ReleaseDIB();
    imagePalette.reset();
    FailureReason reason;
    DibBlock block = ReadWholeDIB(input, &reason);
    // An input error overrides a block that was decoded all the same, so a picture cut off by a
    // read failure is not accepted.
    if (input.Error() != 0) {
        block = {};
        reason = SystemFailure(input.Error());
    }
    return TakeBlock(std::move(block), std::move(reason));
}

int CImageImplBMP::LoadMemory(const std::uint8_t* data, std::size_t size) {
    ByteInput input(data, size);
    return Read(input);
}

int CImageImplBMP::Write(std::FILE* file) {
    ClearError();
    if (!imageDIB) return Fail(FailureReason(ReasonCode::kNoPictureToWrite));
    // The file gets the table in colour form; drawing keeps reading the block's as indices.
    const std::size_t tableBytes = RewrittenTableBytes(imageDIB, GetDIBSize());
    std::uint8_t* table = imageDIB + ReadInfoHeader(imageDIB).biSize;
    // A copy of the index-form table, put back below whether or not the write succeeds; without
    // it, later drawing would take colour bytes for indices.
    std::vector<std::uint8_t> saved(table, table + tableBytes);
    FillDIBColorTable(imageDIB, imagePalette.get(), 0);
    FailureReason reason;
    const int written = WriteDIB(file, imageDIB, GetDIBSize(), &reason);
    std::copy(saved.begin(), saved.end(), table);
    return written ? 1 : Fail(std::move(reason));
}

int CImageImplBMP::Save(const std::string& fileName) {
    return WriteStdioFile(fileName,
                          imageDIB ? FailureReason() : FailureReason(ReasonCode::kNoPictureToWrite),
                          [this](std::FILE* file) { return Write(file); });
}

}  // namespace velorine
