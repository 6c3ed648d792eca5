#include "image/BmpHeader.h"

#include <algorithm>
#include <cstring>

#include "platform/FailureReason.h"
#include "platform/LittleEndian.h"

namespace velorine {

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = kDibInfoHeaderSize;
constexpr std::uint32_t kLongestHeaderSize = 124;  // BITMAPV5HEADER
constexpr std::uint32_t kAlphaBitFields = 6;

struct FileLayout {
    BITMAPINFOHEADER info;
    std::uint32_t fileHeaderSize = 0;  // 0 for a bare DIB
    std::uint32_t offBits = 0;         // 0: pixels follow the colour table
    std::uint32_t rawHeaderSize = 0;   // the info header's size as stored
    bool os2Core = false;              // 12-byte header, 3-byte colour entries
    bool os2Second = false;            // OS/2 2.x header: compressions 3 and 4 mean other things
    std::uint32_t masks[3] = {0, 0, 0};
    std::uint32_t masksAfterHeader = 0;  // bytes of masks stored behind a 40-byte header
};

// Empty when the header was read, else why not.
FailureReason ReadInfoHeaderForms(ByteInput& in, FileLayout& f) {
    // Without the "BM" of a file header, an input cut short is more likely no BMP at all.
    const FailureReason cut =
        f.fileHeaderSize != 0 ? TruncatedFailure(PicturePart::kInfoHeader) : NotAFileFailure("BMP");
    std::uint8_t raw[kLongestHeaderSize] = {};
    if (!in.Read(raw, 4)) return cut;
    f.rawHeaderSize = ReadLE32(raw);
    if (f.rawHeaderSize == kCoreHeaderSize) {
        if (!in.Read(raw + 4, 8)) return cut;
        f.os2Core = true;
        f.info.biWidth = ReadLE16(raw + 4);
        f.info.biHeight = ReadLE16(raw + 6);
        f.info.biPlanes = ReadLE16(raw + 8);
        f.info.biBitCount = ReadLE16(raw + 10);
        f.info.biCompression = BI_RGB;
        return {};
    }
    if (f.rawHeaderSize < 16) {
        if (f.fileHeaderSize == 0) return NotAFileFailure("BMP");
        return UnsupportedFailure(PictureProperty::kInfoHeaderSize, f.rawHeaderSize);
    }
    const std::uint32_t kept = std::min(f.rawHeaderSize, kLongestHeaderSize);
    if (!in.Read(raw + 4, kept - 4)) return cut;
    // Anything past the fields we know is skipped; the colour table follows the whole header.
    if (!in.Seek(in.Position() + (f.rawHeaderSize - kept))) return cut;
    f.os2Second = f.rawHeaderSize < kInfoHeaderSize || f.rawHeaderSize == 64;
    f.info.biWidth = std::int32_t(ReadLE32(raw + 4));
    f.info.biHeight = std::int32_t(ReadLE32(raw + 8));
    f.info.biPlanes = ReadLE16(raw + 12);
    f.info.biBitCount = ReadLE16(raw + 14);
    f.info.biCompression = ReadLE32(raw + 16);
    f.info.biSizeImage = ReadLE32(raw + 20);
    f.info.biXPelsPerMeter = std::int32_t(ReadLE32(raw + 24));
    f.info.biYPelsPerMeter = std::int32_t(ReadLE32(raw + 28));
    f.info.biClrUsed = ReadLE32(raw + 32);
    f.info.biClrImportant = ReadLE32(raw + 36);
    const bool bitFields =
        f.info.biCompression == BI_BITFIELDS || f.info.biCompression == kAlphaBitFields;
    if (bitFields && !f.os2Second) {
        if (f.rawHeaderSize >= 52) {
            for (int i = 0; i < 3; ++i) f.masks[i] = ReadLE32(raw + 40 + 4 * i);
        } else {
            std::uint8_t m[16];
            f.masksAfterHeader = f.info.biCompression == kAlphaBitFields ? 16 : 12;
            if (!in.Read(m, f.masksAfterHeader))
                return TruncatedFailure(PicturePart::kBitFieldMasks);
            for (int i = 0; i < 3; ++i) f.masks[i] = ReadLE32(m + 4 * i);
        }
    }
    return {};
}

// Empty when the picture can be shown, else why not.
FailureReason ShowProblem(const FileLayout& f) {
    const BITMAPINFOHEADER& h = f.info;
    if (h.biPlanes != 1) return UnsupportedFailure(PictureProperty::kPlaneCount, h.biPlanes);
    switch (h.biBitCount) {
        case 1:
        case 2:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return UnsupportedDepthFailure(h.biBitCount);
    }
    const FailureReason compression =
        UnsupportedFailure(PictureProperty::kCompression, h.biCompression);
    switch (h.biCompression) {
        case BI_RGB:
            break;
        case BI_RLE8:
            if (h.biBitCount != 8) return compression;
            break;
        case BI_RLE4:
            if (h.biBitCount != 4) return compression;
            break;
        case BI_BITFIELDS:
        case kAlphaBitFields:
            if (f.os2Second || (h.biBitCount != 16 && h.biBitCount != 32)) return compression;
            break;
        default:
            return compression;  // JPEG, PNG, OS/2 Huffman and RLE24
    }
    const std::int64_t rows = h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight;
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN)
        return BadSizeFailure(h.biWidth, rows);
    return PictureSizeFailure(h.biWidth, rows, h.biBitCount);
}

// Colour entries a pixel can reach, which are the ones worth keeping.
std::uint64_t UsefulColourEntries(const BITMAPINFOHEADER& h) {
    if (h.biBitCount <= 8) return std::uint64_t(1) << h.biBitCount;
    if (h.biBitCount == 16 || h.biCompression != BI_RGB) return 0;
    return 256;
}

}  // namespace

DibBlock ReadDIBHeaders(ByteInput& in, FailureReason* reason) {
    auto fail = [reason](FailureReason why) {
        if (reason) *reason = std::move(why);
        return DibBlock{};
    };
    FileLayout f;
    std::uint8_t fileHeader[14];
    if (!in.Read(fileHeader, sizeof fileHeader)) return fail(NotAFileFailure("BMP"));
    if (ReadLE16(fileHeader) == 0x4D42) {
        f.fileHeaderSize = 14;
        f.offBits = ReadLE32(fileHeader + 10);
    } else {
        in.Seek(0);
    }
    if (FailureReason problem = ReadInfoHeaderForms(in, f)) return fail(problem);
    if (FailureReason problem = ShowProblem(f)) return fail(problem);
    BITMAPINFOHEADER& h = f.info;

    // Where the colour table lies and how many entries the file stores there. A file header's
    // pixel offset inside the table shortens the table (writers that store fewer entries than
    // the depth implies); one pointing into the headers is ignored.
    const std::uint64_t entrySize = f.os2Core ? 3 : 4;
    const std::uint64_t tableStart = in.Position();
    std::uint64_t stored = DibColourEntries(h);
    std::uint64_t pixelOffset = tableStart + stored * entrySize;
    if (f.fileHeaderSize != 0 && f.offBits >= tableStart) {
        stored = std::min<std::uint64_t>(stored, (f.offBits - tableStart) / entrySize);
        pixelOffset = f.offBits;
    }
    const std::uint64_t kept = std::min(stored, UsefulColourEntries(h));
    if (h.biBitCount <= 8 && kept == 0) return fail(FailureReason(ReasonCode::kNoColourTable));

    const bool bitFields = h.biCompression == BI_BITFIELDS || h.biCompression == kAlphaBitFields;
    const std::uint64_t maskBytes = bitFields ? kDibMaskBytes : 0;
    DibBlock block;
    block.size = std::size_t(kInfoHeaderSize + maskBytes + 4 * kept);
    block.bytes.reset(new (std::nothrow) std::uint8_t[block.size]());
    if (!block) return fail(FailureReason(ReasonCode::kOutOfMemory));

    std::uint8_t* table = block.bytes.get() + kInfoHeaderSize + maskBytes;
    if (kept > 0) {
        if (!in.Read(table, std::size_t(kept * entrySize)))
            return fail(TruncatedFailure(PicturePart::kColourTable));
        if (f.os2Core) {  // widen (blue, green, red) to (blue, green, red, 0), last entry first
            for (std::uint64_t i = kept; i-- > 0;) {
                std::memmove(table + 4 * i, table + 3 * i, 3);
                table[4 * i + 3] = 0;
            }
        } else {
            for (std::uint64_t i = 0; i < kept; ++i) table[4 * i + 3] = 0;
        }
    }
    if (!in.Seek(pixelOffset)) return fail(TruncatedFailure(PicturePart::kBeforePixelData));

    h.biSize = kInfoHeaderSize;
    h.biClrUsed = std::uint32_t(kept);
    if (bitFields) h.biCompression = BI_BITFIELDS;
    if (h.biClrImportant > h.biClrUsed) h.biClrImportant = 0;
    if (h.biSizeImage == 0 && (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS)) {
        const std::int64_t rows = h.biHeight < 0 ? -std::int64_t(h.biHeight) : h.biHeight;
        h.biSizeImage = std::uint32_t(DibRowBytes(h.biBitCount, h.biWidth) * rows);
    }
    WriteInfoHeader(block.bytes.get(), h);
    for (int i = 0; bitFields && i < 3; ++i) {
        WriteLE32(block.bytes.get() + kInfoHeaderSize + 4 * i, f.masks[i]);
    }
    return block;
}

}  // namespace velorine
