/*
 * Keeps a picture as one bitmap block and reads and writes its pixels as palette indices or as
 * colours. Create, CopyImageFrom and TakeImageFrom put a block in place through AdoptDIB, which
 * points imageDIB and imageBits into it. The SetPalette forms meet in AttachPalette, which turns
 * the block's colour table into index form, so colours then come from imagePalette. Create drops
 * the palette, so a palette has to be set after it. Pixel access goes through PixelAddress, which
 * checks the bounds and the block.
 */
#include "image/ImageImpl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

#include "image/PictureFile.h"
#include "platform/DibLayout.h"
#include "platform/MessageBox.h"

namespace velorine {

namespace {

// Header plus room for 256 colour entries, reserved whatever the depth.
constexpr std::size_t kReservedHead = kDibInfoHeaderSize + 256 * 4;

// The sixteen colours every new colour table starts from, as red, green, blue.
constexpr std::uint8_t kStandardColours[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// A new block of an indexed depth gets a colour entry for every index; deeper ones get none.
std::uint32_t NewTableEntries(int depth) {
    const bool indexed = depth == 1 || depth == 2 || depth == 4 || depth == 8;
    return indexed ? std::uint32_t(1) << depth : 0;
}

// The rows follow the table the header describes, not the reserved head, so a block without a
// table has its rows right after the header and spare bytes at its end.
std::uint8_t* PixelRowsOf(std::uint8_t* block) {
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    return block + h.biSize + DibTableBytes(h);
}

}  // namespace

DibBlock CreateDIB(int depth, int width, int height) {
    if (PictureSizeFailure(width, height, depth)) return {};
    // The size check comes first, so the height is positive here, and the product is formed in 64
    // bits.
    const std::int64_t imageSize = DibRowBytes(depth, width) * height;

    DibBlock block;
    block.size = std::size_t(imageSize) + kReservedHead;
    // The trailing parentheses zero the block, which gives black or index 0 pixels and the zero
    // fourth byte of each colour entry.
    block.bytes.reset(new (std::nothrow) std::uint8_t[block.size]());
    if (!block.bytes) return {};

    BITMAPINFOHEADER h;
    h.biWidth = width;
    h.biHeight = height;
    h.biBitCount = std::uint16_t(depth);
    h.biSizeImage = std::uint32_t(imageSize);
    h.biClrUsed = NewTableEntries(depth);
    WriteInfoHeader(block.bytes.get(), h);

    std::uint8_t* table = block.bytes.get() + kDibInfoHeaderSize;
    for (std::uint32_t i = 0; i < h.biClrUsed; ++i) {
        // The sixteen colours repeat through a longer table: entry 25 is 25 % 16 = 9, red, stored
        // as the bytes 0, 0, 255 because a table entry starts with blue.
        const std::uint8_t* c = kStandardColours[i % 16];
        table[4 * i] = c[2];
        table[4 * i + 1] = c[1];
        table[4 * i + 2] = c[0];
    }
    return block;
}

int FillDIBColorTable(std::uint8_t* block, const CPalette* palette, int mode) {
    if (palette == nullptr) palette = &CPalette::Default();
    if (block == nullptr) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(block);
    std::int64_t n = std::int64_t(DibColourEntries(h));
    // With BI_BITFIELDS the three entries are channel masks, not colours. Overwriting them would
    // change how every pixel is read, so they stay and the call still succeeds.
    if (n == 3 && h.biCompression == BI_BITFIELDS) n = 0;
    if (n <= 0) return 1;

    std::uint8_t* table = block + h.biSize;
    if (mode == 1) {
        // An index takes two bytes where a colour takes four, so 256 entries fill only the first
        // 512 bytes of the table. The pixel rows do not move, since the header is unchanged.
        for (std::int64_t i = 0; i < n; ++i) WriteLE16(table + 2 * i, std::uint16_t(i));
        return 1;
    }
    n = std::min<std::int64_t>(n, 256);
    // Starts zeroed, so entries the palette does not supply come out black.
    std::array<PALETTEENTRY, 256> entries{};
    palette->GetPaletteEntries(0, unsigned(n), entries.data());
    for (std::int64_t i = 0; i < n; ++i) {
        table[4 * i] = entries[i].peBlue;
        table[4 * i + 1] = entries[i].peGreen;
        table[4 * i + 2] = entries[i].peRed;
        table[4 * i + 3] = 0;
    }
    return 1;
}

// Returns 0 only when the palette already exists, which leaves it as it was. The three arrays must
// each hold count values.
int BuildPalette(CPalette& palette, int count, const std::uint8_t* reds, const std::uint8_t* greens,
                 const std::uint8_t* blues) {
    if (palette.IsCreated()) return 0;
    // A count the platform cannot hold (its entry count is 16 bits) leaves the object empty.
    if (count < 1 || count > 65535) return 1;
    std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) entries[i] = {reds[i], greens[i], blues[i], 0};
    palette.CreatePalette(entries.data(), count);
    return 1;
}

int NearestPaletteIndex(const CPalette* palette, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (palette == nullptr) return -1;
    return int(palette->GetNearestPaletteIndex(RGB(r, g, b)));
}

// The three outputs are written only on success; a null palette, an index outside 0 to 255 or one
// the palette lacks leaves them alone.
int GetPaletteRGB(const CPalette* palette, int index, std::uint8_t& r, std::uint8_t& g,
                  std::uint8_t& b) {
    if (palette == nullptr || index < 0 || index > 255) return 0;
    PALETTEENTRY e;
    if (palette->GetPaletteEntries(unsigned(index), 1, &e) != 1) return 0;
    r = e.peRed;
    g = e.peGreen;
    b = e.peBlue;
    return 1;
}

int CImageImpl::IsInside(int x, int y) {
    return x >= 0 && x < imageWidth && y >= 0 && y < imageHeight ? 1 : 0;
}

int CImageImpl::Create(int width, int height, int depth, int flags) {
    imageWidth = width;
    imageHeight = height;
    imageDepth = depth;
    // A negative flags value asks for the default: 0 up to 8 bits, 2 above. Bit 1, which sends
    // SetPixelRGB through the palette, is then clear until a palette is attached.
    imageFlags = flags >= 0 ? flags : (depth <= 8 ? 0 : 2);
    // The old block goes before the new one is allocated, so both are never held at once, and a
    // failed Create leaves no picture.
    ReleaseDIB();
    imagePalette.reset();

    if (FailureReason problem = PictureSizeFailure(width, height, depth))
        return Fail(std::move(problem));
    DibBlock block = CreateDIB(depth, width, height);
    if (!block) return Fail(FailureReason(ReasonCode::kOutOfMemory));
    AdoptDIB(std::move(block));
    imageStride = int(DibRowBytes(depth, width));
    return imageStride;
}

int CImageImpl::Fail(FailureReason reason) {
    lastError_ = std::move(reason);
    return 0;
}

void CImageImpl::Warn(FailureReason reason) {
    if (!lastWarning_) lastWarning_ = std::move(reason);
}

// Sets the owner and both raw pointers together, so they cannot point into a freed block. The
// sizes and the stride are left to the caller, and must match the new block before pixels are
// used.
void CImageImpl::AdoptDIB(DibBlock block) {
    dib_ = std::move(block);
    imageDIB = dib_.bytes.get();
    imageBits = imageDIB ? PixelRowsOf(imageDIB) : nullptr;
}

// The sizes stay as they were, so IsInside can still return 1 with no block; PixelAddress
// therefore tests imageBits as well.
void CImageImpl::ReleaseDIB() {
    dib_ = {};
    imageDIB = nullptr;
    imageBits = nullptr;
}

std::uint8_t* CImageImpl::PixelAddress(int x, int y) {
    if (imageBits == nullptr || !IsInside(x, y)) return nullptr;
    // Row 0 is the first row in memory, which is the bottom one in a bottom-up block. The column
    // is counted in bits: at depth 4, x = 5 gives 20 >> 3 = byte 2. The 64-bit casts keep the
    // products from overflowing.
    return imageBits + std::int64_t(y) * imageStride + ((std::int64_t(x) * imageDepth) >> 3);
}

int CImageImpl::GetPixelIndex(int x, int y) {
    if (imageDepth > 8) return -1;
    const std::uint8_t* p = PixelAddress(x, y);
    if (p == nullptr) return -1;
    if (imageDepth >= 8) return *p;
    // Below 8 bits pixels are packed, the leftmost in the most significant bits; a depth that
    // does not divide 8 puts some pixels across two bytes, both within the row.
    const int end = int((std::int64_t(x) * imageDepth) & 7) + imageDepth;
    // The second byte is read only when the pixel reaches into it, so the last pixel of the last
    // row does not read past the block.
    const unsigned bits = end > 8 ? (unsigned(p[0]) << 8) | p[1] : p[0];
    // At depth 4, x = 0 ends at bit 4 and is shifted down by 8 - 4 = 4. At depth 3, x = 2 starts
    // at bit 6 and ends at 9, so the two-byte value is shifted by 16 - 9 = 7. The mask then
    // removes the pixels to the left.
    return int(bits >> ((end > 8 ? 16 : 8) - end)) & ((1 << imageDepth) - 1);
}

int CImageImpl::SetPixelIndex(int x, int y, int index) {
    if (imageDepth > 8) return 0;
    std::uint8_t* p = PixelAddress(x, y);
    if (p == nullptr) return 0;
    if (imageDepth >= 8) {
        *p = std::uint8_t(index);
        return 1;
    }
    const int end = int((std::int64_t(x) * imageDepth) & 7) + imageDepth;
    const int width = end > 8 ? 16 : 8;
    // Covers just this pixel's bits: at depth 4, x = 0 gives 15 << 4 = 0xF0.
    const unsigned mask = ((1u << imageDepth) - 1) << (width - end);
    unsigned bits = end > 8 ? (unsigned(p[0]) << 8) | p[1] : p[0];
    // Neighbours in the same byte keep their bits, and an index too large for the depth loses its
    // high bits: 17 at depth 4 is stored as 1.
    bits = (bits & ~mask) | ((unsigned(index) << (width - end)) & mask);
    if (end > 8) {
        p[0] = std::uint8_t(bits >> 8);
        p[1] = std::uint8_t(bits);
    } else {
        p[0] = std::uint8_t(bits);
    }
    return 1;
}

int CImageImpl::GetPixelRGB(int x, int y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    const std::uint8_t* p = PixelAddress(x, y);
    if (p == nullptr) return 0;
    const BITMAPINFOHEADER h = ReadInfoHeader(imageDIB);
    if (imageDepth <= 8) {
        const int index = GetPixelIndex(x, y);
        // AttachPalette has put 16-bit indices in the block's table, so reading it as colours
        // would give wrong values; the palette has to answer.
        if (imagePalette) return GetPaletteRGB(imagePalette.get(), index, r, g, b);
        // Without a palette the colour table is in colour form: blue, green, red, 0.
        const std::int64_t entries = std::int64_t(DibColourEntries(h));
        if (index < 0 || index >= entries || h.biCompression == BI_BITFIELDS) return 0;
        const std::uint8_t* entry = imageDIB + h.biSize + 4 * index;
        b = entry[0];
        g = entry[1];
        r = entry[2];
        return 1;
    }
    // These pixels are packed words whose channels are found by masks; plain 24 and 32-bit pixels
    // are handled below as blue, green and red bytes.
    if (imageDepth == 16 || (imageDepth == 32 && h.biCompression == BI_BITFIELDS)) {
        const std::uint32_t v = imageDepth == 16 ? ReadLE16(p) : ReadLE32(p);
        const DibMasks masks = MasksOf(imageDIB);
        r = masks.red.ToByte(v);
        g = masks.green.ToByte(v);
        b = masks.blue.ToByte(v);
        return 1;
    }
    if (imageDepth != 24 && imageDepth != 32) return 0;
    b = p[0];
    g = p[1];
    r = p[2];
    return 1;
}

int CImageImpl::SetPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = PixelAddress(x, y);
    if (p == nullptr) return 0;
    // A palette image stores the index of the nearest palette colour, so GetPixelRGB may later
    // return a slightly different colour from the one set.
    if (imageFlags & 1) {
        if (!imagePalette) return 0;
        return SetPixelIndex(x, y, NearestPaletteIndex(imagePalette.get(), r, g, b));
    }
    const BITMAPINFOHEADER h = ReadInfoHeader(imageDIB);
    if (imageDepth == 16 || (imageDepth == 32 && h.biCompression == BI_BITFIELDS)) {
        const DibMasks masks = MasksOf(imageDIB);
        const std::uint32_t v =
            masks.red.FromByte(r) | masks.green.FromByte(g) | masks.blue.FromByte(b);
        if (imageDepth == 16)
            WriteLE16(p, std::uint16_t(v));
        else
            WriteLE32(p, v);
        return 1;
    }
    // A pixel narrower than three bytes cannot take a colour without a palette.
    if (imageDepth != 24 && imageDepth != 32) return 0;
    // At 32 bits the fourth byte keeps its value.
    p[0] = b;
    p[1] = g;
    p[2] = r;
    return 1;
}

int CImageImpl::Load(const std::string&) {
    ClearError();
    return Fail(FailureReason(ReasonCode::kNoReader));
}
int CImageImpl::Save(const std::string&) {
    ClearError();
    return Fail(FailureReason(ReasonCode::kNoWriter));
}

// The common end of the SetPalette forms. Pixel values are untouched; only their meaning changes.
// Without a block the palette and flags are still set, but the result is 0.
int CImageImpl::AttachPalette(std::unique_ptr<CPalette> palette) {
    imagePalette = std::move(palette);
    imageFlags |= 3;
    return FillDIBColorTable(imageDIB, imagePalette.get(), 1);
}

void CImageImpl::SetPalette(int count, const std::uint8_t* reds, const std::uint8_t* greens,
                            const std::uint8_t* blues) {
    // A missing array falls back to the one before it, so reds alone gives greys. The order
    // matters, since blues may take the greens just filled in.
    if (greens == nullptr) greens = reds;
    if (blues == nullptr) blues = greens;
    auto palette = std::make_unique<CPalette>();
    BuildPalette(*palette, count, reds, greens, blues);
    AttachPalette(std::move(palette));
}

int CImageImpl::SetPalette(int count, const std::uint8_t* triples) {
    // The layer's one message box, kept word for word. It goes through the prompter seam like
    // every other message, never straight to a dialog: the desktop program shows it, tests and
    // the command-line tools decide where it ends up.
    if (imagePalette) AfxMessageBox("CImageImpl::imagePalette already exists!", MB_OK);
    // Keeps the loop inside the 256-entry arrays: a count of 300 uses the first 256 triples.
    count = std::clamp(count, 0, 256);
    std::uint8_t reds[256] = {}, greens[256] = {}, blues[256] = {};
    for (int i = 0; i < count; ++i) {
        reds[i] = triples[3 * i];
        greens[i] = triples[3 * i + 1];
        blues[i] = triples[3 * i + 2];
    }
    auto palette = std::make_unique<CPalette>();
    BuildPalette(*palette, count, reds, greens, blues);
    return AttachPalette(std::move(palette));
}

int CImageImpl::SetPalette(std::unique_ptr<CPalette> palette) {
    if (!palette) return 0;
    return AttachPalette(std::move(palette));
}

void CImageImpl::SetGreyPalette(int count) {
    count = std::min(count, 256);
    std::uint8_t reds[256] = {};
    // Spreads the levels evenly from black: a count of 16 gives 0, 16, 32 up to 240, and 256 gives
    // 0 to 255. With a count of zero or less the loop does not run, so nothing is divided by zero.
    for (int i = 0; i < count; ++i) reds[i] = std::uint8_t(i * 256 / count);
    SetPalette(count, reds, nullptr, nullptr);
}

void CImageImpl::CopyLayoutFrom(const CImageImpl& source) {
    imageWidth = source.imageWidth;
    imageHeight = source.imageHeight;
    imageDepth = source.imageDepth;
    imageFlags = source.imageFlags;
    imageStride = source.imageStride;
    transparentIndex = source.transparentIndex;
}

int CImageImpl::CopyImageFrom(const CImageImpl& source) {
    if (&source == this) return 1;
    if (source.imageDIB == nullptr) return Fail(FailureReason(ReasonCode::kNoPictureToCopy));
    DibBlock block;
    block.size = source.dib_.size;
    // The copy is complete before AdoptDIB frees the old block, so a failed allocation here leaves
    // this image unchanged.
    block.bytes = std::make_unique<std::uint8_t[]>(block.size);
    std::memcpy(block.bytes.get(), source.dib_.bytes.get(), block.size);
    AdoptDIB(std::move(block));
    CopyLayoutFrom(source);
    // The palette is duplicated, so either image can later change or drop its own.
    imagePalette = source.imagePalette ? std::make_unique<CPalette>(*source.imagePalette) : nullptr;
    return 1;
}

int CImageImplFile::Load(const std::string& fileName) {
    int result = 0;
    FailureReason failure =
        ReadPictureFile(UseFileName(fileName), [&](ByteInput& in) { result = Read(in); });
    // A file failure outranks what Read returned; otherwise Read's result and any reason it
    // recorded stand.
    return failure ? Fail(std::move(failure)) : result;
}

int CImageImplFile::WriteStdioFile(const std::string& fileName, FailureReason problem,
                                   const std::function<int(std::FILE*)>& write) {
    // Comes before the problem test, so even a refused save takes over the new name and forgets
    // the previous reason.
    const std::string& name = UseFileName(fileName);
    if (problem) return Fail(std::move(problem));
    FailureReason failure;
    const int written = WritePictureFile(name, write, failure);
    return failure ? Fail(std::move(failure)) : written;
}

int CImageImpl::TakeImageFrom(CImageImpl& source) {
    // Without this test the ReleaseDIB at the end would throw away the image's own block.
    if (&source == this) return 1;
    if (source.imageDIB == nullptr) return Fail(FailureReason(ReasonCode::kNoPictureToCopy));
    AdoptDIB(std::move(source.dib_));
    CopyLayoutFrom(source);
    imagePalette = std::move(source.imagePalette);
    // Moving dib_ leaves the source's raw pointers aimed at a block it no longer owns; this clears
    // them.
    source.ReleaseDIB();
    return 1;
}

}  // namespace velorine
