// Covers on printed pages, one a page, through the same cover pass as the screen: the page is the
// printable area at the printer's resolution, drawn as for paper.
#pragma once

#include <vector>

#include "app/printing/PrintJob.h"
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

// Page 1 of film on printer as it is set up, with the progress box over parent; the job is
// named after the film's title.
PrintOutcome PrintCover(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                        UserInteraction& user);
// "Imprimer tous les films ouverts...": films in their order in one job, one a page, a page
// range choosing among them; the progress box counts the pages ("Page n sur N"). "Annuler"
// stops the job after the page in hand, and then takes it back as any job (PrintJob.h).
PrintOutcome PrintCovers(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                         QWidget* parent, UserInteraction& user);
// The print dialog on printer, then the page, or the pages, when the user prints.
void PrintWithDialog(QPrinter& printer, const FilmDocument& film, QWidget* parent,
                     UserInteraction& user);
void PrintWithDialog(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                     QWidget* parent, UserInteraction& user);

}  // namespace velorine
