#include "app/printing/PrintAll.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/printing/PrintProgressDialog.h"

namespace velorine {

PrintOutcome PrintCovers(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                         QWidget* parent, UserInteraction& user) {
    int first = 1, last = int(films.size());
    if (printer.printRange() == QPrinter::PageRange) {
        first = std::max(first, printer.fromPage());
        if (printer.toPage() > 0) last = std::min(last, printer.toPage());
    }
    if (first > last) return PrintOutcome::NoPage;
    const int pages = last - first + 1;
    const QString name = QStringLiteral("Tous les films ouverts");
    printer.setDocName(name);
    PrintProgressDialog progress(name, PrinterDescription(printer), parent);
    progress.SetPage(1, pages);
    progress.show();
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&printer)) {
        progress.hide();
        Tell(user, QStringLiteral("Impossible de lancer l'impression."));
        return PrintOutcome::Failed;
    }
    if (progress.Cancelled()) {
        printer.abort();
        painter.end();
        return PrintOutcome::Cancelled;
    }
    for (int page = first; page <= last; ++page) {
        progress.SetPage(page - first + 1, pages);
        QApplication::processEvents();
        DrawCoverOnPrinter(painter, printer, films[std::size_t(page - 1)]->Doc());
        QApplication::processEvents();
        // The page in hand is finished; the job ends with it.
        if (progress.Cancelled()) break;
        if (page < last) printer.newPage();
    }
    painter.end();
    return progress.Cancelled() ? PrintOutcome::Cancelled : PrintOutcome::Printed;
}

void PrintAllWithDialog(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                        QWidget* parent, UserInteraction& user) {
    if (user.RunPrintDialog(parent, printer)) PrintCovers(printer, films, parent, user);
}

}  // namespace velorine
