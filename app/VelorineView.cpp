#include "app/VelorineView.h"

#include <QPainter>
#include <QScreen>

#include "app/AppDialogs.h"
#include "app/CoverPrinting.h"
#include "app/FilmDocument.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {
constexpr double kCoverWidthMm = 260, kCoverHeightMm = 197;
}

CVelorineView::CVelorineView(std::shared_ptr<FilmDocument> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)) {
    // The framework's view erases with the system window colour: Qt's Base role.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAutoFillBackground(true);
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
    const double right = WholeMillimetres(setup.page.widthMm) / 2.0 + kCoverWidthMm / 2;
    const double bottom = WholeMillimetres(setup.page.heightMm) / 2.0 + kCoverHeightMm / 2;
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

void CVelorineView::OnFilePrint(QPrinter& printer) {
    if (!CurrentAppDialogs().RunPrintDialog(window(), printer)) return;
    PrintCover(printer, document_->Doc(), document_->Title(), window());
}

bool CVelorineView::OnFilePrintDirect(QPrinter& printer) {
    return PrintCover(printer, document_->Doc(), document_->Title(), window()) ==
           PrintOutcome::Printed;
}

}  // namespace velorine
