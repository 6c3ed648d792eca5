// A picture of another shape than the front panel's, shown whole with the frame of the panel's
// shape that becomes the poster: the person drags it with the mouse (inside it to move it, by a
// corner to size it, elsewhere to bring it there), or with the keyboard (the arrows move it,
// Ctrl with the arrows, or + and -, size it; Shift makes the steps ten times larger). The wheel
// sizes it too. Whole (« Entière »), the picture is shown within a frame of the panel's shape
// that holds all of it, the rest in the cover's background colour, and nothing moves.
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

namespace velorine {

class PosterFramer : public QWidget {
    Q_OBJECT
public:
    explicit PosterFramer(QWidget* parent = nullptr);

    // The picture, the panel's size (any unit) and the frame, in the picture's pixels.
    void SetPicture(QImage picture, QSizeF panel, QRectF frame);
    const QImage& Picture() const { return picture_; }
    QRectF Frame() const { return frame_; }
    // Moved and sized as asked, within the picture and of the panel's shape.
    void SetFrame(QRectF frame);
    void SetWhole(bool whole, QColor background);
    bool Whole() const { return whole_; }

    // Where the picture and the frame are shown, in the widget.
    QRectF ShownPicture() const;
    QRectF ShownFrame() const;

    QSize sizeHint() const override;

signals:
    // The frame moved or was sized.
    void frameChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Drag { None, Move, Size };
    // The picture's pixels per pixel shown.
    double Scale() const;
    QPointF ToPicture(QPointF shown) const;
    // The frame's height changed by delta picture pixels about its centre.
    void Grow(double delta);
    // The corner of the shown frame near point, or -1: 0 top left, 1 top right, 2 bottom right,
    // 3 bottom left.
    int CornerAt(QPointF point) const;
    void UpdateCursor(QPointF point);

    QImage picture_;
    QImage shown_;  // the picture at the size it is shown
    QSizeF panel_;
    QRectF frame_;
    bool whole_ = false;
    QColor background_;
    Drag drag_ = Drag::None;
    QPointF grab_;    // where the frame was taken, in the picture, from its top left corner
    QPointF anchor_;  // the corner that stays while a corner is dragged, in the picture
};

}  // namespace velorine
