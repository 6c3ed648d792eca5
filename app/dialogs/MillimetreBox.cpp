/*
 * Builds a spin box for lengths in millimetres and converts its value to whole cover units.
 */
#include "app/dialogs/MillimetreBox.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace velorine {

QDoubleSpinBox* MillimetreBox(QWidget* parent, double low, double high, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::French));
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setRange(low, high);
    box->setValue(std::clamp(value, low, high));
    box->setSuffix(QStringLiteral(" mm"));
    box->setAccelerated(true);
    return box;
}

// Rounded to tenths before scaling, so that a binary fraction cannot lose a unit: 12.5 gives 125,
// then 1250.
int MillimetreUnits(const QDoubleSpinBox& box) { return int(std::lround(box.value() * 10)) * 10; }

}  // namespace velorine
