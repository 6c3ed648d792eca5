#include "app/printing/CoverPrinting.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/PrintDestination.h"
#include "app/printing/PrintProgressDialog.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

PageSetup PrinterPageSetup(const QPrinter& printer) {
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    PageSetup setup;
    setup.page = {area.width(), area.height()};
    setup.page.correction = CorrectionFor(printer);
    setup.layout = LayoutFor(printer);
    setup.dpi = printer.resolution();
    setup.printing = true;
    setup.raster = false;
    return setup;
}

void DrawCoverOnPrinter(QPainter& painter, const QPrinter& printer, const CVelorineDoc& film) {
    DrawCoverPage(painter, film, CoverStyle, &BackgroundImage, PrinterPageSetup(printer));
}

namespace {

QString Millimetres(double mm) { return QLocale(QLocale::French).toString(mm, 'g', 4); }

// A cover larger than the printable area would lose its edges: said first, and printed only
// when the user wants it so.
bool CoverFitsOrCutAgreed(const QPrinter& printer, UserInteraction& user) {
    const PageSetup setup = PrinterPageSetup(printer);
    const double width = setup.layout.width / 100.0, height = setup.layout.height / 100.0;
    constexpr double kRounding = 0.05;  // of a millimetre: the page sizes are rounded
    if (width <= setup.page.widthMm + kRounding && height <= setup.page.heightMm + kRounding)
        return true;
    return AskYesNo(
        user, QCoreApplication::translate(
                  "CoverPrinting",
                  "La jaquette (%1 × %2 mm) est plus grande que la zone imprimable du "
                  "papier (%3 × %4 mm) : ses bords ne seront pas imprimés.\n"
                  "Choisissez un papier plus grand, ou tournez-le, dans la configuration "
                  "de l'impression.\n\nImprimer quand même ?")
                  .arg(Millimetres(width), Millimetres(height), Millimetres(setup.page.widthMm),
                       Millimetres(setup.page.heightMm)));
}

// The pages of films among those the printer's range asks for, in one job named docName.
PrintOutcome PrintPages(QPrinter& printer, const QString& docName,
                        const std::vector<const FilmDocument*>& films, QWidget* parent,
                        UserInteraction& user) {
    int first = 1, last = int(films.size());
    if (printer.printRange() == QPrinter::PageRange) {
        first = std::max(first, printer.fromPage());
        if (printer.toPage() > 0) last = std::min(last, printer.toPage());
    }
    if (first > last) return PrintOutcome::NoPage;
    if (!CoverFitsOrCutAgreed(printer, user)) return PrintOutcome::Declined;
    const int pages = last - first + 1;
    printer.setDocName(docName);
    PrintProgressDialog progress(docName, DestinationOf(printer), parent);
    // A job of one film counts no pages.
    const bool counted = films.size() > 1;
    if (counted) progress.SetPage(1, pages);
    return RunPrintJob(
        printer, progress,
        [&](QPainter& painter) {
            for (int page = first; page <= last; ++page) {
                if (counted) progress.SetPage(page - first + 1, pages);
                DrawCoverOnPrinter(painter, printer, films[std::size_t(page - 1)]->Doc());
                // The page in hand is finished; the job ends with it.
                if (progress.Cancelled()) return;
                if (page < last) printer.newPage();
            }
        },
        user);
}

}  // namespace

PrintOutcome PrintCover(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                        UserInteraction& user) {
    return PrintPages(printer, film.Title(), {&film}, parent, user);
}

PrintOutcome PrintCovers(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                         QWidget* parent, UserInteraction& user) {
    return PrintPages(printer,
                      QCoreApplication::translate("CoverPrinting", "Tous les films ouverts"), films,
                      parent, user);
}

void PrintWithDialog(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                     UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCover(printer, film, parent, user);
}

void PrintWithDialog(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                     QWidget* parent, UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCovers(printer, films, parent, user);
}

}  // namespace velorine
