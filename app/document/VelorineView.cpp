#include "app/document/VelorineView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "app/document/DocumentPictures.h"
#include "app/document/FilmDocument.h"
#include "app/document/ScreenDensity.h"
#include "app/document/ViewZoom.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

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

double CVelorineView::PhysicalPixelsPerMm() const {
    const QScreen* display = screen();
    const double device = display ? DevicePixelsPerMm(ReportOf(*display)) : 96 / 25.4;
    return device / devicePixelRatioF();
}

PageSetup CVelorineView::ScreenPageSetup() const {
    PageSetup setup;
    setup.printing = false;
    setup.raster = true;
    const ShownCover cover = CoverShown();
    setup.page = {cover.width, cover.height};
    setup.closePartings = true;
    // The zoom is the drawing's resolution, so that the pass lays every edge and every tile on
    // the screen's own pixels.
    setup.dpi = Layout().pixelsPerMm * devicePixelRatioF() * 25.4;
    return setup;
}

CoverViewLayout CVelorineView::LayoutFor(QSize viewport) const {
    const ViewMode mode = zoom_ ? zoom_->Mode() : ViewMode::PhysicalSize;
    return LayoutCoverView(mode, zoom_ ? zoom_->Percent() : 100, CoverShown(),
                           PhysicalPixelsPerMm(), viewport);
}

CoverViewLayout CVelorineView::Layout() const { return LayoutFor(viewport()->size()); }

QPointF CVelorineView::Scroll() const {
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QTransform CVelorineView::CoverToViewport() const {
    const CoverViewLayout layout = Layout();
    const QPointF corner = layout.origin - Scroll();
    return QTransform(layout.pixelsPerMm, 0, 0, layout.pixelsPerMm, corner.x(), corner.y());
}

QRectF CVelorineView::CoverInViewport() const { return Layout().cover.translated(-Scroll()); }

QSize CVelorineView::sizeHint() const {
    // A fitted cover asks for the room of its physical size.
    if (!zoom_ || zoom_->Mode() != ViewMode::Zoom)
        return LayoutCoverView(ViewMode::PhysicalSize, 100, CoverShown(), PhysicalPixelsPerMm(),
                               QSize())
            .content;
    return LayoutFor(QSize()).content;
}

void CVelorineView::FollowZoom() {
    // The point that stays where it is, in millimetres on the cover.
    const QPointF anchor = anchor_.value_or(QPointF(viewport()->width(), viewport()->height()) / 2);
    const std::optional<QPointF> kept =
        shown_ ? std::optional(shown_->ToCover(anchor + Scroll())) : std::nullopt;
    UpdateScrollBars();
    if (kept) {
        const QPointF target = shown_->ToContent(*kept) - anchor;
        horizontalScrollBar()->setValue(int(std::lround(target.x())));
        verticalScrollBar()->setValue(int(std::lround(target.y())));
    }
    updateGeometry();
    viewport()->update();
    emit shownPercentChanged();
}

void CVelorineView::UpdateScrollBars() {
    // No bars where the cover fits the whole window: decided now, where Qt's own choice would
    // follow the ranges only a turn of the event loop later, after a paint with both bars.
    const QSize whole = maximumViewportSize();
    const QSize content = LayoutFor(whole).content;
    const Qt::ScrollBarPolicy policy =
        content.width() <= whole.width() && content.height() <= whole.height()
            ? Qt::ScrollBarAlwaysOff
            : Qt::ScrollBarAsNeeded;
    if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    shown_ = Layout();
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown_->content.width() - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown_->content.height() - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void CVelorineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const double before = shown_ ? shown_->percent : 0;
    UpdateScrollBars();
    if (shown_->percent != before) emit shownPercentChanged();
}

void CVelorineView::scrollContentsBy(int, int) { viewport()->update(); }

void CVelorineView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Another screen, another density.
    if (QWindow* window = this->window()->windowHandle())
        connect(window, &QWindow::screenChanged, this, &CVelorineView::FollowZoom,
                Qt::UniqueConnection);
}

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
    // In device pixels from a whole device pixel, so that the surface's pixel grid is the
    // display's: the page's top-left corner is the cover's.
    const double ratio = devicePixelRatioF();
    const QPointF corner = (Layout().origin - Scroll()) * ratio;
    painter.scale(1 / ratio, 1 / ratio);
    painter.translate(std::round(corner.x()), std::round(corner.y()));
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
