// What a screen reader is told of the controls whose visible text does not say it all.
#pragma once

#include <QString>

#include "platform/Gdi.h"

class QWidget;

namespace velorine {

// A colour in words: « rouge 255, vert 0, bleu 0 ».
QString ColourWords(COLORREF colour);

// The widget shows a picture (a colour swatch, a preview, a poster): a screen reader's image,
// where a widget of its own drawing would be an unnamed filler. Call it before the widget is
// first shown.
void ShowAsPicture(QWidget* widget);

}  // namespace velorine
