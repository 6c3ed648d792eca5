#include "app/shell/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velorine {

namespace {

// The XKB real modifiers that Caps Lock and Num Lock lock in the standard keymaps.
constexpr quint32 kLockModifier = 1u << 1;
constexpr quint32 kMod2Modifier = 1u << 4;

// How often the X server's lights are read.
constexpr int kIndicatorPollMs = 200;

}  // namespace

LockKeySource LockKeySourceFor(const QString& platformName) {
    if (platformName == QLatin1String("xcb")) return LockKeySource::Indicators;
    if (platformName.startsWith(QLatin1String("wayland"))) return LockKeySource::KeyEvents;
    return LockKeySource::None;
}

LockKeyState FromKeyEvent(const LockKeyState& known, QEvent::Type type, int key,
                          quint32 nativeModifiers) {
    LockKeyState state = known;
    const auto follow = [&](std::optional<bool>& lock, int lockKey, quint32 modifier) {
        const bool before = nativeModifiers & modifier;
        if (key != lockKey)
            lock = before;
        else if (type == QEvent::KeyPress)
            lock = !before;
        // Its release carries the state its press made, unlocking or not: the press told.
    };
    follow(state.capsLock, Qt::Key_CapsLock, kLockModifier);
    follow(state.numLock, Qt::Key_NumLock, kMod2Modifier);
    return state;
}

LockKeyWatch::LockKeyWatch(LockKeySource source, QObject* parent) : QObject(parent) {
    if (source == LockKeySource::Indicators) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { Set(ReadLockKeyIndicators()); });
        timer->start(kIndicatorPollMs);
        state_ = ReadLockKeyIndicators();
    } else if (source == LockKeySource::KeyEvents && qGuiApp) {
        qGuiApp->installEventFilter(this);
        // Another program's keys may turn a lock over: what was known is no longer.
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive) Set({});
                });
    }
}

bool LockKeyWatch::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches its window first, then the widgets: it is read once, at the window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched->isWindowType()) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        Set(FromKeyEvent(state_, event->type(), key->key(), key->nativeModifiers()));
    }
    return QObject::eventFilter(watched, event);
}

void LockKeyWatch::Set(const LockKeyState& state) {
    if (state == state_) return;
    state_ = state;
    emit changed();
}

}  // namespace velorine
