// The renderer's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/CoverPage.h"
#include "settings/ColourPresets.h"

namespace velorine {

struct RenderOptions {
    std::vector<std::string> films;
    std::string output;
    PageSize page;
    int dpi = 300;
    std::optional<std::string> profile;
    std::optional<ColourPreset> preset;
    bool help = false;
    bool version = false;
    int fit = 0;  // --fit N: a PNG scaled to fit N x N pixels
    bool progress = true;
    int jobs = 0;  // threads; 0: as many as the films are worth, up to one per core
};

// Returns an error message in the user's words, or nothing when the line is sound.
std::optional<std::string> ParseRenderOptions(const std::vector<std::string>& args,
                                              RenderOptions& options);
std::optional<PageSize> ParsePageSize(const std::string& text);

extern const char* const kRenderUsage;

}  // namespace velorine
