// A drawing surface over a QPainter: screen widgets, printers, PDF, SVG and raster images.
// It maps logical units to device pixels itself (px = units x dpi / 2540, y flipped under
// MM_HIMETRIC) and draws in device space. Text is measured and broken into lines in the logical
// units its font was selected in, whatever the device, and only then scaled to the device: every
// resolution, the screen's included, breaks the same lines.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/DrawingSurface.h"

class QPainter;

namespace velorine {

class DibImageCache;
class PictureStore;
class ScreenPictureCache;

// What became of one text that was drawn, for a caller that tells which texts do not show whole.
struct TextFit {
    std::string_view text;  // as given to DrawText or TextOut
    bool inBox = false;     // DrawText; TextOut otherwise
    // DrawText, when it clips: the lines that show whole, and whether text is cut off below the
    // box (lines partly shown or left out) or at its sides (a line wider than the box).
    int wholeLines = 0;
    bool cutBelow = false;
    bool cutAtSides = false;
    // TextOut: the text's advance along its baseline, in logical units.
    double extent = 0;
};

struct QPainterSurfaceOptions {
    int widthMm = 297;   // HORZSIZE: the drawing area in whole millimetres
    int heightMm = 210;  // VERTSIZE
    double dpi = 300;    // device pixels per inch, both directions
    bool printing = false;
    // Raster targets combine blits with real AND / OR raster operations. Vector targets (PDF,
    // SVG, printers) have none: there SRCAND leaves the source's white pixels out and SRCPAINT
    // its black ones, which is what the transparent-picture idiom produces on paper.
    bool raster = true;
    // Decoded pictures shared beyond this surface (all pages of one PDF); null: the surface's own.
    DibImageCache* images = nullptr;
    // Raster only: stretched pictures kept between paints at the size they are shown at (the
    // screen's), taken from and kept there in place of decoding them. Null: none.
    ScreenPictureCache* screenPictures = nullptr;
    // Raster only: a stretched picture's far edges reach one logical unit further, so that
    // pictures placed from unrounded positions that part by one unit (the mosaic's cells) meet
    // on pixels as coarse as a screen's, where the unit would round to a whole pixel's seam.
    bool closePartings = false;
    // Told of each draw of a picture left out because the picture is too large to hold in
    // memory (its size in pixels); everything else is drawn all the same. Null: nobody is told.
    std::function<void(int width, int height)> pictureSkipped;
    // Told of each DrawText and TextOut once it is drawn. Null: nobody is told.
    std::function<void(const TextFit&)> textDrawn;
    // A vector output that stores pictures its own way: given a picture drawn whole and
    // unmasked, what to draw in its place (a stand-in that the output swaps back), or a null
    // image to draw the picture itself. Null: every picture is drawn itself.
    std::function<QImage(const QImage& picture)> pictureStandIn;
};

class QPainterSurface : public DrawingSurface {
public:
    QPainterSurface(QPainter& painter, QPainterSurfaceOptions options);
    ~QPainterSurface() override;

    int SetMapMode(int mode) override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override { return options_.printing; }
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
    void TextOut(int x, int y, std::string_view text) override;
    int DrawText(std::string_view text, const RECT& box, unsigned format) override;
    const CPalette* SelectPalette(const CPalette* palette, bool forceBackground) override;
    unsigned RealizePalette() override { return 0; }
    int SetStretchBltMode(int mode) override;
    int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                          unsigned startScan, unsigned scanLines, const std::uint8_t* bits,
                          const std::uint8_t* dib, unsigned usage) override;
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                      int srcWidth, int srcHeight, const std::uint8_t* bits,
                      const std::uint8_t* dib, unsigned usage, std::uint32_t rop) override;

    // The Qt font a LOGFONT realises as, its pixels the logical units of the mapping mode (under
    // MM_HIMETRIC, 0.01 mm), so that its metrics do not depend on the device (exposed for tests).
    QFont RealiseFont(const LOGFONT& font) const;

    // Vector targets are handed no picture with a side longer than this, so a longer side is
    // shrunk to it first: PDF stores large pictures as JPEG, which holds at most 65500 pixels a
    // side and is left empty beyond.
    static constexpr int kMaxVectorPictureSide = 32767;

protected:
    // Under MM_HIMETRIC, 2540: a point font is a whole number of 0.01 mm high whatever the
    // device, where the device's whole pixels would make it a different size at each resolution.
    int PointFontDpi() const override;

private:
    // The font text is drawn with, qfont_ but for the family a file may name in its place.
    QFont DrawnFont(const LOGFONT& font) const;
    double ToDeviceX(int x) const;
    double ToDeviceY(int y) const;
    double ToDeviceLength(int units) const;
    double Snap(double v) const;
    // Device pixels per logical unit of the mapping mode.
    double DeviceScale() const;
    // A logical point in the selected font's units, y growing downward: where text is laid out.
    double ToLayoutX(int x) const;
    double ToLayoutY(int y) const;
    void ApplyPen();
    // Draws the source rectangle of the picture (top-down pixels) into the device rectangle
    // from (x0, y0) to (x1, y1), mirrored where x1 < x0 or y1 < y0.
    void Blit(const QImage& picture, const QRectF& source, double x0, double y0, double x1,
              double y1, std::uint32_t rop);
    void PictureSkipped(int width, int height) const;
    void PictureSkipped(const std::uint8_t* dib) const;
    // The picture a stretched blit of a block of size pixels draws, shown at shown device
    // pixels, and the scale from the block's pixels to its own.
    QImage StretchedPicture(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                            QSize size, QSizeF shown, bool& outOfMemory, QSizeF& scale);

    // A raster SRCAND blit held back to see whether the SRCPAINT of the same picture follows.
    struct PendingMask {
        QImage picture;
        QRectF source;
        double x0, y0, x1, y1;
        bool SamePlace(const PendingMask& o) const {
            return picture.size() == o.picture.size() && source == o.source && x0 == o.x0 &&
                   y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
        }
    };
    // Draws a held-back mask for real; every drawing operation calls it first.
    void FlushPendingMask();

    QPainter& painter_;
    QPainterSurfaceOptions options_;
    LOGPEN pen_;
    LOGBRUSH brush_;
    LOGFONT font_ = DefaultFont();
    QFont qfont_;
    QFont drawnFont_;
    // The mapping mode qfont_ was realised in, and the device pixels of one of its units.
    int fontMapMode_ = MM_TEXT;
    double fontScale_ = 1;
    QPointF position_;
    int bkMode_ = OPAQUE;
    COLORREF textColor_ = 0;
    COLORREF bkColor_ = 0x00FFFFFF;
    unsigned textAlign_ = TA_LEFT | TA_TOP;
    const CPalette* palette_ = nullptr;
    int stretchMode_ = BLACKONWHITE;
    DibImageCache* cache_ = nullptr;
    PictureStore* store_ = nullptr;  // the device, when it keeps its pictures itself
    std::unique_ptr<DibImageCache> ownCache_;
    std::optional<PendingMask> pending_;
};

}  // namespace velorine
