/*
 * Turns GDI-style drawing calls into QPainter calls, converting logical coordinates to device
 * pixels before the painter sees them. Pen, brush, font and mode live in members, and the
 * selecting and setting calls hand back the previous value so that a caller can restore it. Both
 * picture calls decode through a cache and end in Blit, which uses real raster operations on a
 * raster device and cut-out or substituted pictures on a vector one. A raster mask blit waits in
 * pending_ until a later call merges it with its picture or draws it alone, so the drawing methods
 * here flush it first to keep the drawing order.
 */
#include "platform/qt/QPainterSurface.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/DibPixels.h"
#include "platform/qt/DibImageCache.h"
#include "platform/qt/PictureStore.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/ScreenPictureCache.h"

namespace velorine {

// The painter is held by reference and may still be drawn on by the destructor, so it must stay
// usable for the surface's whole life. store_ is null when the paint device is not a PictureStore,
// and Blit then draws vector pictures itself.
QPainterSurface::QPainterSurface(QPainter& painter, QPainterSurfaceOptions options)
    : painter_(painter),
      options_(options),
      cache_(options.images),
      store_(dynamic_cast<PictureStore*>(painter.device())) {
    // A shared cache belongs to the caller. Only the fallback is owned here, through ownCache_,
    // and cache_ points at whichever is in use, so later code needs no null check.
    if (!cache_) {
        ownCache_ = std::make_unique<DibImageCache>();
        cache_ = ownCache_.get();
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Realises the default font, so that qfont_, drawnFont_ and the font's scale agree before a
    // caller selects a font of its own.
    SelectObject(font_);
    ApplyPen();
}

// A mask whose picture never followed would otherwise be lost, as it exists only in pending_.
QPainterSurface::~QPainterSurface() { FlushPendingMask(); }

int QPainterSurface::SetMapMode(int mode) { return std::exchange(mapMode_, mode); }

// The pixel sizes follow from the millimetres: 297 mm at 300 dpi is 297 x 300 / 25.4 = 3507.9, so
// HORZRES gives 3508. An index not listed answers 0.
int QPainterSurface::GetDeviceCaps(int index) const {
    switch (index) {
        case HORZSIZE:
            return options_.widthMm;
        case VERTSIZE:
            return options_.heightMm;
        case HORZRES:
            return int(std::lround(options_.widthMm * options_.dpi / 25.4));
        case VERTRES:
            return int(std::lround(options_.heightMm * options_.dpi / 25.4));
        case LOGPIXELSX:
        case LOGPIXELSY:
            return int(std::lround(options_.dpi));
        default:
            return 0;
    }
}

int QPainterSurface::PointFontDpi() const {
    return mapMode_ == MM_HIMETRIC ? 2540 : GetDeviceCaps(LOGPIXELSY);
}

// One MM_HIMETRIC unit is 0.01 mm and an inch holds 2540 of them, so 1000 units at 300 dpi are
// 118.11 pixels. In other modes a unit is taken as one pixel.
double QPainterSurface::ToDeviceLength(int units) const {
    return mapMode_ == MM_HIMETRIC ? units * options_.dpi / 2540.0 : double(units);
}
double QPainterSurface::DeviceScale() const {
    return mapMode_ == MM_HIMETRIC ? options_.dpi / 2540.0 : 1.0;
}
// In the mode the font was selected in, its units are the logical ones, exactly.
double QPainterSurface::ToLayoutX(int x) const {
    if (mapMode_ == fontMapMode_) return double(x);
    // The font was selected under another mode, so the way leads through device pixels. With a
    // font selected under MM_HIMETRIC at 300 dpi, fontScale_ is 0.1181, and x = 300 pixels becomes
    // 2540 font units.
    return ToDeviceLength(x) / fontScale_;
}
double QPainterSurface::ToLayoutY(int y) const {
    // Layout has y growing downward while MM_HIMETRIC has it growing upward, hence the changed
    // sign: y = -1000 lies 1000 units down.
    if (mapMode_ == fontMapMode_) return mapMode_ == MM_HIMETRIC ? -double(y) : double(y);
    return (mapMode_ == MM_HIMETRIC ? -ToDeviceLength(y) : double(y)) / fontScale_;
}
double QPainterSurface::ToDeviceX(int x) const { return Snap(ToDeviceLength(x)); }
double QPainterSurface::ToDeviceY(int y) const {
    return Snap(mapMode_ == MM_HIMETRIC ? -ToDeviceLength(y) : double(y));
}
// A raster device addresses whole pixels, as the platform's device coordinates are integers.
double QPainterSurface::Snap(double v) const { return options_.raster ? std::round(v) : v; }

void QPainterSurface::ApplyPen() {
    // The width is converted under the mapping mode in force at this call. At 300 dpi 10 units are
    // 1.18 pixels, which a raster device draws as its thinnest line, while 13 units are 1.54 and
    // keep their width.
    const double width = ToDeviceLength(pen_.width);
    // Width 0, or a width thinner than one device pixel on a raster device, is the thinnest
    // line the device draws.
    QPen pen(ToQColor(pen_.color), (options_.raster && width < 1.5) ? 0.0 : width);
    // Flat caps end a line at its end points and mitred joins keep rectangle corners square. Qt's
    // own defaults would lengthen the line and bevel the corners.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(ToQColor(brush_.color));
}

LOGPEN QPainterSurface::SelectObject(const LOGPEN& pen) {
    LOGPEN previous = std::exchange(pen_, pen);
    ApplyPen();
    return previous;
}

LOGBRUSH QPainterSurface::SelectObject(const LOGBRUSH& brush) {
    LOGBRUSH previous = std::exchange(brush_, brush);
    ApplyPen();
    return previous;
}

// The mode and scale are stored along with the font because its units are those of this moment.
// After a later SetMapMode, ToLayoutX and ToLayoutY use them to convert coordinates to the font's
// units.
LOGFONT QPainterSurface::SelectObject(const LOGFONT& font) {
    LOGFONT previous = std::exchange(font_, font);
    qfont_ = RealiseFont(font_);
    drawnFont_ = DrawnFont(font_);
    fontMapMode_ = mapMode_;
    fontScale_ = DeviceScale();
    return previous;
}

// The position is kept in device pixels, so a later change of mapping mode does not move it.
// Nothing is drawn, so a held-back mask may go on waiting.
void QPainterSurface::MoveTo(int x, int y) { position_ = QPointF(ToDeviceX(x), ToDeviceY(y)); }

void QPainterSurface::LineTo(int x, int y) {
    FlushPendingMask();
    const QPointF to(ToDeviceX(x), ToDeviceY(y));
    painter_.drawLine(position_, to);
    position_ = to;
}

void QPainterSurface::Rectangle(int left, int top, int right, int bottom) {
    FlushPendingMask();
    double x0 = ToDeviceX(left), x1 = ToDeviceX(right);
    double y0 = ToDeviceY(top), y1 = ToDeviceY(bottom);
    // Under MM_HIMETRIC the flipped y axis, or a caller's reversed corners, can put the edges in
    // the wrong order, and the sizes below need them ascending.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // The platform's rectangle leaves out its right and bottom device edge.
    const double inset = options_.raster ? 1.0 : 0.0;
    // The outline of a rectangle w wide touches w + 1 pixel columns, so on a raster device left 10
    // and right 20 give width 9 and columns 10 to 19. The lower bound of 0 keeps an empty
    // rectangle from getting a negative size.
    painter_.drawRect(
        QRectF(x0, y0, std::max(0.0, x1 - x0 - inset), std::max(0.0, y1 - y0 - inset)));
}

void QPainterSurface::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    FlushPendingMask();
    double x0 = ToDeviceX(x), x1 = ToDeviceX(x + cx);
    // A positive cy reaches down the page in either mode, so under MM_HIMETRIC it is subtracted: y
    // = -1000 with cy = 500 ends at -1500. The far edge is converted as a position, not as a
    // length, so adjoining fills round to the same edge.
    double y0 = ToDeviceY(y), y1 = ToDeviceY(mapMode_ == MM_HIMETRIC ? y - cy : y + cy);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    painter_.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), ToQColor(color));
}

int QPainterSurface::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }
COLORREF QPainterSurface::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
unsigned QPainterSurface::SetTextAlign(unsigned align) { return std::exchange(textAlign_, align); }

// Only the pointer is kept, and later blits pass it on to the decoding, so the palette must
// outlive its selection.
const CPalette* QPainterSurface::SelectPalette(const CPalette* palette, bool) {
    return std::exchange(palette_, palette);
}

int QPainterSurface::SetStretchBltMode(int mode) { return std::exchange(stretchMode_, mode); }

void QPainterSurface::PictureSkipped(int width, int height) const {
    if (options_.pictureSkipped) options_.pictureSkipped(width, height);
}

void QPainterSurface::PictureSkipped(const std::uint8_t* dib) const {
    int width = 0, height = 0;
    DibPictureSize(dib, width, height);
    PictureSkipped(width, height);
}

void QPainterSurface::Blit(const QImage& decoded, const QRectF& decodedSource, double x0, double y0,
                           double x1, double y1, std::uint32_t rop) {
    // An empty source would divide by zero in the scale below, and an empty destination would give
    // a transform that cannot be inverted.
    if (decodedSource.width() <= 0 || decodedSource.height() <= 0 || x0 == x1 || y0 == y1) return;
    QImage picture = decoded;
    QRectF source = decodedSource;
    if (!options_.raster) {
        picture = cache_->WithinSide(decoded, kMaxVectorPictureSide);
        if (picture.isNull()) return PictureSkipped(decoded.width(), decoded.height());
        // The source rectangle was given in the full picture's pixels and must follow the
        // shrinking: a width of 65534 brought down to 32767 gives sx = 0.5, and a source x of 1000
        // becomes 500.
        const double sx = double(picture.width()) / decoded.width();
        const double sy = double(picture.height()) / decoded.height();
        source =
            QRectF(source.x() * sx, source.y() * sy, source.width() * sx, source.height() * sy);
    }
    // The transform, hints and composition mode set from here on belong to this picture alone, so
    // each way out below has to call restore.
    painter_.save();
    // Makes one painter unit one source pixel, with the origin at (x0, y0). A source 100 wide
    // drawn from 50 to 250 gets scale 2, and from 50 to -150 scale -2, which mirrors it. The
    // target can therefore have a positive size in either case.
    QTransform t;
    t.translate(x0, y0);
    t.scale((x1 - x0) / source.width(), (y1 - y0) / source.height());
    painter_.setWorldTransform(t, true);
    const QRectF target(0, 0, source.width(), source.height());
    // A PDF may store large pictures (posters, already photographs) as JPEG; small ones and
    // masks must keep every pixel exactly.
    painter_.setRenderHint(QPainter::LosslessImageRendering,
                           rop != SRCCOPY || qint64(picture.width()) * picture.height() <= 65536);
    if (options_.raster) {
        QPoint at;
        // On screen a picture drawn again is drawn as it was shown the paint before, unscaled,
        // in the screen's own pixels whatever their ratio to the painter's.
        const QTransform device = painter_.deviceTransform();
        // Read after the stretch has been set, so it leads from source pixels all the way to the
        // device's own.
        const QImage shown =
            rop == SRCCOPY && options_.screenPictures
                ? options_.screenPictures->Shown(picture, source, target, device, at)
                : QImage();
        if (!shown.isNull()) {
            // Undoes whatever the painter applies after its world transform, so the whole chain
            // becomes the identity. The kept picture then lands at the device pixel in at without
            // being scaled a second time.
            painter_.setWorldTransform(device.inverted() * painter_.worldTransform());
            painter_.drawImage(at, shown);
        } else {
            // ANDing with white and ORing with black leave the destination as it was. SRCCOPY sets
            // no mode, so a combined picture's transparent pixels are left to the painter's
            // ordinary blending.
            if (rop == SRCAND)
                painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            else if (rop == SRCPAINT)
                painter_.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            painter_.drawImage(target, picture, source);
        }
    } else {
        QImage drawn = picture;
        if (rop == SRCAND)
            drawn = cache_->WithoutColour(picture, qRgb(255, 255, 255));
        else if (rop == SRCPAINT)
            drawn = cache_->WithoutColour(picture, qRgb(0, 0, 0));
        if (!drawn.isNull() && rop == SRCCOPY && options_.pictureStandIn &&
            source == QRectF(drawn.rect())) {
            const QImage standIn = options_.pictureStandIn(drawn);
            if (!standIn.isNull()) {
                // Exactly the stand-in's pixels, which name the picture.
                painter_.setRenderHint(QPainter::LosslessImageRendering, true);
                painter_.drawImage(target, standIn, QRectF(standIn.rect()));
                painter_.restore();
                return;
            }
        }
        // The SVG engine stores every picture it draws as a PNG of all its pixels.
        if (!drawn.isNull() && painter_.paintEngine() &&
            painter_.paintEngine()->type() == QPaintEngine::SVG)
            drawn = cache_->Compact(drawn);
        // A null picture here means a derived copy could not be held in memory. It is reported
        // with the decoded picture's size, not the shrunk one.
        if (drawn.isNull())
            PictureSkipped(decoded.width(), decoded.height());
        else if (!store_ || !store_->DrawPicture(painter_, target, drawn, source))
            painter_.drawImage(target, drawn, source);
    }
    painter_.restore();
}

QImage QPainterSurface::StretchedPicture(const std::uint8_t* dib, const std::uint8_t* bits,
                                         unsigned usage, QSize size, QSizeF shown,
                                         bool& outOfMemory, QSizeF& scale) {
    // Holds for the paths that decode at full size. Only a picture from the screen cache can come
    // back at another size and change it.
    scale = QSizeF(1, 1);
    // An output that stores pictures as indices is handed them so, not as colours to index again.
    if (!options_.raster || !options_.screenPictures || size.isEmpty())
        return cache_->Decode(dib, bits, usage, palette_, &outOfMemory,
                              !options_.raster && options_.pictureStandIn);
    // In the screen's pixels, through whatever the view's transform makes of the painter's.
    const QTransform view = painter_.deviceTransform();
    // The length of each transformed axis gives its magnification even when the view is rotated: a
    // quarter turn has m11 = 0 and m12 = 1, and still yields 1.
    shown = QSizeF(shown.width() * std::hypot(view.m11(), view.m12()),
                   shown.height() * std::hypot(view.m21(), view.m22()));
    QImage picture =
        options_.screenPictures->Picture(dib, bits, usage, palette_, shown, *cache_, &outOfMemory);
    // A block 4000 pixels wide that comes back 1000 wide gives 0.25, by which the caller
    // multiplies its source rectangle. The size is not empty here, so the division is sound.
    if (!picture.isNull())
        scale = QSizeF(double(picture.width()) / size.width(),
                       double(picture.height()) / size.height());
    return picture;
}

// Source rows are counted from the bottom, so they are turned round for the decoded picture: with
// height 100, ySrc 10 and srcHeight 30 the rectangle starts at row 100 - 10 - 30 = 60. The return
// value is srcHeight, or 0 when there is no picture to draw.
int QPainterSurface::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc,
                                   int ySrc, int srcWidth, int srcHeight, const std::uint8_t* bits,
                                   const std::uint8_t* dib, unsigned usage, std::uint32_t rop) {
    const int reach = options_.raster && options_.closePartings ? 1 : 0;
    // The extra unit goes in the direction of the length, so mirrored pictures grow outward too:
    // from 100, length 50 ends at 151 and length -50 at 49. A zero length stays empty.
    const auto farEdge = [reach](int from, int length) {
        return from + length + (length > 0 ? reach : length < 0 ? -reach : 0);
    };
    const double x0 = ToDeviceX(xDest), y0 = ToDeviceY(yDest);
    const double x1 = ToDeviceX(farEdge(xDest, destWidth));
    const double y1 = ToDeviceY(farEdge(yDest, destHeight));
    int width = 0, height = 0;
    QSizeF shown;
    // This is the size the whole picture would have at this stretch, even if only part is drawn:
    // 100 of 400 columns shown on 200 pixels make 800. Zero source sizes are kept out of the
    // division.
    if (srcWidth != 0 && srcHeight != 0 && DibPictureSize(dib, width, height))
        shown = QSizeF(std::fabs(x1 - x0) * width / std::abs(srcWidth),
                       std::fabs(y1 - y0) * height / std::abs(srcHeight));
    bool outOfMemory = false;
    QSizeF scale;
    const QImage picture =
        StretchedPicture(dib, bits, usage, QSize(width, height), shown, outOfMemory, scale);
    if (picture.isNull()) {
        // The picture that might have completed the held-back mask cannot be drawn, so the mask is
        // drawn by itself.
        FlushPendingMask();
        if (outOfMemory) PictureSkipped(dib);
        return 0;
    }
    // Source y counts from the bottom row of the picture; the decoded rows are top-down.
    PendingMask blit{picture,
                     QRectF(xSrc * scale.width(), (height - ySrc - srcHeight) * scale.height(),
                            srcWidth * scale.width(), srcHeight * scale.height()),
                     x0,
                     y0,
                     x1,
                     y1};
    // The transparent-picture idiom, a black-and-white mask ANDed then the picture ORed onto
    // the same place, leaves exactly the picture where the mask is black and the destination
    // where it is white. On a raster device the pair is drawn as that one picture with its
    // clear pixels left out, which gives the same pixels in one pass.
    if (options_.raster && rop == SRCAND) {
        // A second mask in a row pushes out the first, as only one can be held. The new one is
        // reported as drawn although it is still waiting.
        FlushPendingMask();
        pending_ = std::move(blit);
        return srcHeight;
    }
    if (pending_ && rop == SRCPAINT && pending_->SamePlace(blit)) {
        const QImage combined =
            options_.screenPictures
                ? options_.screenPictures->MaskedPicture(pending_->picture, picture, *cache_)
                : cache_->MaskedPicture(pending_->picture, picture);
        // A null result means that the pair cannot be merged, and both are then drawn one after
        // the other below. When it can, pending_ is cleared because the combined picture already
        // contains the mask, and a later flush would draw it again.
        if (!combined.isNull()) {
            pending_.reset();
            Blit(combined, blit.source, blit.x0, blit.y0, blit.x1, blit.y1, SRCCOPY);
            return srcHeight;
        }
    }
    FlushPendingMask();
    Blit(picture, blit.source, blit.x0, blit.y0, blit.x1, blit.y1, rop);
    return srcHeight;
}

void QPainterSurface::FlushPendingMask() {
    if (!pending_) return;
    const PendingMask mask = std::move(*pending_);
    // Moving the mask out leaves the optional still holding a value, so it is reset explicitly to
    // have the mask drawn only once.
    pending_.reset();
    Blit(mask.picture, mask.source, mask.x0, mask.y0, mask.x1, mask.y1, SRCAND);
}

// The position is logical, but width and height are device pixels in either mapping mode, so the
// picture is drawn unstretched. Returns the number of rows drawn.
int QPainterSurface::SetDIBitsToDevice(int xDest, int yDest, int width, int height, int xSrc,
                                       int ySrc, unsigned startScan, unsigned scanLines,
                                       const std::uint8_t* bits, const std::uint8_t* dib,
                                       unsigned usage) {
    FlushPendingMask();
    bool outOfMemory = false;
    const QImage picture = cache_->Decode(dib, bits, usage, palette_, &outOfMemory,
                                          !options_.raster && options_.pictureStandIn);
    if (picture.isNull()) {
        if (outOfMemory) PictureSkipped(dib);
        return 0;
    }
    // The supplied rows start at startScan counted from the bottom of the picture.
    const int firstRowFromBottom = int(startScan) + ySrc;
    // No more rows are drawn than were supplied beyond ySrc: with 40 scan lines, ySrc 10 and
    // height 50, 30 rows remain.
    const int rows = std::min<int>(height, int(scanLines) - ySrc);
    if (rows <= 0) return 0;
    // Converts from bottom-up to top-down rows: in a picture 100 high with startScan 20, ySrc 10
    // and 30 rows, the top row is 100 - 30 - 30 = 40.
    const QRectF source(xSrc, picture.height() - firstRowFromBottom - rows, width, rows);
    const double x0 = ToDeviceX(xDest), y0 = ToDeviceY(yDest);
    Blit(picture, source, x0, y0, x0 + width, y0 + rows, SRCCOPY);
    return rows;
}

}  // namespace velorine
