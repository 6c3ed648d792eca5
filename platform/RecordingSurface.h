// A drawing surface that draws nothing and writes down every call made on it, one line each,
// exact to the unit: the renderer's .trace output and the tests' view of a pass.
//
// Line format: the operation's name, then its arguments in order, separated by spaces.
// Integers are decimal logical units, colours 0x00BBGGRR, texts in double quotes with C escapes
// (\n \r \t \" \\, \xNN for other bytes below 0x20 and above 0x7E). Queries show their result
// after "->". Objects: "SelectObject pen STYLE WIDTH COLOUR", "SelectObject brush COLOUR",
// "SelectObject font HEIGHT ESCAPEMENT WEIGHT FACE". Palettes show as palette(N) with N entries,
// or null; a bitmap as dib(WxHxBITS); raster operations by name (SRCCOPY, SRCAND, SRCPAINT).
#pragma once

#include <string>
#include <vector>

#include "platform/DrawingSurface.h"

namespace velorine {

struct SurfaceMetrics {
    int widthMm = 297;   // HORZSIZE
    int heightMm = 210;  // VERTSIZE
    int dpi = 300;       // LOGPIXELSX, LOGPIXELSY
    bool printing = true;
    bool hasOutput = true;
};

class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(SurfaceMetrics metrics = {});

    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // The calls whose line starts with the operation's name (e.g. "TextOut").
    std::vector<std::string> CallsNamed(const std::string& op) const;

    int SetMapMode(int mode) override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override;
    bool HasOutput() const override { return metrics_.hasOutput; }
    LOGPEN SelectObject(const LOGPEN& pen) override;
    LOGBRUSH SelectObject(const LOGBRUSH& brush) override;
    LOGFONT SelectObject(const LOGFONT& font) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    int SetBkMode(int mode) override;
    COLORREF SetTextColor(COLORREF color) override;
    unsigned SetTextAlign(unsigned align) override;
    // A recording lays no text out: the calls that tell of a text's fit are recorded as the
    // plain ones, and tell nothing.
    using DrawingSurface::DrawText;
    using DrawingSurface::TextOut;
    void TextOut(int x, int y, std::string_view text) override;
    int DrawText(std::string_view text, const RECT& box, unsigned format) override;
    const CPalette* SelectPalette(const CPalette* palette, bool forceBackground) override;
    unsigned RealizePalette() override;
    int SetStretchBltMode(int mode) override;
    int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                          unsigned startScan, unsigned scanLines, const std::uint8_t* bits,
                          const std::uint8_t* dib, unsigned usage) override;
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                      int srcWidth, int srcHeight, const std::uint8_t* bits,
                      const std::uint8_t* dib, unsigned usage, std::uint32_t rop) override;

    static std::string QuoteText(std::string_view text);
    static std::string Colour(COLORREF color);

private:
    void Record(std::string line) const { calls_.push_back(std::move(line)); }

    SurfaceMetrics metrics_;
    mutable std::vector<std::string> calls_;
    LOGPEN pen_;
    LOGBRUSH brush_;
    LOGFONT font_ = DefaultFont();
    int bkMode_ = OPAQUE;
    COLORREF textColor_ = 0;
    unsigned textAlign_ = TA_LEFT | TA_TOP;
    const CPalette* palette_ = nullptr;
    int stretchMode_ = BLACKONWHITE;
};

}  // namespace velorine
