// Where a printer really puts a page against where it is asked: a shift and a scale measured on
// paper (the calibration page), applied to the whole page when it is drawn for paper or for a
// file, never on screen. The cover pass knows nothing of it: the painter is moved and scaled
// before the pass draws.
#pragma once

#include <QPointF>
#include <QTransform>
#include <optional>
#include <string>
#include <string_view>

namespace velorine {

struct PageCorrection {
    double dxMm = 0;            // to the right
    double dyMm = 0;            // upward, as the cover's own y
    double scalePercent = 100;  // about the page centre
    bool operator==(const PageCorrection&) const = default;
    bool IsNone() const { return *this == PageCorrection{}; }
};

// What a correction may be: a printer a few millimetres off, a driver that scales by a few per
// cent. Larger values are a mistake, not a printer.
inline constexpr double kMaxShiftMm = 20;
inline constexpr double kMinScalePercent = 95;
inline constexpr double kMaxScalePercent = 105;

// The painter's transform that applies the correction to a page drawn at dpi whose centre (the
// cover's) is at centre, in device pixels: scaled about the centre, then shifted. The shift is
// taken in whole logical units (0.01 mm) first, so that it is exact on any device grid.
QTransform CorrectionTransform(const PageCorrection& correction, double dpi, QPointF centre);

// "DX,DY" in millimetres, each within kMaxShiftMm ("1.5,-2"); nothing for any other text.
std::optional<PageCorrection> ParseShift(std::string_view text);
// A scale in per cent within the limits ("101.5"); nothing otherwise.
std::optional<double> ParseScale(std::string_view text);
// The correction as a profile keeps it, "DX,DY,P" in the C locale ("1.5,-2,100"), and back.
std::string CorrectionText(const PageCorrection& correction);
std::optional<PageCorrection> ParseCorrection(std::string_view text);

}  // namespace velorine
