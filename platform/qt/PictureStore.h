// A paint device that keeps the pictures drawn on it itself, such as an SVG file that stores
// each picture once however often it is drawn. A QPainterSurface drawing on one lets it draw
// each picture, and draws the picture itself only where the store declines.
#pragma once

class QImage;
class QPainter;
class QRectF;

namespace velorine {

class PictureStore {
public:
    // Draws the source rectangle of picture into target on painter, as QPainter::drawImage
    // would; false when it left the picture to the caller.
    virtual bool DrawPicture(QPainter& painter, const QRectF& target, const QImage& picture,
                             const QRectF& source) = 0;

protected:
    ~PictureStore() = default;
};

}  // namespace velorine
