// The renderer's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cover/CoverCases.h"
#include "render/CoverPage.h"
#include "settings/ColourPresets.h"

namespace velorine {

struct RenderOptions {
    std::vector<std::string> films;
    std::string output;
    PageSize page;
    CaseChoice cover;  // --case, --case-size
    bool listCases = false;
    bool fitTexts = false;   // --fit-texts
    int bleed = 0;           // --bleed, 0.01 mm
    bool cropMarks = false;  // --crop-marks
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
// The cases, one a line, for --list-cases: name, size, spine, what it is.
std::string CaseList();

extern const char* const kRenderUsage;

}  // namespace velorine
