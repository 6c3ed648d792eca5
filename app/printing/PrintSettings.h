// The program's one printer set-up, used by every print and every preview, and how the preview
// shows its page. The application object owns it.
#pragma once

#include <QPrinter>

#include "app/printing/CalibratedPrinter.h"

namespace velorine {

struct PrintSettings {
    // The cover is wider than it is tall.
    PrintSettings() { printer.setPageOrientation(QPageLayout::Landscape); }

    CalibratedPrinter printer{QPrinter::HighResolution};
    // The preview's one- or two-page display, as the profile holds it ("PreviewPages"); 0 when
    // never set.
    int previewPages = 0;
    int PreviewPages() const { return previewPages == 2 ? 2 : 1; }
};

}  // namespace velorine
