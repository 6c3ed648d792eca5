// What was measured on a printer's calibration page: the horizontal and vertical shifts read on
// its rulers (in tenths of a millimetre) and the scale of a driver that enlarges or shrinks.
#pragma once

#include <QDialog>

#include "render/PageCorrection.h"

class QDoubleSpinBox;

namespace velorine {

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from the printer's correction so far.
    CalibrationDialog(const QString& printer, const PageCorrection& current,
                      QWidget* parent = nullptr);

    PageCorrection Correction() const;

    QDoubleSpinBox* HorizontalBox() const { return dx_; }
    QDoubleSpinBox* VerticalBox() const { return dy_; }
    QDoubleSpinBox* ScaleBox() const { return scale_; }

private:
    QDoubleSpinBox* dx_;
    QDoubleSpinBox* dy_;
    QDoubleSpinBox* scale_;
};

}  // namespace velorine
