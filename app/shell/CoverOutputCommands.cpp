/*
 * Gathers what each output command needs from the application object, then hands the work to the
 * export and printing functions. The single-cover commands take the active document window and do
 * nothing without one; the others take the open films or just the printer. Exports also get the
 * layout of the case the main window has chosen.
 */
#include "app/shell/CoverOutputCommands.h"

#include <QPrinter>

#include "app/document/ChildFrame.h"
#include "app/export/CoverExport.h"
#include "app/printing/CoverPrinting.h"
#include "app/printing/PrinterCalibration.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

namespace velorine {

namespace {

std::vector<const FilmDocument*> OpenFilms(const CVelorineApp& app) {
    const std::vector<FilmDocument*> films = app.MainFrame()->FilmsInWindowOrder();
    // Built from the range because a vector of FilmDocument* does not convert to one of const
    // FilmDocument*.
    return {films.begin(), films.end()};
}

}  // namespace

PageSize ExportPage(const QPrinter& printer) {
    // A printer that writes to a file, or has no name, has no paper to follow.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return PageSize();
    // The full sheet, margins included and turned as the printer is set: A4 landscape gives 297 by
    // 210.
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    return PageSize(paper.width(), paper.height());
}

void OnFileExport(CVelorineApp& app) {
    if (CChildFrame* child = app.MainFrame()->ActiveMdiChild())
        ExportCover(app.Interaction(), app.MainFrame(), *child->GetDocument(),
                    ExportPage(app.Printer()), app.MainFrame()->Case().Layout());
}

void OnFileExportAll(CVelorineApp& app) {
    ExportAllCovers(app.Interaction(), app.MainFrame(), OpenFilms(app), ExportPage(app.Printer()),
                    app.MainFrame()->Case().Layout());
}

void OnFileExportForPrintShop(CVelorineApp& app) {
    if (CChildFrame* child = app.MainFrame()->ActiveMdiChild())
        ExportCoverForPrintShop(app.Interaction(), app.MainFrame(), *child->GetDocument(),
                                app.MainFrame()->Case().Layout());
}

void OnFilePrintAll(CVelorineApp& app) {
    const auto films = OpenFilms(app);
    // With no film open, no print dialog comes up.
    if (!films.empty()) PrintWithDialog(app.Printer(), films, app.MainFrame(), app.Interaction());
}

void OnCalibratePrinter(CVelorineApp& app) {
    CalibratePrinter(app.Printer(), app.ProfilePath(), app.MainFrame(), app.Interaction());
}

}  // namespace velorine
