// The two colour presets, "noir" and "blanc". Each sets the colours and switches the background
// to a solid colour; the tile counts, the spine-title correction and the background picture stay
// as they are.
#pragma once

#include <optional>
#include <string_view>

#include "settings/CoverStyle.h"

namespace velorine {

enum class ColourPreset { Noir, Blanc };

// The style with the preset applied (pure).
CoverStyleRecord WithPreset(CoverStyleRecord style, ColourPreset preset);
// "noir" or "blanc" (ASCII case ignored); nothing for any other name.
std::optional<ColourPreset> ColourPresetNamed(std::string_view name);

}  // namespace velorine
