// One cover on one printed page, through the same cover pass as the screen: the page is the
// printable area at the printer's resolution, drawn as for paper.
#pragma once

#include <QString>

#include "render/CoverPage.h"

class QPainter;
class QPrinter;
class QWidget;

namespace velorine {

class CVelorineDoc;
class FilmDocument;
class UserInteraction;

// The printer's printable area in millimetres at its resolution, for paper, with the
// correction measured for the printer (CalibratedPrinter).
PageSetup PrinterPageSetup(const QPrinter& printer);
// The cover pass on a painter already open on printer (a real job or the preview's).
void DrawCoverOnPrinter(QPainter& painter, const QPrinter& printer, const CVelorineDoc& film);

// The printer as the progress box names it: its name, and " sur " its port (the output file)
// when it prints to a file.
QString PrinterDescription(const QPrinter& printer);

enum class PrintOutcome {
    Printed,
    NoPage,     // the requested range does not start at page 1: the cover is page 1 only
    Cancelled,  // "Annuler" in the progress box
    Failed,     // the job could not start; the user has been told
};
// Page 1 of film on printer as it is set up, with the progress box over parent; the job is
// named after the film's title.
PrintOutcome PrintCover(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                        UserInteraction& user);
// The print dialog on printer, then the page when the user prints.
void PrintWithDialog(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                     UserInteraction& user);

}  // namespace velorine
