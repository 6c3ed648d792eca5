#include "app/shell/CoverOutputCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <algorithm>

#include "app/document/ChildFrame.h"
#include "app/export/CoverExport.h"
#include "app/printing/CoverPrinting.h"
#include "app/printing/PrinterCalibration.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

namespace velorine {

std::vector<const FilmDocument*> FilmsInWindowOrder(const CMainFrame& frame) {
    std::vector<const FilmDocument*> films;
    for (QMdiSubWindow* window : frame.MdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<CChildFrame*>(window))
            if (std::find(films.begin(), films.end(), child->GetDocument()) == films.end())
                films.push_back(child->GetDocument());
    return films;
}

PageSize ExportPage(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return PageSize();
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    return PageSize(paper.width(), paper.height());
}

void OnFileExport(CVelorineApp& app) {
    if (CChildFrame* child = app.MainFrame()->ActiveMdiChild())
        ExportCover(app.Interaction(), app.MainFrame(), *child->GetDocument(),
                    ExportPage(app.Printer()));
}

void OnFileExportAll(CVelorineApp& app) {
    ExportAllCovers(app.Interaction(), app.MainFrame(), FilmsInWindowOrder(*app.MainFrame()),
                    ExportPage(app.Printer()));
}

void OnFilePrintAll(CVelorineApp& app) {
    const auto films = FilmsInWindowOrder(*app.MainFrame());
    if (!films.empty()) PrintWithDialog(app.Printer(), films, app.MainFrame(), app.Interaction());
}

void OnCalibratePrinter(CVelorineApp& app) {
    CalibratePrinter(app.Printer(), app.ProfilePath(), app.MainFrame(), app.Interaction());
}

}  // namespace velorine
