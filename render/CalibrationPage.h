// The page that measures a printer: the cover's outline and fold marks where a cover would be
// printed, a cross at the page centre, and rulers along both axes through the centre, a tick
// every millimetre (and every half millimetre within kFineRulerMm) and a label every
// centimetre, counted from the centre: positive to the right and upward. Read where the paper's
// own middle folds cross them, the rulers give the shift that makes a printed cover land where
// it should, in the correction's own terms (render/PageCorrection.h); the page text says how.
#pragma once

#include <string_view>

class QPainter;

namespace velorine {

class DrawingSurface;
struct CoverLayout;
struct PageSetup;

// Tick half-lengths across the ruler, in logical units (they reach as far on both sides).
inline constexpr int kHalfMillimetreTick = 50;
inline constexpr int kMillimetreTick = 100;
inline constexpr int kFiveMillimetreTick = 150;
inline constexpr int kCentimetreTick = 250;
inline constexpr int kCalibrationPen = 15;  // 0.15 mm
inline constexpr int kCentreCrossArm = 500;
inline constexpr int kFineRulerMm = 20;
// The rulers stop this far inside the drawing area's edges (millimetres).
inline constexpr int kRulerInsetMm = 3;

// printer: the printer's name, shown on the page (UTF-8). The outline and folds are those of
// layout's pieces.
void DrawCalibrationPage(DrawingSurface& dc, const CoverLayout& layout, std::string_view printer);
// On painter at setup's page and resolution, with its layout, as printed: never corrected, since
// it measures the printer as it is.
void DrawCalibrationPage(QPainter& painter, const PageSetup& setup, std::string_view printer);

}  // namespace velorine
