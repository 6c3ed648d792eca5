#include "render/PageCorrection.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace velorine {

namespace {

// A decimal number, blanks around it and a leading '+' allowed ("+1.5", " -2").
std::optional<double> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool ShiftAllowed(double mm) { return std::fabs(mm) <= kMaxShiftMm; }
bool ScaleAllowed(double percent) {
    return percent >= kMinScalePercent && percent <= kMaxScalePercent;
}

std::string Text(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

QTransform CorrectionTransform(const PageCorrection& correction, double dpi, QPointF centre) {
    const double unitsToPixels = dpi / 2540;
    const double dx = std::round(correction.dxMm * 100) * unitsToPixels;
    // The cover's y grows upward, the device's downward.
    const double dy = -std::round(correction.dyMm * 100) * unitsToPixels;
    const double scale = correction.scalePercent / 100;
    QTransform t;
    t.translate(centre.x() + dx, centre.y() + dy);
    t.scale(scale, scale);
    t.translate(-centre.x(), -centre.y());
    return t;
}

std::optional<PageCorrection> ParseShift(std::string_view text) {
    const auto parts = Split(text);
    if (parts.size() != 2) return std::nullopt;
    const auto dx = Number(parts[0]), dy = Number(parts[1]);
    if (!dx || !dy || !ShiftAllowed(*dx) || !ShiftAllowed(*dy)) return std::nullopt;
    PageCorrection c;
    c.dxMm = *dx;
    c.dyMm = *dy;
    return c;
}

std::optional<double> ParseScale(std::string_view text) {
    const auto percent = Number(text);
    if (!percent || !ScaleAllowed(*percent)) return std::nullopt;
    return percent;
}

std::string CorrectionText(const PageCorrection& c) {
    return Text(c.dxMm) + "," + Text(c.dyMm) + "," + Text(c.scalePercent);
}

std::optional<PageCorrection> ParseCorrection(std::string_view text) {
    const auto comma = text.rfind(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto c = ParseShift(text.substr(0, comma));
    const auto scale = ParseScale(text.substr(comma + 1));
    if (!c || !scale) return std::nullopt;
    c->scalePercent = *scale;
    return c;
}

}  // namespace velorine
