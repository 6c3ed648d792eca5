#include "app/printing/CoverPrinting.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/PrintProgressDialog.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

PageSetup PrinterPageSetup(const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    PageSetup setup;
    setup.page = {area.width(), area.height()};
    setup.page.correction = CorrectionFor(printer);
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

PrintOutcome PrintCover(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                        UserInteraction& user) {
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 1)
        return PrintOutcome::NoPage;
    printer.setDocName(film.Title());
    PrintProgressDialog progress(film.Title(), PrinterDescription(printer), parent);
    progress.show();
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&printer)) {
        progress.hide();
        Tell(user, QStringLiteral("Impossible de lancer l'impression."));
        return PrintOutcome::Failed;
    }
    if (!progress.Cancelled()) DrawCoverOnPrinter(painter, printer, film.Doc());
    QApplication::processEvents();
    if (progress.Cancelled()) {
        printer.abort();
        painter.end();
        return PrintOutcome::Cancelled;
    }
    painter.end();
    return PrintOutcome::Printed;
}

void PrintWithDialog(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                     UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCover(printer, film, parent, user);
}

}  // namespace velorine
