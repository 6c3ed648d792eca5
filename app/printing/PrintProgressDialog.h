// The box shown while a job prints: "Impression", the document, "sur", the printer, its port
// when there is one, the page when a job has several, and "Annuler" (the program's progress box,
// ProgressDialog, with the lines of a print).
#pragma once

#include "app/dialogs/ProgressDialog.h"
#include "app/printing/PrintDestination.h"

namespace velorine {

class PrintProgressDialog : public ProgressDialog {
    Q_OBJECT
public:
    PrintProgressDialog(const QString& docName, const PrintDestination& destination,
                        QWidget* parent = nullptr);

    // For a job of several films: the film now printing, and the line under the printer,
    // "Page n", or "Page n sur N" when the job's page count is known. Safe from the step's
    // thread, which waits until the box has it (statusShown).
    void SetDocName(const QString& docName) { SetLine(1, docName); }
    void SetPage(int page, int pages = 0);
};

}  // namespace velorine
