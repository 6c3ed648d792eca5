#include "app/printing/PrintProgressDialog.h"

namespace velorine {

PrintProgressDialog::PrintProgressDialog(const QString& docName,
                                         const PrintDestination& destination, QWidget* parent)
    : ProgressDialog({tr("Impression"), docName, tr("sur"), destination.printer, destination.port},
                     parent) {}

void PrintProgressDialog::SetPage(int page, int pages) {
    SetStatus(pages > 0 ? tr("Page %1 sur %2").arg(page).arg(pages) : tr("Page %1").arg(page));
}

}  // namespace velorine
