// The About box, dialog 100: laid out in dialog units of an 8-point "MS Sans Serif" dialog.
#pragma once

#include <QDialog>

namespace velorine {

class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

// A rectangle given in dialog units, in pixels of widget's display: x x 6 / 4 and y x 13 / 8
// at 96 dpi (the base units of that font), scaled with the display's density.
QRect DialogUnitsToPixels(const QWidget& widget, int x, int y, int width, int height);

}  // namespace velorine
