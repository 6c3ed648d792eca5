#include "app/CoverPrinting.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include "app/PrintProgressDialog.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

PageSetup PrinterPageSetup(const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    PageSetup setup;
    setup.page = {area.width(), area.height()};
    setup.dpi = printer.resolution();
    setup.printing = true;
    setup.raster = false;
    return setup;
}

void DrawCoverOnPrinter(QPainter& painter, const QPrinter& printer, const CVelorineDoc& film) {
    DrawCoverPage(painter, film, CoverStyle, &BackgroundImage, PrinterPageSetup(printer));
}

QString PrinterDescription(const QPrinter& printer) {
    QString name = printer.printerName();
    if (name.isEmpty()) name = QStringLiteral("PDF");
    if (printer.outputFileName().isEmpty()) return name;
    return name + QStringLiteral(" sur ") + printer.outputFileName();
}

PrintOutcome PrintCover(QPrinter& printer, const CVelorineDoc& film, const QString& docName,
                        QWidget* parent) {
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 1)
        return PrintOutcome::NoPage;
    printer.setDocName(docName);
    PrintProgressDialog progress(docName, PrinterDescription(printer), parent);
    progress.show();
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&printer)) {
        progress.hide();
        AfxMessageBox("Impossible de lancer l'impression.", MB_OK);
        return PrintOutcome::Failed;
    }
    if (!progress.Cancelled()) DrawCoverOnPrinter(painter, printer, film);
    QApplication::processEvents();
    if (progress.Cancelled()) {
        printer.abort();
        painter.end();
        return PrintOutcome::Cancelled;
    }
    painter.end();
    return PrintOutcome::Printed;
}

}  // namespace velorine
