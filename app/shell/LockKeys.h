// The state of the keyboard's lock keys, where the platform reports it: on X11 through the XKB
// indicators; elsewhere (offscreen, Wayland) it cannot be known.
#pragma once

#include <optional>

namespace velorine {

struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    bool operator==(const LockKeyState&) const = default;
};

// Nothing when the platform cannot tell.
std::optional<LockKeyState> ReadLockKeys();

}  // namespace velorine
