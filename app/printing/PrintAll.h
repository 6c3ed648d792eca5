// "Imprimer tous les films ouverts...": every film's cover in one print job, one a page, with
// the progress box counting the pages.
#pragma once

#include <vector>

#include "app/printing/CoverPrinting.h"

class QPrinter;
class QWidget;

namespace velorine {

class FilmDocument;
class UserInteraction;

// films in their order on printer as it is set up; a page range chooses among them. "Annuler"
// ends the job after the page being printed (the pages before it are printed), or prints
// nothing before the first.
PrintOutcome PrintCovers(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                         QWidget* parent, UserInteraction& user);
// The print dialog on printer, then the pages when the user prints.
void PrintAllWithDialog(QPrinter& printer, const std::vector<const FilmDocument*>& films,
                        QWidget* parent, UserInteraction& user);

}  // namespace velorine
