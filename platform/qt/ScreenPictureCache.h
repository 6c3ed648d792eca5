// Pictures drawn on a screen, kept from one paint to the next at the size they are shown at, or
// at the screen's when that is larger: a repaint decodes nothing again, and a huge poster is not
// held whole for the life of its window.
//
// Unlike DibImageCache, which checks every byte of a picture at every draw, it trusts that the
// bytes at a place stay what they were: its owner clears it whenever a picture it shows may have
// change (the film, the settings). A few bytes of each picture are still compared, so that
// another picture put in the same place since is never taken for the one kept.
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <cstdint>
#include <list>
#include <vector>

namespace velorine {

class CPalette;
class DibImageCache;

class ScreenPictureCache {
public:
    // The screen's size in device pixels: every picture is kept at least at the size that
    // shows it whole on it, so that a window growing within the screen decodes nothing again.
    void SetScreenSize(QSize pixels) { screen_ = pixels; }

    // The block's picture for a draw that shows the whole of it at shown device pixels: the
    // copy kept, or the picture decoded through decoder, shrunk by picking pixels (as stretched
    // blits pick them) to no more than it needs, and kept. Its size over the block's is the
    // scale from the block's pixels to its own. Null when it cannot be decoded or held (then
    // outOfMemory, when given, is set).
    QImage Picture(const std::uint8_t* dib, const std::uint8_t* bits, unsigned usage,
                   const CPalette* palette, QSizeF shown, DibImageCache& decoder,
                   bool* outOfMemory = nullptr);
    // decoder's MaskedPicture of two pictures this cache gave, made once while both are kept.
    QImage MaskedPicture(const QImage& mask, const QImage& picture, DibImageCache& decoder);
    // The pixels that drawing source of picture into target through device (a scale and a
    // shift, mirrored or not, without smoothing) gives, over transparency, and at where their
    // top-left corner goes in device pixels: drawn there unscaled, they are that drawing, made
    // once. Null for a transform that turns or shears.
    QImage Shown(const QImage& picture, const QRectF& source, const QRectF& target,
                 const QTransform& device, QPoint& at);

    // A paint has ended: what the last few paints did not draw goes.
    void EndPaint();
    void Clear();

    // How many times a picture was decoded, and the bytes of the pixels kept.
    int Decodes() const { return decodes_; }
    std::size_t KeptBytes() const;

private:
    struct Entry {
        const std::uint8_t* dib = nullptr;
        const std::uint8_t* bits = nullptr;
        unsigned usage = 0;
        const CPalette* palette = nullptr;
        std::vector<std::uint8_t> fingerprint;
        QSize full;  // the block's size in pixels
        QImage image;
        int lastPaint = 0;
    };
    struct Masked {
        qint64 mask = 0, picture = 0;  // cacheKeys of the two pictures
        QImage image;
    };
    // A picture as one draw shows it: what it was drawn from, and how, relative to its place.
    struct Drawn {
        qint64 picture = 0;
        QRectF source, target;
        QTransform placed;  // the draw's transform, shifted to the copy's own corner
        QImage image;
        int lastPaint = 0;
    };

    QSize screen_;
    std::list<Entry> entries_;
    std::vector<Masked> masked_;
    std::vector<Drawn> drawn_;
    int paint_ = 0;
    int decodes_ = 0;
};

}  // namespace velorine
