// The page that measures a printer: the cover's outline and fold marks where a cover would be
// printed, a cross at the page centre, and rulers along both axes through the centre, a tick
// every millimetre (and every half millimetre within kFineRulerMm) and a label every
// centimetre, counted from the centre: positive to the right and upward. Read where the paper's
// own middle folds cross them, the rulers give the shift that makes a printed cover land where
// it should, in the correction's own terms (render/PageCorrection.h); the page's words, which
// its caller gives in the interface's language, say how.
#pragma once

#include <string>

class QPainter;

namespace velorine {

class DrawingSurface;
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

// What the page says, in UTF-8: its title, and how to read it (paragraphs a line each), the
// printer's name and the scale's marks (CalibrationScaleMarkMm) in it.
struct CalibrationWords {
    std::string title;
    std::string text;
};

// The scale is measured between the marks this far on either side of the centre of the
// horizontal ruler (millimetres), on a page horzMm wide.
int CalibrationScaleMarkMm(int horzMm);
int CalibrationScaleMarkMm(const PageSetup& setup);

void DrawCalibrationPage(DrawingSurface& dc, const CalibrationWords& words);
// On painter at setup's page and resolution, as printed: never corrected, since it measures the
// printer as it is.
void DrawCalibrationPage(QPainter& painter, const PageSetup& setup, const CalibrationWords& words);

}  // namespace velorine
