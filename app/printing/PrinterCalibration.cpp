#include "app/printing/PrinterCalibration.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "app/printing/CalibratedPrinter.h"
#include "app/printing/CalibrationDialog.h"
#include "app/printing/PrintDestination.h"
#include "app/printing/PrintProgressDialog.h"
#include "render/CalibrationPage.h"

namespace velorine {

namespace {

// The words of the calibration, in the context "Calibration".
struct Calibration {
    Q_DECLARE_TR_FUNCTIONS(Calibration)
};

}  // namespace

CalibrationWords CalibrationPageWords(const QString& printer, int markMm) {
    const QString mark = QString::number(markMm);
    const QStringList paragraphs = {
        Calibration::tr("Imprimante : %1. Cette page est imprimée sans correction.").arg(printer),
        Calibration::tr(
            "Trouvez le milieu de la feuille en la pliant en deux dans la largeur, puis dans la "
            "hauteur. Lisez sur la règle horizontale la valeur où passe le pli "
            "vertical, et sur la règle verticale celle où passe le pli horizontal : ce "
            "sont les décalages horizontal et vertical à saisir, en "
            "millimètres."),
        Calibration::tr("Échelle : mesurez la distance entre les repères -%1 et %1 de la "
                        "règle horizontale ; pour L mm, saisissez %2 / L %.")
            .arg(mark, QString::number(200 * markMm)),
        Calibration::tr("Le cadre et ses plis sont ceux d'une jaquette (260 × 197 mm)."),
    };
    return {Calibration::tr("Page de calibration de l'imprimante").toStdString(),
            paragraphs.join(u'\n').toStdString()};
}

void CalibratePrinter(CalibratedPrinter& printer, const std::string& profilePath, QWidget* parent,
                      UserInteraction& user) {
    if (!user.RunPrintDialog(parent, printer)) return;
    const QString name = printer.CalibratedName();
    if (name.isEmpty()) {
        Tell(user, Calibration::tr("Une imprimante se calibre sur le papier qu'elle imprime : "
                                   "choisissez une imprimante plutôt qu'un fichier."));
        return;
    }
    if (PrintCalibrationPage(printer, parent, user) != PrintOutcome::Printed) return;
    AskCorrection(printer, name, profilePath, parent, user);
}

PrintOutcome PrintCalibrationPage(QPrinter& printer, QWidget* parent, UserInteraction& user) {
    const QString title = Calibration::tr("Page de calibration");
    printer.setDocName(title);
    const QString name =
        printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    PrintProgressDialog progress(title, DestinationOf(printer), parent);
    return RunPrintJob(
        printer, progress,
        [&](QPainter& painter) {
            const PageSetup setup = PrinterPageSetup(printer);
            DrawCalibrationPage(painter, setup,
                                CalibrationPageWords(name, CalibrationScaleMarkMm(setup)));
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
         Calibration::tr("Impossible d'enregistrer la calibration dans %1.\n%2")
             .arg(QFile::decodeName(QByteArray::fromStdString(profilePath)), ReasonText(reason)));
    return false;
}

}  // namespace velorine
