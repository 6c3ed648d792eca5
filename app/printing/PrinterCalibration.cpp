#include "app/printing/PrinterCalibration.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs/FrenchReason.h"
#include "app/dialogs/UserInteraction.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/CalibrationDialog.h"
#include "app/printing/PrintDestination.h"
#include "app/printing/PrintProgressDialog.h"
#include "render/CalibrationPage.h"

namespace velorine {

void CalibratePrinter(CalibratedPrinter& printer, const std::string& profilePath, QWidget* parent,
                      UserInteraction& user) {
    if (!user.RunPrintDialog(parent, printer)) return;
    const QString name = printer.CalibratedName();
    if (name.isEmpty()) {
        Tell(user, QStringLiteral("Une imprimante se calibre sur le papier qu'elle imprime : "
                                  "choisissez une imprimante plutôt qu'un fichier."));
        return;
    }
    if (PrintCalibrationPage(printer, parent, user) != PrintOutcome::Printed) return;
    AskCorrection(printer, name, profilePath, parent, user);
}

PrintOutcome PrintCalibrationPage(QPrinter& printer, QWidget* parent, UserInteraction& user) {
    const QString title = QStringLiteral("Page de calibration");
    printer.setDocName(title);
    const QString name =
        printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    PrintProgressDialog progress(title, DestinationOf(printer), parent);
    return RunPrintJob(
        printer, progress,
        [&](QPainter& painter) {
            DrawCalibrationPage(painter, PrinterPageSetup(printer), name.toStdString());
        },
        user);
}

bool AskCorrection(CalibratedPrinter& printer, const QString& name, const std::string& profilePath,
                   QWidget* parent, UserInteraction& user) {
    CalibrationDialog dialog(name, printer.CorrectionOf(name), parent);
    if (user.RunModal(dialog) != QDialog::Accepted) return false;
    FailureReason reason;
    if (printer.SaveCorrection(profilePath, name, dialog.Correction(), reason)) return true;
    Tell(user,
         QStringLiteral("Impossible d'enregistrer la calibration dans %1.\n%2")
             .arg(QFile::decodeName(QByteArray::fromStdString(profilePath)), FrenchReason(reason)));
    return false;
}

}  // namespace velorine
