#include "app/printing/PrintJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <ctime>

#include "app/dialogs/UserInteraction.h"
#include "app/printing/CupsQueues.h"
#include "app/printing/PrintProgressDialog.h"

namespace velorine {

namespace {

// Takes back a job that was ended after "Annuler": true when nothing of it remains.
bool WithdrawJob(const QPrinter& printer, std::time_t began) {
    if (!printer.outputFileName().isEmpty()) return QFile::remove(printer.outputFileName());
    // The scheduler's clock counts whole seconds.
    return CancelJobsSince(printer.printerName(), printer.docName(), began - 1) > 0;
}

}  // namespace

PrintOutcome RunPrintJob(QPrinter& printer, PrintProgressDialog& progress,
                         const std::function<void(QPainter&)>& draw, UserInteraction& user) {
    progress.ShowPainted();
    const std::time_t began = std::time(nullptr);
    bool started = false;
    const bool finished = progress.RunStep([&] {
        QPainter painter;
        if (!painter.begin(&printer)) return;
        started = true;
        draw(painter);
        if (progress.Cancelled()) printer.abort();
        painter.end();
    });
    progress.hide();
    if (finished && !started) {
        Tell(user, QCoreApplication::translate("PrintJob", "Impossible de lancer l'impression."));
        return PrintOutcome::Failed;
    }
    if (finished) return PrintOutcome::Printed;
    if (started && !WithdrawJob(printer, began))
        Tell(user, QCoreApplication::translate(
                       "PrintJob",
                       "L'impression était déjà partie vers l'imprimante : elle n'a pas pu être "
                       "annulée."));
    return PrintOutcome::Cancelled;
}

}  // namespace velorine
