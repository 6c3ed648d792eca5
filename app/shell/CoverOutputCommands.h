// The commands that take covers out of the program beyond one print: export to files, print
// every open film, and the printer's calibration. Every open film means the films of the
// document windows in their order (CMainFrame::FilmsInWindowOrder).
#pragma once

#include <vector>

#include "render/CoverPage.h"

class QPrinter;

namespace velorine {

class CVelorineApp;

void OnFileExport(CVelorineApp& app);
void OnFileExportAll(CVelorineApp& app);
void OnFileExportForPrintShop(CVelorineApp& app);
void OnFilePrintAll(CVelorineApp& app);
void OnCalibratePrinter(CVelorineApp& app);

// The page files are drawn on: the printer's paper when a printer is set up, A4 landscape
// otherwise.
PageSize ExportPage(const QPrinter& printer);

}  // namespace velorine
