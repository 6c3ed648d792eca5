#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/ImageImpl.h"
#include "platform/DrawingSurface.h"

using namespace velorine;

namespace {

// Keeps the palette and blit calls, with a copy of the pixel rows as each blit saw them.
class BlitRecorder : public DrawingSurface {
public:
    struct Call {
        std::string name;
        std::vector<long long> args;
        const std::uint8_t* bits = nullptr;
        const std::uint8_t* dib = nullptr;
        std::vector<std::uint8_t> rows;
        Call(std::string n, std::vector<long long> a, const std::uint8_t* b = nullptr,
             const std::uint8_t* d = nullptr, std::vector<std::uint8_t> r = {})
            : name(std::move(n)), args(std::move(a)), bits(b), dib(d), rows(std::move(r)) {}
    };
    std::vector<Call> calls;
    bool output = true;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.name);
        return names;
    }

    bool HasOutput() const override { return output; }
    int SetMapMode(int) override { return MM_TEXT; }
    int GetDeviceCaps(int) const override { return 0; }
    bool IsPrinting() const override { return false; }
    LOGPEN SelectObject(const LOGPEN& p) override { return p; }
    LOGBRUSH SelectObject(const LOGBRUSH& b) override { return b; }
    LOGFONT SelectObject(const LOGFONT& f) override { return f; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void FillSolidRect(int, int, int, int, COLORREF) override {}
    int SetBkMode(int) override { return OPAQUE; }
    COLORREF SetTextColor(COLORREF) override { return 0; }
    unsigned SetTextAlign(unsigned) override { return 0; }
    void TextOut(int, int, std::string_view) override {}
    int DrawText(std::string_view, const RECT&, unsigned) override { return 0; }
    const CPalette* SelectPalette(const CPalette*, bool) override { return nullptr; }
    unsigned RealizePalette() override {
        calls.emplace_back("RealizePalette", std::vector<long long>{});
        return 0;
    }
    int SetStretchBltMode(int mode) override {
        calls.emplace_back("SetStretchBltMode", std::vector<long long>{mode});
        return BLACKONWHITE;
    }
    int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                          unsigned startScan, unsigned scanLines, const std::uint8_t* bits,
                          const std::uint8_t* dib, unsigned usage) override {
        calls.push_back({"SetDIBitsToDevice",
                         {xDest, yDest, width, height, xSrc, ySrc, startScan, scanLines, usage},
                         bits,
                         dib,
                         Rows(bits, dib)});
        return 0;
    }
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                      int srcWidth, int srcHeight, const std::uint8_t* bits,
                      const std::uint8_t* dib, unsigned usage, std::uint32_t rop) override {
        calls.push_back(
            {"StretchDIBits",
             {xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, usage, rop},
             bits,
             dib,
             Rows(bits, dib)});
        return 0;
    }

private:
    static std::vector<std::uint8_t> Rows(const std::uint8_t* bits, const std::uint8_t* dib) {
        const BITMAPINFOHEADER h = ReadInfoHeader(dib);
        const std::size_t stride = (std::size_t(h.biBitCount) * h.biWidth + 31) / 32 * 4;
        return {bits, bits + stride * std::size_t(h.biHeight)};
    }
};

std::vector<std::uint8_t> Rows(const CImageImpl& image) {
    return {image.imageBits, image.imageBits + std::size_t(image.imageStride) * image.imageHeight};
}

// Pixels (x, y) as indices, bottom row first, read from captured rows.
int IndexIn(const std::vector<std::uint8_t>& rows, const CImageImpl& image, int x, int y) {
    const int bitPos = x * image.imageDepth;
    const std::uint8_t byte = rows[std::size_t(y) * image.imageStride + bitPos / 8];
    if (image.imageDepth == 8) return byte;
    const int shift = 8 - image.imageDepth - bitPos % 8;
    return (byte >> shift) & ((1 << image.imageDepth) - 1);
}

}  // namespace

TEST(ImageDraw, DrawCopiesTheBlockUnscaled) {
    CImageImpl image;
    ASSERT_NE(image.Create(7, 4, 8, -1), 0);
    BlitRecorder dc;
    EXPECT_EQ(image.Draw(&dc, 10, 20, -1, -1, 2, 1), 1);
    ASSERT_EQ(dc.Names(), (std::vector<std::string>{"RealizePalette", "SetDIBitsToDevice"}));
    EXPECT_EQ(dc.calls[1].args, (std::vector<long long>{10, 20, 7, 4, 2, 0, 1, 4, DIB_PAL_COLORS}));
    EXPECT_EQ(dc.calls[1].bits, image.imageBits);
    EXPECT_EQ(dc.calls[1].dib, image.imageDIB);

    dc.calls.clear();
    EXPECT_EQ(image.Draw(&dc, 0, 0, 3, 2, 0, 0), 1);
    EXPECT_EQ(dc.calls[1].args, (std::vector<long long>{0, 0, 3, 2, 0, 0, 0, 2, DIB_PAL_COLORS}));
}

TEST(ImageDraw, StretchDrawDefaultsAndSingleCopy) {
    CImageImpl image;
    ASSERT_NE(image.Create(100, 50, 8, -1), 0);
    image.SetGreyPalette(256);
    BlitRecorder dc;
    EXPECT_EQ(image.StretchDraw(&dc, 0, 0, -1, -1, 5, 0, -1, -1), 1);
    ASSERT_EQ(dc.Names(),
              (std::vector<std::string>{"RealizePalette", "SetStretchBltMode", "StretchDIBits"}));
    EXPECT_EQ(dc.calls[1].args, (std::vector<long long>{COLORONCOLOR}));
    EXPECT_EQ(dc.calls[2].args,
              (std::vector<long long>{0, 0, 100, 50, 5, 0, 95, 50, DIB_PAL_COLORS, SRCCOPY}));
    EXPECT_EQ(dc.calls[2].bits, image.imageBits);
    EXPECT_EQ(dc.calls[2].dib, image.imageDIB);

    dc.calls.clear();
    EXPECT_EQ(image.StretchDraw(&dc, 3, 900, 400, -300, 0, 10, 50, -1), 1);
    EXPECT_EQ(dc.calls[2].args,
              (std::vector<long long>{3, 900, 400, -300, 0, 10, 50, 40, DIB_PAL_COLORS, SRCCOPY}));
}

TEST(ImageDraw, NothingIsDrawnWithoutBlockOrOutput) {
    CImageImpl empty;
    BlitRecorder dc;
    EXPECT_EQ(empty.Draw(&dc, 0, 0, -1, -1, 0, 0), 0);
    EXPECT_EQ(empty.StretchDraw(&dc, 0, 0, -1, -1, 0, 0, -1, -1), 0);
    EXPECT_EQ(empty.StretchDraw(nullptr, 0, 0, -1, -1, 0, 0, -1, -1), 0);

    CImageImpl image;
    ASSERT_NE(image.Create(2, 2, 8, -1), 0);
    image.SetGreyPalette(256);
    image.transparentIndex = 0;
    dc.output = false;
    EXPECT_EQ(image.Draw(&dc, 0, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(image.StretchDraw(&dc, 0, 0, -1, -1, 0, 0, -1, -1), 1);
    EXPECT_EQ(image.Draw(nullptr, 0, 0, -1, -1, 0, 0), 1);
    EXPECT_EQ(image.StretchDraw(nullptr, 0, 0, -1, -1, 0, 0, -1, -1), 1);
    EXPECT_TRUE(dc.calls.empty());
}

// Each blit of the transparent path sees the mask, then the picture with its transparent pixels
// black; afterwards every byte of the rows (padding included) is as before.
TEST(ImageDraw, TransparentDrawMasksThenPaintsAndRestores) {
    // Black at 2, white at 5 (nearer entries first would fool a search that is not exact).
    const std::uint8_t triples[] = {1, 1, 1, 254, 254, 254, 0, 0,  0, 90, 0, 0,
                                    7, 7, 7, 255, 255, 255, 0, 90, 0, 0,  0, 90};
    for (int depth : {8, 4}) {
        SCOPED_TRACE(depth);
        CImageImpl image;
        const int width = 5, height = 3;
        ASSERT_NE(image.Create(width, height, depth, -1), 0);
        image.SetPalette(8, triples);
        image.transparentIndex = 3;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.SetPixelIndex(x, y, (x + 2 * y) % 8);
        if (depth == 8) image.imageBits[6] = 0x5A;  // row padding must come back untouched
        const std::vector<std::uint8_t> before = Rows(image);

        BlitRecorder dc;
        EXPECT_EQ(image.StretchDraw(&dc, 1, 2, 30, -20, 0, 0, -1, -1), 1);
        ASSERT_EQ(dc.Names(), (std::vector<std::string>{"RealizePalette", "SetStretchBltMode",
                                                        "StretchDIBits", "StretchDIBits"}));
        EXPECT_EQ(dc.calls[2].args.back(), SRCAND);
        EXPECT_EQ(dc.calls[3].args.back(), SRCPAINT);
        for (const BlitRecorder::Call* c : {&dc.calls[2], &dc.calls[3]}) {
            EXPECT_EQ(std::vector<long long>(c->args.begin(), c->args.end() - 1),
                      (std::vector<long long>{1, 2, 30, -20, 0, 0, 5, 3, DIB_PAL_COLORS}));
            EXPECT_EQ(c->dib, image.imageDIB) << "the image's own header and colour table";
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool clear = (x + 2 * y) % 8 == 3;
                EXPECT_EQ(IndexIn(dc.calls[2].rows, image, x, y), clear ? 5 : 2) << x << "," << y;
                EXPECT_EQ(IndexIn(dc.calls[3].rows, image, x, y), clear ? 2 : (x + 2 * y) % 8)
                    << x << "," << y;
            }
        if (depth == 8) {
            EXPECT_EQ(dc.calls[2].rows[6], 0x5A);
            EXPECT_EQ(dc.calls[3].rows[6], 0x5A);
        }
        EXPECT_EQ(Rows(image), before);
    }
}

TEST(ImageDraw, FullyTransparentImageMasksNothingAndPaintsBlack) {
    CImageImpl image;
    ASSERT_NE(image.Create(4, 2, 8, -1), 0);
    image.SetGreyPalette(256);
    image.transparentIndex = 0;  // every pixel of a blank image
    BlitRecorder dc;
    image.StretchDraw(&dc, 0, 0, -1, -1, 0, 0, -1, -1);
    ASSERT_EQ(dc.calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dc.calls[2].rows[i], 255) << "white mask keeps the destination";
        EXPECT_EQ(dc.calls[3].rows[i], 0) << "black adds nothing";
    }
}

TEST(ImageDraw, TransparentIndexWithoutPaletteCopiesOnce) {
    CImageImpl image;
    ASSERT_NE(image.Create(4, 2, 8, -1), 0);
    image.transparentIndex = 0;
    BlitRecorder dc;
    image.StretchDraw(&dc, 0, 0, -1, -1, 0, 0, -1, -1);
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls[2].args.back(), SRCCOPY);
}
