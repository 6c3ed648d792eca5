/*
 * Prints film covers, one film a page. One film or several, the work ends in PrintPages, which
 * turns the printer's page range into positions in the list, opens the progress box and hands
 * RunPrintJob the function that draws the pages. Each page reads its size, resolution and
 * correction from the printer through PrinterPageSetup.
 */
#include "app/printing/CoverPrinting.h"

#include <QCoreApplication>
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
    // Must follow the assignment of setup.page, which replaces the whole page and would wipe the
    // correction.
    setup.page.correction = CorrectionFor(printer);
    setup.dpi = printer.resolution();
    setup.printing = true;
    setup.raster = false;
    return setup;
}

void DrawCoverOnPrinter(QPainter& painter, const QPrinter& printer, const CVelorineDoc& film) {
    DrawCoverPage(painter, film, CoverStyle, &BackgroundImage, PrinterPageSetup(printer));
}

namespace {

// The pages of films among those the printer's range asks for, in one job named docName.
PrintOutcome PrintPages(QPrinter& printer, const QString& docName,
                        const std::vector<const FilmDocument*>& films, QWidget* parent,
                        UserInteraction& user) {
    // Pages count from 1 and a toPage of 0 sets no end. With 5 films, a range of 2 to 9 prints
    // films 2 to 5, four pages.
    int first = 1, last = int(films.size());
    if (printer.printRange() == QPrinter::PageRange) {
        first = std::max(first, printer.fromPage());
        if (printer.toPage() > 0) last = std::min(last, printer.toPage());
    }
    // Covers an empty list (last is 0) and a range past the end (7 to 9 of 5 films), before a box
    // is shown or a job started.
    if (first > last) return PrintOutcome::NoPage;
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
                // Counts within the range: when it starts at 3, film 3 is shown as page 1.
                if (counted) progress.SetPage(page - first + 1, pages);
                DrawCoverOnPrinter(painter, printer, films[std::size_t(page - 1)]->Doc());
                // The page in hand is finished; the job ends with it.
                if (progress.Cancelled()) return;
                // Only between two pages: a call after the last would add a blank sheet. The test
                // for cancelling stands before it for the same reason.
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
    // The dialog works on the same printer object, so the page range chosen there is the one
    // PrintPages reads. Refused, nothing is printed.
    if (user.RunPrintDialog(parent, printer)) PrintCover(printer, film, parent, user);
}

void PrintWithDialog(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                     QWidget* parent, UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCovers(printer, films, parent, user);
}

}  // namespace velorine
