#include "app/document/VelorineView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "app/document/DocumentPictures.h"
#include "app/document/FilmDocument.h"
#include "app/document/ViewZoom.h"
#include "cover/CoverGeometry.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// How far the fold marks reach past the cover's top and bottom edges, in millimetres.
constexpr double kFoldMarkEndsMm = 1.5;
// A wheel's notch, in eighths of a degree.
constexpr int kWheelNotch = 120;

}  // namespace

CVelorineView::CVelorineView(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(std::move(document)) {
    // The drawing area is the whole window, as the view's client area is.
    setFrameShape(QFrame::NoFrame);
    // A document view erases with the system's window colour, which is Qt's Base role.
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    setPalette(p);
    connect(document_.get(), &FilmDocument::changed, this, &CVelorineView::OnUpdate);
    FollowZoom();
    NameForScreenReaders();
}

CVelorineView::~CVelorineView() = default;

void CVelorineView::OnUpdate() {
    ++updateCount_;
    NameForScreenReaders();
    viewport()->update();
}

void CVelorineView::NameForScreenReaders() {
    const std::string& title = document_->Edit().Texts().title;
    setAccessibleName(title.empty()
                          ? tr("Jaquette d'un film sans titre")
                          : tr("Jaquette de « %1 »")
                                .arg(QString::fromUtf8(title.data(), qsizetype(title.size()))));
}

void CVelorineView::SetZoom(ViewZoom* zoom) {
    if (zoom_) disconnect(zoom_, nullptr, this, nullptr);
    zoom_ = zoom;
    if (zoom_) connect(zoom_, &ViewZoom::changed, this, &CVelorineView::FollowZoom);
    FollowZoom();
}

PageSetup CVelorineView::ScreenPageSetup() const {
    PageSetup setup;
    setup.printing = false;
    setup.raster = true;
    const double ratio = devicePixelRatioF();
    const QScreen* display = screen();
    const QSizeF physical = display ? display->physicalSize() : QSizeF();
    if (display && physical.width() > 0 && physical.height() > 0) {
        // The cover at its physical size: the display's real density, in device pixels.
        setup.page = {physical.width(), physical.height()};
        setup.dpi = display->physicalDotsPerInchY() * ratio;
    } else {
        setup.dpi = logicalDpiY() * ratio;
        const QSize size = display ? display->size() : QSize(1024, 768);
        setup.page = {size.width() * 25.4 / logicalDpiX(), size.height() * 25.4 / logicalDpiY()};
    }
    return setup;
}

QRectF CVelorineView::CoverInDrawing(double* marks) const {
    const PageSetup setup = ScreenPageSetup();
    const double pixelsPerMm = setup.dpi / devicePixelRatioF() / 25.4;
    // From the page's top left corner, in millimetres: the pass's y grows upward.
    const CoverRect cover = CoverRectangle(
        PageCentre(WholeMillimetres(setup.page.widthMm), WholeMillimetres(setup.page.heightMm)));
    if (marks) *marks = kFoldMarkEndsMm * pixelsPerMm;
    return QRectF(QPointF(cover.left, -cover.top) / 100 * pixelsPerMm,
                  QPointF(cover.right, -cover.bottom) / 100 * pixelsPerMm);
}

QSize CVelorineView::CoverExtent() const {
    const QRectF cover = CoverInDrawing();
    return QSize(int(cover.right()) + 1, int(cover.bottom()) + 1);
}

CoverViewLayout CVelorineView::Layout() const {
    double marks = 0;
    const QRectF cover = CoverInDrawing(&marks);
    const ViewMode mode = zoom_ ? zoom_->Mode() : ViewMode::PhysicalSize;
    return LayoutCoverView(mode, zoom_ ? zoom_->Percent() : 100, cover, marks, viewport()->size());
}

QPointF CVelorineView::Scroll() const {
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QRectF CVelorineView::CoverInViewport() const { return Layout().cover.translated(-Scroll()); }

QSize CVelorineView::sizeHint() const {
    if (!zoom_ || zoom_->Mode() != ViewMode::Zoom) return CoverExtent();
    double marks = 0;
    const QRectF cover = CoverInDrawing(&marks);
    return LayoutCoverView(ViewMode::Zoom, zoom_->Percent(), cover, marks, QSize()).content;
}

void CVelorineView::FollowZoom() {
    const bool zoomed = zoom_ && zoom_->Mode() == ViewMode::Zoom;
    // The point that stays where it is, in the drawing at physical size.
    const QPointF anchor = anchor_.value_or(QPointF(viewport()->width(), viewport()->height()) / 2);
    const QPointF drawn = shown_.ToDrawing(anchor + Scroll());
    const Qt::ScrollBarPolicy policy = zoomed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    UpdateScrollBars();
    if (zoomed) {
        const QPointF target = shown_.ToContent(drawn) - anchor;
        horizontalScrollBar()->setValue(int(std::lround(target.x())));
        verticalScrollBar()->setValue(int(std::lround(target.y())));
    }
    updateGeometry();
    viewport()->update();
    emit shownPercentChanged();
}

void CVelorineView::UpdateScrollBars() {
    shown_ = Layout();
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown_.content.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown_.content.height() - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void CVelorineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const double before = shown_.percent;
    UpdateScrollBars();
    if (shown_.percent != before) emit shownPercentChanged();
}

void CVelorineView::scrollContentsBy(int, int) { viewport()->update(); }

void CVelorineView::wheelEvent(QWheelEvent* event) {
    if (!zoom_ || !(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / kWheelNotch;
    wheelAngle_ -= notches * kWheelNotch;
    if (notches == 0) return;
    anchor_ = event->position();
    for (int i = 0; i < std::abs(notches); ++i) {
        if (notches > 0)
            zoom_->ZoomIn(ShownPercent());
        else
            zoom_->ZoomOut(ShownPercent());
    }
    anchor_.reset();
}

void CVelorineView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    QPainter painter(viewport());
    const CoverViewLayout layout = Layout();
    painter.translate(layout.origin - Scroll());
    painter.scale(layout.scale, layout.scale);
    // Draw in device pixels, so that the surface's pixel grid is the display's.
    const double ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    PageSetup setup = ScreenPageSetup();
    ScreenPictureCache& pictures = DocumentPictures::Of(*document_);
    if (const QScreen* display = screen()) pictures.SetScreenSize(display->size() * ratio);
    setup.screenPictures = &pictures;
    DrawCoverPage(painter, document_->Doc(), CoverStyle, &BackgroundImage, setup);
    pictures.EndPaint();
}

void CVelorineView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) document_->OnProperties();
}

}  // namespace velorine
