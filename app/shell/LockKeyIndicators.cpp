// The X server's keyboard lights, apart: Xlib's macros (None, KeyPress...) clash with Qt's names.
#include <QGuiApplication>

#include "app/shell/LockKeys.h"

#ifdef VELORINE_HAVE_X11
// Qt's header first: Xlib's macros (None, Bool...) would break it.
#include <QtGui/qguiapplication_platform.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
// clang-format on
#endif

namespace velorine {

#ifdef VELORINE_HAVE_X11
namespace {

// The indicator of that name, by its XKB name ("Caps Lock"...): the server's own lights.
bool IndicatorOn(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on;
}

}  // namespace
#endif

LockKeyState ReadLockKeyIndicators() {
#ifdef VELORINE_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return {};
    return {IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
            IndicatorOn(display, "Scroll Lock")};
#else
    return {};
#endif
}

}  // namespace velorine
