// The commands that take covers out of the program beyond one print: export to files, print
// every open film, and the printer's calibration. Every open film means the films of the
// document windows in their order (a film shown in several windows once, at its first).
#pragma once

#include <vector>

#include "render/CoverPage.h"

class QPrinter;

namespace velorine {

class CMainFrame;
class CVelorineApp;
class FilmDocument;

void OnFileExport(CVelorineApp& app);
void OnFileExportAll(CVelorineApp& app);
void OnFilePrintAll(CVelorineApp& app);
void OnCalibratePrinter(CVelorineApp& app);

// The films of the document windows, in the windows' order.
std::vector<const FilmDocument*> FilmsInWindowOrder(const CMainFrame& frame);
// The page files are drawn on: the printer's paper when a printer is set up, A4 landscape
// otherwise.
PageSize ExportPage(const QPrinter& printer);

}  // namespace velorine
