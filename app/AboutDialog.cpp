#include "app/AboutDialog.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/ShellResources.h"

namespace velorine {

QRect DialogUnitsToPixels(const QWidget& widget, int x, int y, int width, int height) {
    const double scale = widget.logicalDpiY() / 96.0;
    auto across = [&](int units) { return int(std::lround(units * 6 / 4.0 * scale)); };
    auto down = [&](int units) { return int(std::lround(units * 13 / 8.0 * scale)); };
    return QRect(across(x), down(y), across(width), down(height));
}

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos de Velorine"));
    // The font the layout was made for; Liberation Sans is its closest match here.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(DialogUnitsToPixels(*this, 0, 0, 191, 63).size());

    auto* icon = new QLabel(this);
    const QRect iconBox = DialogUnitsToPixels(*this, 11, 17, 20, 20);
    icon->setGeometry(QRect(iconBox.topLeft(), QSize(32, 32)));
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));

    auto text = [this](const QString& line, int y, int width) {
        auto* label = new QLabel(line, this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(DialogUnitsToPixels(*this, 40, y, width, 8));
    };
    text(QStringLiteral("Velorine version 1.2"), 10, 70);
    text(QStringLiteral("Jaquettes de cassettes vidéo"), 24, 105);
    text(QStringLiteral("imprimées à leur taille réelle"), 34, 105);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(DialogUnitsToPixels(*this, 152, 7, 32, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace velorine
