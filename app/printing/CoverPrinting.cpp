#include "app/printing/CoverPrinting.h"

#include <QPainter>
#include <QPrinter>

#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/printing/PrintProgressDialog.h"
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

PrintOutcome PrintCover(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                        UserInteraction& user) {
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 1)
        return PrintOutcome::NoPage;
    printer.setDocName(film.Title());
    PrintProgressDialog progress(film.Title(), DestinationOf(printer), parent);
    return RunPrintJob(
        printer, progress,
        [&](QPainter& painter) { DrawCoverOnPrinter(painter, printer, film.Doc()); }, user);
}

void PrintWithDialog(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                     UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCover(printer, film, parent, user);
}

}  // namespace velorine
