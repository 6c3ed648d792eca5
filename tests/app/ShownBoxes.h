// The program's progress boxes, caught as they appear, before their job begins.
#pragma once

#include <QApplication>
#include <QEvent>
#include <functional>

#include "app/dialogs/ProgressDialog.h"

namespace velorine {

// Calls shown with each progress box as it appears, for as long as it lives.
class ShownBoxes : public QObject {
public:
    explicit ShownBoxes(std::function<void(ProgressDialog&)> shown) : shown_(std::move(shown)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<ProgressDialog*>(watched)) shown_(*box);
        return false;
    }

private:
    std::function<void(ProgressDialog&)> shown_;
};

}  // namespace velorine
