// A drawing surface over a QPainter: screen widgets, printers, PDF, SVG and raster images.
// It maps logical units to device pixels itself (px = units x dpi / 2540, y flipped under
// MM_HIMETRIC) and draws in device space, so fonts are sized exactly as the platform sizes them.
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
    // Told of each draw of a picture left out because the picture is too large to hold in
    // memory (its size in pixels); everything else is drawn all the same. Null: nobody is told.
    std::function<void(int width, int height)> pictureSkipped;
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
    void TextOut(int x, int y, std::string_view text, TextFit& fit) override;
    int DrawText(std::string_view text, const RECT& box, unsigned format, TextFit& fit) override;
    bool MeasureText(const LOGFONT& font, std::string_view text, const RECT* box, unsigned format,
                     bool allLines, TextFit& fit) const override;
    const CPalette* SelectPalette(const CPalette* palette, bool forceBackground) override;
    unsigned RealizePalette() override { return 0; }
    int SetStretchBltMode(int mode) override;
    int SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                          unsigned startScan, unsigned scanLines, const std::uint8_t* bits,
                          const std::uint8_t* dib, unsigned usage) override;
    int StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                      int srcWidth, int srcHeight, const std::uint8_t* bits,
                      const std::uint8_t* dib, unsigned usage, std::uint32_t rop) override;

    // The Qt font a LOGFONT realises as on this device (exposed for tests).
    QFont RealiseFont(const LOGFONT& font) const;

    // Vector targets are handed no picture with a side longer than this, so a longer side is
    // shrunk to it first: PDF stores large pictures as JPEG, which holds at most 65500 pixels a
    // side and is left empty beyond.
    static constexpr int kMaxVectorPictureSide = 32767;

private:
    double ToDeviceX(int x) const;
    double ToDeviceY(int y) const;
    double ToDeviceLength(int units) const;
    double Snap(double v) const;
    // The lines of text in box, told in fit when it is not null, and drawn when paint is set
    // (in font, which must then be the selected one). Returns DrawText's result.
    int TextInBox(std::string_view bytes, const RECT& box, unsigned format, const QFont& font,
                  bool paint, bool allLines, TextFit* fit) const;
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
