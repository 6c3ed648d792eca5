/*
 * Shows a picture under a frame of the panel's proportions and turns mouse, wheel and keyboard
 * input into new frames. The frame is kept in the picture's pixels and converted to widget pixels
 * for drawing and hit tests, so resizing the widget does not change it. Input handlers build a
 * candidate rectangle and pass it to SetFrame, which bounds it and signals a real change. A drag
 * lasts over several events: the press chooses Move or Size and stores grab_ or anchor_, the moves
 * read them, and the release ends it.
 */
#include "app/editing/PosterFramer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "poster/PosterFraming.h"

namespace velorine {

namespace {

// Around the picture, in pixels: room for the corners' handles.
constexpr int kMargin = 5;
// The handles' half side, and how near a corner a press takes it.
constexpr double kHandle = 3.5;
// Twice kHandle: a press 7 pixels off a corner on both axes still takes it, though the drawn
// square reaches 3.5.
constexpr double kGrip = 7;
// A step of the keyboard, in pixels shown; Shift's is ten times larger.
constexpr double kBigStep = 10;
// What a notch of the wheel sizes the frame by.
constexpr double kWheelGrowth = 0.05;

// size fitted within room, its proportions kept, centred in it.
QRectF Fitted(QSizeF size, QRectF room) {
    // An empty size has no proportions to keep; the null rectangle makes Scale fall back to 1.
    if (size.isEmpty()) return {};
    const QSizeF shown = size.scaled(room.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(), shown);
    fitted.moveCenter(room.center());
    return fitted;
}

}  // namespace

PosterFramer::PosterFramer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves with no button down would not arrive and the cursor could not follow
    // the corners.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Twelve text lines high and 4:3; a line height of 16 gives 256 by 192. With the Fixed policy a
// layout uses this as the size itself.
QSize PosterFramer::sizeHint() const {
    const int height = fontMetrics().height() * 12;
    return {height * 4 / 3, height};
}

void PosterFramer::SetPicture(QImage picture, QSizeF panel, QRectF frame) {
    picture_ = std::move(picture);
    // paintEvent compares sizes only, so a new picture shown at the old one's size would otherwise
    // keep the old pixels.
    shown_ = QImage();
    panel_ = panel;
    // The picture and panel must be set by now, as the bounds come from them. Unlike SetFrame,
    // this emits no frameChanged.
    frame_ = BoundFrame(frame, picture_.size(), panel_);
    update();
}

void PosterFramer::SetFrame(QRectF frame) {
    const QRectF bound = BoundFrame(frame, picture_.size(), panel_);
    // A frame pushed against an edge it already touches comes back equal, and listeners hear
    // nothing.
    if (bound == frame_) return;
    frame_ = bound;
    update();
    emit frameChanged();
}

// frame_ is left alone, so turning whole off brings the earlier framing back.
void PosterFramer::SetWhole(bool whole, QColor background) {
    whole_ = whole;
    background_ = background;
    shown_ = QImage();
    setCursor(Qt::ArrowCursor);
    update();
}

// When whole, a 400 by 300 picture with a 2:3 panel gets a panel of 400 by 600, fitted in the
// room, and sits in its middle with bands above and below.
QRectF PosterFramer::ShownPicture() const {
    const QRectF room = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (!whole_) return Fitted(picture_.size(), room);
    // The panel that holds all of the picture, fitted first; the picture within it.
    const QSizeF panel = panel_.scaled(picture_.size(), Qt::KeepAspectRatioByExpanding);
    return Fitted(picture_.size(), Fitted(panel, room));
}

QRectF PosterFramer::ShownFrame() const {
    const QRectF shown = ShownPicture();
    if (whole_)
        return Fitted(panel_, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin));
    // Scale goes from shown to picture pixels, hence the inverse: at 4, a frame starting at 400 in
    // the picture is drawn 100 pixels from its left edge.
    const double scale = 1 / Scale();
    return QRectF(shown.topLeft() + frame_.topLeft() * scale, frame_.size() * scale);
}

double PosterFramer::Scale() const {
    const QRectF shown = ShownPicture();
    return shown.width() > 0 ? picture_.width() / shown.width() : 1;
}

QPointF PosterFramer::ToPicture(QPointF shown) const {
    return (shown - ShownPicture().topLeft()) * Scale();
}

void PosterFramer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shown_ = QImage();
}

void PosterFramer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (picture_.isNull()) return;
    const QRectF shown = ShownPicture();
    const qreal ratio = devicePixelRatioF();
    // The copy is made in device pixels to stay sharp: 240 wide at a ratio of 2 takes 480. Setting
    // the ratio on it makes drawImage lay it out at 240 again.
    if (shown_.size() != (shown.size() * ratio).toSize()) {
        shown_ = picture_.scaled((shown.size() * ratio).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        shown_.setDevicePixelRatio(ratio);
    }
    const QRectF frame = ShownFrame();
    if (whole_) painter.fillRect(frame, background_);
    painter.drawImage(shown.topLeft(), shown_);
    const QColor line = hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::white);
    if (!whole_) {
        // What is left out is dimmed.
        QPainterPath outside;
        // With the path's default odd-even fill, the inner rectangle becomes a hole, so the framed
        // part stays bright.
        outside.addRect(shown);
        outside.addRect(frame);
        painter.fillPath(outside, QColor(0, 0, 0, 140));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    // Black runs just outside the edge and the lighter line just inside, so the frame stands out
    // on dark and bright pictures alike.
    painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(line, hasFocus() ? 2 : 1));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (whole_) return;
    painter.setPen(QPen(Qt::black, 1));
    for (const QPointF corner :
         {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()})
        painter.fillRect(QRectF(corner - QPointF(kHandle, kHandle), QSizeF(2, 2) * kHandle), line);
}

void PosterFramer::Grow(double delta) {
    QRectF frame = frame_;
    // Taken before the height changes, because setHeight keeps the top edge and would shift the
    // centre.
    const QPointF centre = frame.center();
    // The floor of 1 stops a large negative delta from turning the frame over. The width is left
    // to BoundFrame.
    frame.setHeight(std::max(1.0, frame.height() + delta));
    frame.moveCenter(centre);
    SetFrame(frame);
}

void PosterFramer::keyPressEvent(QKeyEvent* event) {
    if (whole_ || picture_.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // One shown pixel in picture pixels: at a scale of 4 an arrow moves the frame by 4, and by 40
    // with Shift.
    const double step = Scale() * (event->modifiers() & Qt::ShiftModifier ? kBigStep : 1);
    const bool sizing = event->modifiers() & Qt::ControlModifier;
    QPointF move;
    switch (event->key()) {
        case Qt::Key_Left:
            if (sizing) return Grow(-step);
            move = {-step, 0};
            break;
        case Qt::Key_Right:
            if (sizing) return Grow(step);
            move = {step, 0};
            break;
        case Qt::Key_Up:
            if (sizing) return Grow(step);
            move = {0, -step};
            break;
        case Qt::Key_Down:
            if (sizing) return Grow(-step);
            move = {0, step};
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return Grow(step);
        case Qt::Key_Minus:
            return Grow(-step);
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // The move may lead outside the picture; SetFrame brings it back.
    SetFrame(frame_.translated(move));
}

// Tested in widget pixels, so the grip is equally large at any scale. The clockwise order matters:
// mousePressEvent finds the opposite corner two places on, and UpdateCursor tells the diagonals
// apart by odd and even.
int PosterFramer::CornerAt(QPointF point) const {
    const QRectF frame = ShownFrame();
    const QPointF corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                frame.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (std::abs(point.x() - corners[i].x()) <= kGrip &&
            std::abs(point.y() - corners[i].y()) <= kGrip)
            return i;
    return -1;
}

void PosterFramer::UpdateCursor(QPointF point) {
    if (whole_ || picture_.isNull()) return setCursor(Qt::ArrowCursor);
    const int corner = CornerAt(point);
    if (corner >= 0)
        setCursor(corner % 2 == 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    else if (ShownFrame().contains(point))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::PointingHandCursor);
}

void PosterFramer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || whole_ || picture_.isNull()) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    if (const int corner = CornerAt(at); corner >= 0) {
        const QPointF corners[4] = {frame_.topLeft(), frame_.topRight(), frame_.bottomRight(),
                                    frame_.bottomLeft()};
        // The opposite corner stays put: taking 1, top right, gives (1 + 2) % 4 = 3, bottom left.
        anchor_ = corners[(corner + 2) % 4];
        drag_ = Drag::Size;
        return;
    }
    drag_ = Drag::Move;
    if (ShownFrame().contains(at)) {
        // Keeps the point taken under the pointer, so the frame does not jump on the first move.
        grab_ = ToPicture(at) - frame_.topLeft();
    } else {
        // Elsewhere on the picture, the frame comes there.
        grab_ = QPointF(frame_.width(), frame_.height()) / 2;
        SetFrame(QRectF(ToPicture(at) - grab_, frame_.size()));
    }
}

void PosterFramer::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (drag_ == Drag::Move) {
        SetFrame(QRectF(ToPicture(at) - grab_, frame_.size()));
    } else if (drag_ == Drag::Size) {
        // The corner goes to the point of its diagonal nearest the pointer, as far as the
        // picture allows.
        const QPointF to = ToPicture(at) - anchor_;
        const double ratio = panel_.width() / panel_.height();
        // The side of the anchor the pointer is on sets the room left, so dragging past the anchor
        // flips the frame over to that side.
        const double roomX = to.x() < 0 ? anchor_.x() : picture_.width() - anchor_.x();
        const double roomY = to.y() < 0 ? anchor_.y() : picture_.height() - anchor_.y();
        // Projection on the diagonal (ratio, 1), solved for the height: with a ratio of 0.5 and
        // the pointer 100 by 100 away, (50 + 100) / 1.25 = 120, so the frame is 60 by 120.
        const double nearest = (std::abs(to.x()) * ratio + std::abs(to.y())) / (ratio * ratio + 1);
        const double most = std::max(1.0, std::min(roomX / ratio, roomY));
        // The lower bound is cut to most, since clamp needs its bounds in order even when little
        // room is left near an edge.
        const double height = std::clamp(nearest, std::min(kMinFrameHeight, most), most);
        const QSizeF size(height * ratio, height);
        const QPointF topLeft(to.x() < 0 ? anchor_.x() - size.width() : anchor_.x(),
                              to.y() < 0 ? anchor_.y() - size.height() : anchor_.y());
        SetFrame(QRectF(topLeft, size));
    } else {
        UpdateCursor(at);
    }
}

void PosterFramer::mouseReleaseEvent(QMouseEvent* event) {
    drag_ = Drag::None;
    // Moves during a drag leave the cursor alone, so it is brought up to date here.
    UpdateCursor(event->position());
}

void PosterFramer::wheelEvent(QWheelEvent* event) {
    if (whole_ || picture_.isNull() || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    // Qt counts 120 for a wheel notch: one notch on a frame 600 high adds 30, and finer wheels add
    // a fraction of that.
    Grow(frame_.height() * kWheelGrowth * event->angleDelta().y() / 120);
}

}  // namespace velorine
