// What a screen reader is told of a widget, through Qt's accessibility interfaces: the tree an
// assistive technology reads over AT-SPI.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velorine {

inline QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
inline QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = Accessible(object);
    return face ? face->text(QAccessible::Name) : QString();
}
inline QString AccessibleDescription(QObject* object) {
    QAccessibleInterface* face = Accessible(object);
    return face ? face->text(QAccessible::Description) : QString();
}
// The names of the widgets labelling it (its labels' buddy relation).
inline QStringList AccessibleLabels(QObject* object) {
    QStringList labels;
    if (QAccessibleInterface* face = Accessible(object))
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
    return labels;
}

}  // namespace velorine
