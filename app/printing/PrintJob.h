// One print job with the progress box: its pages drawn on a worker thread while the box stays
// painted and answers, then the job ended.
//
// What "Annuler" stops: pressed as the box appears, the job never begins. Pressed later, the
// drawing in progress finishes (the print engine cannot drop a page it has begun, and Qt's
// QPrinter::abort does nothing on CUPS or PDF), the job is ended, and then taken back: a file
// is removed, a job handed to CUPS is cancelled there at once. A fast queue may have printed it
// by then; the user is told so.
#pragma once

#include <functional>

class QPainter;
class QPrinter;

namespace velorine {

class PrintProgressDialog;
class UserInteraction;

enum class PrintOutcome {
    Printed,
    NoPage,     // the requested range does not start at page 1: the cover is page 1 only
    Cancelled,  // "Annuler" in the progress box
    Declined,   // the cover is larger than the paper, and the user chose not to print it cut
    Failed,     // the job could not start; the user has been told
};

// Runs the job on printer, whose document name must be set: draw paints every page on the
// painter (it runs on the worker thread and may look at progress.Cancelled() between pages, and
// call progress.SetPage or SetDocName). The box is shown first and hidden at the end.
PrintOutcome RunPrintJob(QPrinter& printer, PrintProgressDialog& progress,
                         const std::function<void(QPainter&)>& draw, UserInteraction& user);

}  // namespace velorine
