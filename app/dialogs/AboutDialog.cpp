#include "app/dialogs/AboutDialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/dialogs/DialogUnits.h"
#include "app/dialogs/ModalFrame.h"
#include "app/resources/ShellResources.h"

namespace velorine {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent, kModalFrameFlags) {
    setWindowTitle(tr("A propos de Velorine"));
    // The font the layout was made for; Liberation Sans is its closest match here.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    const int dpi = DialogDpi(*this);
    std::vector<QWidget*> controls;

    auto* icon = new QLabel(this);
    const QRect iconBox = DialogUnitsToPixels(11, 17, 20, 20, dpi);
    icon->setGeometry(QRect(iconBox.topLeft(), QSize(32, 32)));
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    icon->setAccessibleName(tr("Icône de Velorine"));

    auto text = [this, dpi, &controls](const QString& line, int y, int width) {
        auto* label = new QLabel(line, this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(DialogUnitsToPixels(40, y, width, 8, dpi));
        controls.push_back(label);
    };
    text(tr("Velorine version 1.2"), 10, 70);
    text(tr("Jaquettes de cassettes vidéo"), 24, 105);
    text(tr("imprimées à leur taille réelle"), 34, 105);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(DialogUnitsToPixels(152, 7, 32, 14, dpi));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    controls.push_back(ok);

    // Wider where a language's words need it.
    const int grown = GrowToFit(controls);
    setFixedSize(DialogUnitsToPixels(0, 0, 191, 63, dpi).size() + QSize(grown, 0));
}

}  // namespace velorine
