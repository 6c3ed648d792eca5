// The cases a cover is made for: the video cassette (the default), the DVD keep case, the slim
// DVD case, the Blu-ray case, the CD jewel case, and a case of any size measured with a ruler.
// Each is a layout laid out for its own panels, not the video cassette's scaled.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cover/CoverLayout.h"

namespace velorine {

enum class CoverCase { VideoCassette, Dvd, SlimDvd, BluRay, Cd, Custom };

// A wrap-around sheet's size, in 0.01 mm: the whole width and height, and the spine's width.
struct CaseSize {
    int width = 0, height = 0, spine = 0;
    bool operator==(const CaseSize&) const = default;
};

struct CaseInfo {
    CoverCase id;
    const char* name;  // its name on the command line and in the profile
    CaseSize size;     // the whole; for the CD the page's two pieces side by side
};
// The cases with a size of their own, in menu order.
std::span<const CaseInfo> PresetCases();
const CaseInfo* FindCase(CoverCase id);
// By name, ASCII case ignored: "vhs", "dvd", "dvd-slim", "bluray", "cd" ("custom" is not one).
std::optional<CoverCase> CaseNamed(std::string_view name);

// The sizes a custom case may have: 50 to 400 x 50 to 300 mm, a spine of 0 to 60 mm, and the
// back and front panels at least 20 mm wide each.
inline constexpr CaseSize kSmallestCustomCase{5000, 5000, 0};
inline constexpr CaseSize kLargestCustomCase{40000, 30000, 6000};
inline constexpr int kNarrowestCustomPanel = 2000;
enum class CaseSizeProblem { None, Width, Height, Spine, Panels };
CaseSizeProblem CheckCaseSize(const CaseSize& size);

// "W,H,SPINE" in millimetres ("190,135,14", "190.4,135,14.5"): the width and height to the nearest
// millimetre, as the page the cover is drawn on is measured, the spine to the nearest 0.1 mm; the
// bounds are not checked. CaseSizeText writes it so ("190,135,14.5").
std::optional<CaseSize> ParseCaseSize(std::string_view text);
std::string CaseSizeText(const CaseSize& size);
// Units as millimetres to 0.1 mm, with a point: "197", "184.5".
std::string MillimetreText(int units);

// A case chosen: a preset, or the custom size.
struct CaseChoice {
    CoverCase id = CoverCase::VideoCassette;
    CaseSize custom{26000, 19700, 3200};  // kept for the custom case even while another is chosen
    bool operator==(const CaseChoice&) const = default;
};

// The choice's layout; a custom size beyond the bounds is brought within them, its width and
// height to whole millimetres.
CoverLayout CaseLayout(const CaseChoice& choice);
// A wrap-around sheet of any size within the bounds: back panel, spine, front panel.
CoverLayout WrapAroundLayout(const CaseSize& size);

// The largest front panel any case has, in 0.01 mm: what a poster may need to fill.
inline constexpr int kLargestFrontPanelSide = kLargestCustomCase.height;

}  // namespace velorine
