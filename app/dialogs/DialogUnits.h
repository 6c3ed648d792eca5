// Dialog units, in which the dialogs' layouts are given: a quarter of the dialog font's average
// character width across, an eighth of its height down. The 8-point dialog font's base units are
// 6 x 13 pixels at 96 dpi; from a higher resolution on, they grow with it.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace velorine {

// The resolution the layout of dialog is computed for: its display's, never below 96 dpi.
int DialogDpi(const QWidget& dialog);

// A rectangle in dialog units as pixels at dpi (x * 6 / 4, y * 13 / 8 at 96 dpi), truncated.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, int dpi);

// A layout in dialog units holding another language's longer words: each control whose text
// does not show whole at its place (a label's text, a button's or a check box's size hint)
// grows by what it lacks, and whatever starts at or beyond its right edge moves as far, the
// group boxes across that edge growing with it; inside a group box, only what lies beside the
// group moves. Controls that fit stay exactly where they are.
// Returns how much wider the whole layout became, in pixels (0 when everything fits).
int GrowToFit(const std::vector<QWidget*>& controls);

}  // namespace velorine
