#include "app/dialogs/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace velorine {

namespace {

// The property that marks a widget drawn as a picture.
constexpr char kPicture[] = "velorinePicture";

QAccessibleInterface* PictureInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kPicture).toBool()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

QString ColourWords(COLORREF colour) {
    return QCoreApplication::translate("AccessibleNames", "rouge %1, vert %2, bleu %3")
        .arg(int(GetRValue(colour)))
        .arg(int(GetGValue(colour)))
        .arg(int(GetBValue(colour)));
}

void ShowAsPicture(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(PictureInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(kPicture, true);
}

}  // namespace velorine
