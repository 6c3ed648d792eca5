// A box for a length typed in millimetres to 0.1 mm, the French way ("12,5 mm"), as the
// program's dialogs ask for a case's sizes or a bleed.
#pragma once

class QDoubleSpinBox;
class QWidget;

namespace velorine {

// From low to high millimetres, holding value (brought within them).
QDoubleSpinBox* MillimetreBox(QWidget* parent, double low, double high, double value);
// What the box holds, in the cover's units (0.01 mm), to the box's 0.1 mm.
int MillimetreUnits(const QDoubleSpinBox& box);

}  // namespace velorine
