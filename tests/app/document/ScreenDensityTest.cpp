// A screen's density from what its platform says of it: a measured size is taken, a size made up
// by the X server or by Qt gives way to the X screen's declared one, else to 96 device-independent
// pixels an inch.
#include <gtest/gtest.h>

#include "app/document/ScreenDensity.h"

using namespace velorine;

namespace {

TEST(ScreenDensity, MeasuredSizesAreTakenMadeUpOnesAreNot) {
    struct Case {
        const char* what;
        ScreenReport report;
        double dpi;  // device pixels per inch
    };
    const QString xcb = QStringLiteral("xcb"), wayland = QStringLiteral("wayland");
    const Case cases[] = {
        // Xvfb -dpi 192: its output says 96 dpi, its screen what -dpi declares; at every scale.
        {"Xvfb, no scaling", {xcb, {2732, 1536}, {723, 406}, 1, {2732, 1536}, {361, 203}}, 192.2},
        {"Xvfb, scale 2", {xcb, {2732, 1536}, {723, 406}, 2, {2732, 1536}, {361, 203}}, 192.2},
        {"Xvfb, scale 1.5", {xcb, {2732, 1536}, {723, 406}, 1.5, {2732, 1536}, {361, 203}}, 192.2},
        // Nothing but 96 dpi anywhere: the scale factor's density.
        {"Xvfb at 96 dpi, scale 2",
         {xcb, {1366, 768}, {361, 203}, 2, {1366, 768}, {361, 203}},
         192},
        {"Xvfb at 96 dpi", {xcb, {1366, 768}, {361, 203}, 1, {1366, 768}, {361, 203}}, 96},
        // A laptop's panel by its EDID, under Xorg's made-up 96 dpi screen.
        {"Xorg laptop", {xcb, {2880, 1800}, {302, 189}, 2, {2880, 1800}, {762, 476}}, 242.1},
        // A screen of its own density declared on the X screen as well: the output's wins.
        {"Xorg, both measured",
         {xcb, {1920, 1080}, {344, 194}, 1, {1920, 1080}, {290, 163}},
         141.6},
        // Wayland: a compositor's real size, and Qt's 100 dpi for one that gives none, counted in
        // device or device-independent pixels.
        {"Wayland laptop", {wayland, {2256, 1504}, {285, 190}, 2, {}, {}}, 201.1},
        {"Wayland headless, scale 2", {wayland, {2732, 1536}, {347, 195.1}, 2, {}, {}}, 192},
        {"Wayland headless", {wayland, {2732, 1536}, {693.9, 390.1}, 1, {}, {}}, 96},
        {"offscreen, scale 1.25", {"offscreen", {800, 800}, {203.2, 203.2}, 1.25, {}, {}}, 120},
        {"no size at all", {xcb, {1920, 1080}, {0, 0}, 1.5, {}, {}}, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(DevicePixelsPerMm(c.report) * 25.4, c.dpi, 0.1);
    }
}

}  // namespace
