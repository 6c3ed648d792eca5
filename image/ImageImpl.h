// The pixel store behind every image: one packed bitmap block (40-byte info header, colour
// table, bottom-up pixel rows) and an optional palette. Format readers fill it through Create,
// the SetPalette forms and imageBits/imageStride; drawing hands the block to the surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "image/CodecLimits.h"
#include "platform/ByteInput.h"
#include "platform/FailureReason.h"
#include "platform/Gdi.h"
#include "platform/Palette.h"

namespace velorine {

class DrawingSurface;

// An owned bitmap block and its size in bytes.
struct DibBlock {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    explicit operator bool() const { return bytes != nullptr; }
};

// A zero-filled block with its header and the standard colours in colour form; empty when the
// size is not allowed (non-positive or above kMaxImagePixels) or cannot be allocated.
DibBlock CreateDIB(int depth, int width, int height);
// Mode 1 writes the index form (16-bit words 0..n-1), any other mode the colour form read from
// the palette (null: the platform's default palette). 0 for a null block.
int FillDIBColorTable(std::uint8_t* block, const CPalette* palette, int mode);
int BuildPalette(CPalette& palette, int count, const std::uint8_t* reds, const std::uint8_t* greens,
                 const std::uint8_t* blues);
int NearestPaletteIndex(const CPalette* palette, std::uint8_t r, std::uint8_t g, std::uint8_t b);
int GetPaletteRGB(const CPalette* palette, int index, std::uint8_t& r, std::uint8_t& g,
                  std::uint8_t& b);

class CImageImpl {
public:
    CImageImpl();
    CImageImpl(const CImageImpl&) = delete;
    CImageImpl& operator=(const CImageImpl&) = delete;
    virtual ~CImageImpl();

    virtual int IsInside(int x, int y);
    // Returns the row stride, or 0 when the block cannot be made (the requested sizes stay and
    // LastError says why).
    virtual int Create(int width, int height, int depth, int flags);
    virtual int GetPixelIndex(int x, int y);
    virtual int GetPixelRGB(int x, int y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
    virtual int SetPixelIndex(int x, int y, int index);
    virtual int SetPixelRGB(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    virtual int Load(const std::string& fileName);
    virtual int Save(const std::string& fileName);

    void SetPalette(int count, const std::uint8_t* reds, const std::uint8_t* greens,
                    const std::uint8_t* blues);
    int SetPalette(int count, const std::uint8_t* triples);
    int SetPalette(std::unique_ptr<CPalette> palette);  // takes ownership; null returns 0
    void SetGreyPalette(int count);

    // Unscaled and scaled copies onto a surface (a transparent index is left out when stretching).
    int Draw(DrawingSurface* dc, int xDest, int yDest, int width, int height, int xSrc,
             int startScan);
    int StretchDraw(DrawingSurface* dc, int xDest, int yDest, int destWidth, int destHeight,
                    int xSrc, int ySrc, int srcWidth, int srcHeight);

    // Replaces the block with one a reader built itself (the BMP reader keeps the file's block);
    // imageBits is recomputed from its header. The caller has checked the block's layout.
    void AdoptDIB(DibBlock block);
    // Makes this image a copy of another one: block, palette, sizes, flags and transparent
    // index, so that a writer of one format can save a picture read by another. 0 when the
    // source has no block (nothing changes).
    int CopyImageFrom(const CImageImpl& source);
    // The same without copying the pixels: source's block and palette move here and source is
    // left without a block.
    int TakeImageFrom(CImageImpl& source);
    void ReleaseDIB();
    std::size_t GetDIBSize() const { return dib_.size; }

    // Why the last Load or Save failed, or a Create since; emptied when a Load or Save starts.
    // The results stay those of each operation (1, 0): this only says why.
    const FailureReason& LastReason() const { return lastError_; }
    std::string LastError() const { return EnglishText(lastError_); }  // in English
    // What the last Load met in a picture it read all the same (a JPEG cut short, whose missing
    // rows the library made up); emptied when a Load starts.
    const FailureReason& LastWarning() const { return lastWarning_; }
    // Records why the operation under way fails and returns its failure result, 0: every reader
    // and writer ends a failure here.
    int Fail(FailureReason reason);
    // Records the first damage the Load under way finds in a picture it goes on reading.
    void Warn(FailureReason reason);

    std::uint8_t* imageBits = nullptr;
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
    std::int32_t imageDepth = 0;
    std::int32_t imageFlags = 0;
    std::int32_t imageStride = 0;
    std::uint8_t* imageDIB = nullptr;  // the start of dib_, or null
    std::int32_t transparentIndex = -1;
    std::unique_ptr<CPalette> imagePalette;

protected:
    void ClearError() { lastError_ = lastWarning_ = {}; }

private:
    // Sizes, depth, flags, stride and transparent index: what goes with the bits.
    void CopyLayoutFrom(const CImageImpl& source);
    int AttachPalette(std::unique_ptr<CPalette> palette);
    // The two blits of a transparent draw: a mask (transparent pixels white, the rest black)
    // ANDed, then the picture with its transparent pixels black ORed; the pixels are restored.
    void DrawTransparent(
        const std::function<void(std::uint32_t rop, const std::uint8_t* bits)>& blit);
    // The first byte of pixel (x, y), or null when it is outside or there is no block.
    std::uint8_t* PixelAddress(int x, int y);
    DibBlock dib_;
    // The rows of the last transparent draw's two blits, kept while the pixels they came from
    // stay the same (a mosaic draws one picture once per cell).
    struct PreparedTransparency;
    std::unique_ptr<PreparedTransparency> prepared_;
    FailureReason lastError_;
    FailureReason lastWarning_;
};

// An image named after the file it is read from and written to. Load and Save of the format
// classes start the same way: a non-empty argument replaces imageFileName, and the file used is
// always imageFileName.
class CImageImplFile : public CImageImpl {
public:
    explicit CImageImplFile(std::string fileName) : imageFileName(std::move(fileName)) {}
    std::string imageFileName;

    // Every codec reads its file one way (image/PictureFile.h): opened as a regular file without
    // blocking, and read through Read no further than kMaxPictureFileBytes. A file that cannot
    // be read as far as Read takes it fails with that reason, whatever Read made of it.
    int Load(const std::string& fileName) override;
    // A picture of the codec's format from bytes: a file's, or any others.
    virtual int Read(ByteInput& input) = 0;

protected:
    // Applies the rule above, forgets the last failure's reason and returns the file to use.
    const std::string& UseFileName(const std::string& fileName) {
        if (!fileName.empty()) imageFileName = fileName;
        ClearError();
        return imageFileName;
    }
    // Save of the codecs that write: the file created and closed (image/PictureFile.h) with
    // every failure's reason kept. A problem refuses the save before the file is touched.
    int WriteStdioFile(const std::string& fileName, FailureReason problem,
                       const std::function<int(std::FILE*)>& write);
};

}  // namespace velorine
