// The About box: laid out in dialog units of an 8-point "MS Sans Serif" dialog.
#pragma once

#include <QDialog>

namespace velorine {

class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

}  // namespace velorine
