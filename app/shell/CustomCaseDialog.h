// « Sur mesure... »: the three sizes of a case measured with a ruler, in millimetres to 0.1 mm,
// within the custom case's bounds (the spine leaving each panel 20 mm at least).
#pragma once

#include <QDialog>

#include "cover/CoverCases.h"

class QDoubleSpinBox;

namespace velorine {

class CustomCaseDialog : public QDialog {
    Q_OBJECT
public:
    CustomCaseDialog(const CaseSize& size, QWidget* parent = nullptr);

    CaseSize Size() const;
    QDoubleSpinBox* WidthBox() const { return width_; }
    QDoubleSpinBox* HeightBox() const { return height_; }
    QDoubleSpinBox* SpineBox() const { return spine_; }

private:
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QDoubleSpinBox* spine_;
};

}  // namespace velorine
