#include "app/document/VelorineView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/document/FilmDocument.h"
#include "cover/CoverGeometry.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

CVelorineView::CVelorineView(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    // A document view erases with the system's window colour, which is Qt's Base role.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAutoFillBackground(true);
    connect(document_.get(), &FilmDocument::changed, this, &CVelorineView::OnUpdate);
}

CVelorineView::~CVelorineView() = default;

void CVelorineView::OnUpdate() {
    ++updateCount_;
    update();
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

QSize CVelorineView::CoverExtent() const {
    const PageSetup setup = ScreenPageSetup();
    const double pixelsPerMm = setup.dpi / devicePixelRatioF() / 25.4;
    // From the page's top left corner, in millimetres: the pass's y grows upward.
    const CoverRect cover = CoverRectangle(
        PageCentre(WholeMillimetres(setup.page.widthMm), WholeMillimetres(setup.page.heightMm)));
    const double right = cover.right / 100.0;
    const double bottom = -cover.bottom / 100.0;
    return QSize(int(right * pixelsPerMm) + 1, int(bottom * pixelsPerMm) + 1);
}

void CVelorineView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    QPainter painter(this);
    // Draw in device pixels, so that the surface's pixel grid is the display's.
    const double ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    DrawCoverPage(painter, document_->Doc(), CoverStyle, &BackgroundImage, ScreenPageSetup());
}

void CVelorineView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) document_->OnProperties();
}

}  // namespace velorine
