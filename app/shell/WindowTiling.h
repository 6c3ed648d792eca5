// "Fe&nêtre" > "&Mosaïque": the document windows one above another, each the full width of the
// area, the active one at the top and the others in their stacking order. Minimised windows
// stay in their row along the bottom, which the others leave free.
#pragma once

class QMdiArea;

namespace velorine {

void TileHorizontally(QMdiArea& area);

}  // namespace velorine
