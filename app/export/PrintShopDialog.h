// « Exporter pour un imprimeur... »: the bleed, the crop marks, and for a PNG its resolution.
// The page is the cover with its bleed and the marks' room around it, which the dialog shows.
#pragma once

#include <QDialog>

#include "cover/CoverLayout.h"
#include "render/CoverPage.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace velorine {

class PrintShopDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double kDefaultBleedMm = 3;

    // png: the resolution is asked too.
    PrintShopDialog(const CoverLayout& layout, bool png, QWidget* parent = nullptr);

    int Bleed() const;  // 0.01 mm
    bool CropMarks() const;
    int Dpi() const;
    PageSize Page() const;

    QDoubleSpinBox* BleedBox() const { return bleed_; }
    QCheckBox* CropMarksBox() const { return cropMarks_; }
    QSpinBox* DpiBox() const { return dpi_; }
    QString PageText() const;

private:
    CoverLayout layout_;
    QDoubleSpinBox* bleed_;
    QCheckBox* cropMarks_;
    QSpinBox* dpi_ = nullptr;
    QLabel* page_;
};

}  // namespace velorine
