/*
 * Holds the zoom mode and percentage that the cover views follow, and keeps them in the profile.
 * Changes pass through Set, which emits changed() only on a real difference; the views then lay
 * out again, and hand their shown percentage back for the next step.
 */
#include "app/document/ViewZoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/AsciiCase.h"
#include "platform/ProfileFile.h"

namespace velorine {

namespace {

constexpr const char* kSection = "Affichage";
constexpr const char* kKey = "Zoom";
constexpr const char* kPhysical = "reelle";
constexpr const char* kFit = "ajuster";

// A shown percentage within a hundredth of a step counts as that step.
constexpr double kSlack = 0.01;

}  // namespace

void ViewZoom::Set(ViewMode mode, int percent) {
    if (mode == mode_ && percent == percent_) return;
    mode_ = mode;
    percent_ = percent;
    emit changed();
}

// The percentage outlives a change of mode, though Write stores it only in Zoom mode.
void ViewZoom::SetPhysicalSize() { Set(ViewMode::PhysicalSize, percent_); }
void ViewZoom::SetFit() { Set(ViewMode::Fit, percent_); }
void ViewZoom::SetZoom(int percent) {
    Set(ViewMode::Zoom, std::clamp(percent, kMinPercent, kMaxPercent));
}

// Starts from what is seen, even when fitted. Were kStep 25, both 110 and 99.9 would give 125.
void ViewZoom::ZoomIn(double shown) {
    SetZoom(int(std::floor(shown / kStep + kSlack)) * kStep + kStep);
}

// Were kStep 25, 110 would give 100, and 100.1 would give 75.
void ViewZoom::ZoomOut(double shown) {
    SetZoom(int(std::ceil(shown / kStep - kSlack)) * kStep - kStep);
}

void ViewZoom::Read(const ProfileFile& profile) {
    const auto value = profile.Find(kSection, kKey);
    if (!value) return;
    if (AsciiEqualsNoCase(*value, kFit)) {
        SetFit();
        return;
    }
    if (AsciiEqualsNoCase(*value, kPhysical)) {
        SetPhysicalSize();
        return;
    }
    std::size_t end = 0;
    int percent = 0;
    try {
        percent = std::stoi(*value, &end);
    } catch (const std::exception&) {
        return;
    }
    // "150%" stops stoi early and is refused; unusable values leave the zoom unchanged.
    if (end == value->size() && percent >= kMinPercent && percent <= kMaxPercent &&
        percent % kStep == 0)
        SetZoom(percent);
}

void ViewZoom::Write(ProfileFile& profile) const {
    // A profile that never had a zoom keeps the default without a word of it.
    if (mode_ == ViewMode::PhysicalSize && !profile.Find(kSection, kKey)) return;
    switch (mode_) {
        case ViewMode::PhysicalSize:
            // Replaces an older entry, which the next Read would otherwise bring back.
            profile.SetString(kSection, kKey, kPhysical);
            break;
        case ViewMode::Fit:
            profile.SetString(kSection, kKey, kFit);
            break;
        case ViewMode::Zoom:
            profile.SetInt(kSection, kKey, percent_);
            break;
    }
}

}  // namespace velorine
