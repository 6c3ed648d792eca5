// How many device pixels a millimetre of a screen spans, from what the platform says of the
// screen. Platforms make a size up when they know none: X servers at 96 pixels an inch (Xvfb and
// VNC servers for their outputs, Xorg for its screen), Qt at 100 when a Wayland compositor or the
// offscreen platform gives none. A made-up size is no measure: on X11 the X screen's own density
// (what -dpi or DisplaySize declare) is taken instead, and when nothing is known the screen is
// taken at the density its scale factor implies, 96 device-independent pixels an inch.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

class QScreen;

namespace velorine {

struct ScreenReport {
    QString platform;    // Qt's platform name: "xcb", "wayland", "offscreen"...
    QSize pixels;        // the screen in device pixels
    QSizeF millimetres;  // its size as the platform reports it (QScreen::physicalSize)
    double ratio = 1;    // device pixels per device-independent pixel
    // X11: the X screen's own size, in pixels and millimetres (the whole desktop); else empty.
    QSize declaredPixels;
    QSizeF declaredMillimetres;
};

// What the platform says of screen now.
ScreenReport ReportOf(const QScreen& screen);

// Device pixels per millimetre of the screen reported.
double DevicePixelsPerMm(const ScreenReport& report);

}  // namespace velorine
