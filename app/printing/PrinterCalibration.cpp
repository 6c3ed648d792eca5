#include "app/printing/PrinterCalibration.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs/UserInteraction.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/CalibrationDialog.h"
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
    if (PrintCalibrationPage(printer, user) != PrintOutcome::Printed) return;
    AskCorrection(printer, name, profilePath, parent, user);
}

PrintOutcome PrintCalibrationPage(QPrinter& printer, UserInteraction& user) {
    printer.setDocName(QStringLiteral("Page de calibration"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        Tell(user, QStringLiteral("Impossible de lancer l'impression."));
        return PrintOutcome::Failed;
    }
    const QString name =
        printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    DrawCalibrationPage(painter, PrinterPageSetup(printer), name.toStdString());
    painter.end();
    return PrintOutcome::Printed;
}

bool AskCorrection(CalibratedPrinter& printer, const QString& name, const std::string& profilePath,
                   QWidget* parent, UserInteraction& user) {
    CalibrationDialog dialog(name, printer.CorrectionOf(name), parent);
    if (user.RunModal(dialog) != QDialog::Accepted) return false;
    std::string error;
    if (printer.SaveCorrection(profilePath, name, dialog.Correction(), error)) return true;
    Tell(user, QStringLiteral("Impossible d'enregistrer la calibration dans %1.\n%2")
                   .arg(QFile::decodeName(QByteArray::fromStdString(profilePath)),
                        QString::fromStdString(error)));
    return false;
}

}  // namespace velorine
