// The device context that all drawing goes through: screen, printer, preview, image files and
// the recording used by tests all implement this one interface. Coordinates are logical units;
// after SetMapMode(MM_HIMETRIC) one unit is 0.01 mm, x grows to the right and y upward, with the
// origin at the top-left corner of the drawing area.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Gdi.h"

namespace velorine {

class CPalette;

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface() = default;

    // Returns the previous mode.
    virtual int SetMapMode(int mode) = 0;
    // HORZSIZE, VERTSIZE (whole millimetres of the drawing area), HORZRES, VERTRES (pixels),
    // LOGPIXELSX, LOGPIXELSY (dots per inch).
    virtual int GetDeviceCaps(int index) const = 0;
    // Non-zero when drawing for the printer or a print preview (also for rendered files).
    virtual bool IsPrinting() const = 0;
    // False for a surface without an output device (the image layer then draws nothing).
    virtual bool HasOutput() const { return true; }

    // Each returns the object it replaces. A fresh surface has a solid black pen of width 0, a
    // white brush and the default font (DefaultFont()).
    virtual LOGPEN SelectObject(const LOGPEN& pen) = 0;
    virtual LOGBRUSH SelectObject(const LOGBRUSH& brush) = 0;
    virtual LOGFONT SelectObject(const LOGFONT& font) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Outline in the current pen, inside filled with the current brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // x, y is the top-left corner; cx, cy the extent in logical units.
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) = 0;

    virtual int SetBkMode(int mode) = 0;
    virtual COLORREF SetTextColor(COLORREF color) = 0;
    virtual unsigned SetTextAlign(unsigned align) = 0;
    // Texts are Windows-1252 bytes; every byte is drawn, '&' included.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Formatted text in a box: DT_WORDBREAK, DT_CENTER, DT_VCENTER (only with DT_SINGLELINE),
    // DT_SINGLELINE, DT_NOCLIP, DT_NOPREFIX. Returns the height of the text drawn, logical units.
    virtual int DrawText(std::string_view text, const RECT& box, unsigned format) = 0;

    // The palette that DIB_PAL_COLORS colour tables index. The surface borrows it; the caller
    // selects the previous one back before the palette goes away. Returns the previous one.
    virtual const CPalette* SelectPalette(const CPalette* palette, bool forceBackground) = 0;
    virtual unsigned RealizePalette() = 0;
    virtual int SetStretchBltMode(int mode) = 0;

    // dib is the packed bitmap block (info header, colour table); bits its first pixel row.
    // Rows are bottom-up. A negative destination extent mirrors the picture in that direction,
    // so in MM_HIMETRIC a negative height draws it upright, extending downward.
    virtual int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                                  unsigned startScan, unsigned scanLines, const std::uint8_t* bits,
                                  const std::uint8_t* dib, unsigned usage) = 0;
    virtual int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc,
                              int ySrc, int srcWidth, int srcHeight, const std::uint8_t* bits,
                              const std::uint8_t* dib, unsigned usage, std::uint32_t rop) = 0;

    // A font whose lfHeight is read as tenths of a point, whatever its sign, and becomes an em
    // height in logical units through PointFontDpi(): pixels = dpi * tenths / 720 (integer
    // division), then converted to logical units of the current mapping mode.
    LOGFONT CreatePointFontIndirect(const LOGFONT& pointFont) const;

    // Logical units of the current mapping mode for a vertical distance in device pixels.
    int DeviceToLogicalHeight(int pixels) const;

    static LOGFONT DefaultFont();

protected:
    // The resolution whose whole pixels a point font's height is counted in: the device's
    // (LOGPIXELSY), as the platform counts them.
    virtual int PointFontDpi() const;

    int mapMode_ = MM_TEXT;
};

}  // namespace velorine
