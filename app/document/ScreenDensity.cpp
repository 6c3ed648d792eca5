#include "app/document/ScreenDensity.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#ifdef VELORINE_HAVE_X11
// Qt's header first: Xlib's macros (None, Bool...) would break it.
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#endif

namespace velorine {

namespace {

constexpr double kMmPerInch = 25.4;
// The X servers' made-up density, and the one a scale factor of 1 stands for.
constexpr double kNominalDpi = 96;
// Qt's own, for a screen whose platform gives no size.
constexpr double kQtStandInDpi = 100;

bool Measured(QSizeF mm, QSizeF pixels) {
    return mm.width() > 0 && mm.height() > 0 && pixels.width() > 0 && pixels.height() > 0;
}

// What dpi gives for pixels, both ways, within slack: X servers round their made-up size to
// whole millimetres, Qt does not round its own.
bool MadeUpAt(QSizeF mm, QSizeF pixels, double dpi, double slack) {
    return std::abs(mm.width() - pixels.width() * kMmPerInch / dpi) <= slack &&
           std::abs(mm.height() - pixels.height() * kMmPerInch / dpi) <= slack;
}
constexpr double kRoundedSlack = 0.51, kExactSlack = 0.05;

double Density(QSizeF pixels, QSizeF mm) {
    return (pixels.width() / mm.width() + pixels.height() / mm.height()) / 2;
}

}  // namespace

ScreenReport ReportOf(const QScreen& screen) {
    ScreenReport report;
    report.platform = QGuiApplication::platformName();
    report.ratio = screen.devicePixelRatio();
    report.pixels = (QSizeF(screen.size()) * report.ratio).toSize();
    report.millimetres = screen.physicalSize();
#ifdef VELORINE_HAVE_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* display = x11 ? x11->display() : nullptr) {
        const int number = DefaultScreen(display);
        report.declaredPixels =
            QSize(DisplayWidth(display, number), DisplayHeight(display, number));
        report.declaredMillimetres =
            QSizeF(DisplayWidthMM(display, number), DisplayHeightMM(display, number));
    }
#endif
    return report;
}

double DevicePixelsPerMm(const ScreenReport& report) {
    const QSizeF device(report.pixels);
    const QSizeF mm = report.millimetres;
    // Qt's stand-in is reckoned in whichever pixels its platform counts.
    const bool madeUp = report.platform == QLatin1String("xcb")
                            ? MadeUpAt(mm, device, kNominalDpi, kRoundedSlack)
                            : MadeUpAt(mm, device, kQtStandInDpi, kExactSlack) ||
                                  MadeUpAt(mm, device / report.ratio, kQtStandInDpi, kExactSlack);
    if (Measured(mm, device) && !madeUp) return Density(device, mm);
    const QSizeF declared(report.declaredPixels);
    if (Measured(report.declaredMillimetres, declared) &&
        !MadeUpAt(report.declaredMillimetres, declared, kNominalDpi, kRoundedSlack))
        return Density(declared, report.declaredMillimetres);
    return kNominalDpi * report.ratio / kMmPerInch;
}

}  // namespace velorine
