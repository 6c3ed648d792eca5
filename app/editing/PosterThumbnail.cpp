/*
 * Paints a small front panel from one of two sources: the framed part of the framer's picture
 * while one is being framed, otherwise the poster the document holds. The layout is copied, but
 * the document and the framer are only referred to, so both must live as long as this widget
 * paints.
 */
#include "app/editing/PosterThumbnail.h"

#include <QPainter>

#include "app/document/FilmDocument.h"
#include "app/editing/PosterFramer.h"
#include "image/ImageObject.h"
#include "platform/qt/QPainterSurface.h"
#include "platform/qt/QtColour.h"
#include "settings/CoverStyle.h"

namespace velorine {

PosterThumbnail::PosterThumbnail(const FilmDocument& document, const CoverLayout& layout,
                                 QWidget* parent)
    : QWidget(parent), document_(document), layout_(layout) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The front panel's proportions.
QSize PosterThumbnail::sizeHint() const {
    const int height = fontMetrics().height() * 12;
    const CoverRect& front = layout_.frontPoster;
    // Multiplied before dividing, so that whole-number division does not lose the proportions.
    return {height * front.Width() / front.Height(), height};
}

void PosterThumbnail::Follow(PosterFramer* framer) {
    framer_ = framer;
    // The framer signals changes made through SetFrame; SetPicture and SetWhole emit nothing, so
    // they cause no repaint through this connection.
    connect(framer, &PosterFramer::frameChanged, this, qOverload<>(&QWidget::update));
}

void PosterThumbnail::PaintFraming(QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The frame is stretched over the box inside the border, undistorted only because it has the
    // panel's shape.
    painter.drawImage(QRectF(rect()).adjusted(1, 1, -1, -1), framer_->Picture(), framer_->Frame());
}

void PosterThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    // Whole, the picture is the document's poster at once.
    if (framer_ && !framer_->Picture().isNull() && !framer_->Whole()) {
        PaintFraming(painter);
        return;
    }
    CImageObject* poster = document_.Doc().m_pAffiche.get();
    if (!poster || poster->GetWidth() <= 0 || poster->GetHeight() <= 0) {
        painter.drawLine(frame.topLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomLeft());
        return;
    }
    // Around a poster of another shape, the panel shows the cover's background.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(CoverStyle.CouleurFondVelorine));
    // A very flat poster, 1000 by 2 in a box 100 wide, would come out 0 high; it is raised to 1.
    const QSize fitted = QSize(poster->GetWidth(), poster->GetHeight())
                             .scaled(rect().size() - QSize(2, 2), Qt::KeepAspectRatio)
                             .expandedTo(QSize(1, 1));
    const QPoint at((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    QPainterSurfaceOptions options;
    options.dpi = logicalDpiY();
    // The cache belongs to the widget and so lasts from one paint to the next.
    options.images = &images_;
    QPainterSurface dc(painter, options);
    CPalette* palette = poster->GetPalette();
    // A picture with a palette needs it selected and realized before drawing; the previous one is
    // put back afterwards.
    const CPalette* previous = palette ? dc.SelectPalette(palette, true) : nullptr;
    if (palette) dc.RealizePalette();
    poster->StretchDraw(&dc, at.x(), at.y(), fitted.width(), fitted.height(), 0, 0, -1, -1);
    if (palette) dc.SelectPalette(previous, true);
}

}  // namespace velorine
