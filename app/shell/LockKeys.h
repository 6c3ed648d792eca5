// The state of the keyboard's lock keys, where it can be known. On X11 the server's XKB
// indicators tell all three at any time. A Wayland compositor tells a client its keyboard's
// modifiers and nothing more: the state of Caps Lock and Num Lock comes with the key events the
// program receives, so it is known once a key is pressed in one of its windows, and forgotten
// while another program has the keyboard; Scroll Lock is no modifier and is never known there.
// Elsewhere (offscreen) nothing is known.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <optional>

namespace velorine {

// Each lock: on, off, or nothing when it cannot be known.
struct LockKeyState {
    std::optional<bool> capsLock, numLock, scrollLock;
    bool operator==(const LockKeyState&) const = default;
};

enum class LockKeySource {
    Indicators,  // the X server's keyboard lights
    KeyEvents,   // the modifiers that come with key events (Wayland)
    None,
};

// What the Qt platform plugin of that name can tell.
LockKeySource LockKeySourceFor(const QString& platformName);

// The X server's indicators; nothing known when the program does not run on X11.
LockKeyState ReadLockKeyIndicators();

// What a key event says of Caps Lock and Num Lock, from known: its native modifiers are the XKB
// modifier mask (Lock for Caps Lock, Mod2 for Num Lock) as it was before the event, so the press
// of a lock key itself turns its lock over.
LockKeyState FromKeyEvent(const LockKeyState& known, QEvent::Type type, int key,
                          quint32 nativeModifiers);

// The lock state of the whole program, from its source; changed() when it changes.
class LockKeyWatch : public QObject {
    Q_OBJECT
public:
    LockKeyWatch(LockKeySource source, QObject* parent);
    const LockKeyState& State() const { return state_; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set(const LockKeyState& state);

    LockKeyState state_;
};

}  // namespace velorine
