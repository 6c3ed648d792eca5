#include "app/AppDialogs.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace velorine {

QString QtAppDialogs::GetOpenFileName(QWidget* parent, const QString& caption,
                                      const QString& filters) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filters);
}

bool QtAppDialogs::RunPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The cover is one page; a range may still be asked for, and one not starting at page 1
    // prints nothing.
    dialog.setMinMax(1, 0xFFFF);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool QtAppDialogs::RunPrintSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtAppDialogs::RunModal(QDialog& dialog) { return dialog.exec(); }

namespace {
QtAppDialogs qtDialogs;
AppDialogs* installed = nullptr;
}  // namespace

AppDialogs& CurrentAppDialogs() { return installed ? *installed : qtDialogs; }

AppDialogs* SetAppDialogs(AppDialogs* dialogs) {
    AppDialogs* previous = installed;
    installed = dialogs;
    return previous;
}

}  // namespace velorine
