// "&Calibrer l'imprimante...": the calibration page printed on the printer the person chooses,
// then what was measured on it asked for and kept for that printer, which from then on corrects
// every print and preview on it.
#pragma once

#include <QString>
#include <string>

#include "app/printing/CoverPrinting.h"
#include "render/CalibrationPage.h"

class QPrinter;
class QWidget;

namespace velorine {

class CalibratedPrinter;
class UserInteraction;

// The whole command: the print dialog, the page, then the measures.
void CalibratePrinter(CalibratedPrinter& printer, const std::string& profilePath, QWidget* parent,
                      UserInteraction& user);

// What the page printed on printer says, its scale read between the marks markMm on either
// side of the centre.
CalibrationWords CalibrationPageWords(const QString& printer, int markMm);
// The calibration page on printer as it is set up, with the progress box over parent.
PrintOutcome PrintCalibrationPage(QPrinter& printer, QWidget* parent, UserInteraction& user);
// The measures on the page printed by name, kept in the profile at profilePath when accepted.
// True when a correction was stored.
bool AskCorrection(CalibratedPrinter& printer, const QString& name, const std::string& profilePath,
                   QWidget* parent, UserInteraction& user);

}  // namespace velorine
