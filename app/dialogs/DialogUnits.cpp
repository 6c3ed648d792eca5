#include "app/dialogs/DialogUnits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace velorine {

namespace {

// How much wider than it is a control must be to show its text whole.
int Lacking(const QWidget& control) {
    const QFontMetrics metrics = control.fontMetrics();
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        needed = metrics.horizontalAdvance(label->text()) + 2 * label->margin();
    else if (const auto* button = qobject_cast<const QPushButton*>(&control))
        // The text and a character's room on each side: the style's size hint asks for a
        // width of its own, past what the text needs.
        needed = button->text().isEmpty()
                     ? 0
                     : metrics.horizontalAdvance(QString(button->text()).remove(u'&')) +
                           2 * metrics.averageCharWidth();
    else if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        // Where the style draws the text, beside the box it ticks.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        needed = box->width() - text.width() +
                 metrics.horizontalAdvance(QString(box->text()).remove(u'&'));
    }
    return std::max(0, needed - control.width());
}

}  // namespace

int GrowToFit(const std::vector<QWidget*>& controls) {
    const auto rightmost = [&controls] {
        int right = 0;
        for (const QWidget* control : controls)
            right = std::max(right, control->geometry().right());
        return right;
    };
    const int before = rightmost();
    // Left to right, so that a control moved by one on its left is measured where it ends up.
    std::vector<QWidget*> order = controls;
    std::stable_sort(order.begin(), order.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* control : order) {
        if (qobject_cast<QGroupBox*>(control)) continue;
        const int lacking = Lacking(*control);
        if (lacking == 0) continue;
        // Within a group box, only what lies beside the group moves: the rows above and below
        // it keep their places.
        std::optional<QRect> band;
        for (const QWidget* group : controls)
            if (qobject_cast<const QGroupBox*>(group) &&
                group->geometry().contains(control->geometry()) &&
                (!band || band->height() > group->height()))
                band = group->geometry();
        const int edge = control->geometry().right() + 1;
        for (QWidget* other : controls) {
            if (other == control) continue;
            const QRect place = other->geometry();
            if (band && (place.bottom() < band->top() || place.top() > band->bottom())) continue;
            if (place.left() >= edge)
                other->move(place.left() + lacking, place.top());
            else if (qobject_cast<QGroupBox*>(other) && place.right() + 1 > edge)
                other->resize(place.width() + lacking, place.height());
        }
        control->resize(control->width() + lacking, control->height());
    }
    return rightmost() - before;
}

int DialogDpi(const QWidget& dialog) { return std::max(96, dialog.logicalDpiY()); }

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, int dpi) {
    dpi = std::max(dpi, 96);
    // 6 * dpi / 96 pixels per four horizontal units, 13 * dpi / 96 per eight vertical ones.
    const auto h = [dpi](int v) { return int(std::int64_t(v) * 6 * dpi / (4 * 96)); };
    const auto v = [dpi](int u) { return int(std::int64_t(u) * 13 * dpi / (8 * 96)); };
    return QRect(h(x), v(y), h(cx), v(cy));
}

}  // namespace velorine
