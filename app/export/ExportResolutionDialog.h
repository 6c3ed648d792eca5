// The resolution a PNG export is drawn at, with the size in pixels it gives the page.
#pragma once

#include <QDialog>

#include "render/CoverPage.h"

class QLabel;
class QSpinBox;

namespace velorine {

class ExportResolutionDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultDpi = 300;
    static constexpr int kMinDpi = 30;
    static constexpr int kMaxDpi = 2400;  // velorine-render's bounds

    // page: the page exported; no resolution beyond what a PNG of it may hold is offered.
    explicit ExportResolutionDialog(const PageSize& page, QWidget* parent = nullptr);

    // A box of the resolutions a PNG of page may have, at the default one where it can.
    static QSpinBox* ResolutionBox(const PageSize& page, QWidget* parent);

    int Dpi() const;
    QSpinBox* DpiBox() const { return dpi_; }
    // "3508 × 2480 pixels" for the resolution chosen.
    QString PixelText() const;

private:
    PageSize page_;
    QSpinBox* dpi_;
    QLabel* pixels_;
};

}  // namespace velorine
