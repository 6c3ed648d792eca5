// Persistence of the appearance settings in section "Settings" of the profile file, and of the
// cover's words in section "Jaquette".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FailureReason.h"
#include "settings/CoverStyle.h"

namespace velorine {

class ProfileFile;

// Where the background picture comes from: "ImageFondPath" and "ImageFondType" (-1: from the
// path's extension).
struct BackgroundSetting {
    std::string path;
    int type = -1;
    bool operator==(const BackgroundSetting&) const = default;
};

// Pure reads and writes of the values. Absent keys give the defaults; values are taken
// unchanged, without range check.
CoverStyleRecord ReadCoverStyle(const ProfileFile& profile);
BackgroundSetting ReadBackgroundSetting(const ProfileFile& profile);
// Sets every key, in their fixed order (the picture's two keys before "ProblemeTitre"), then
// the cover's words where they differ from the defaults or the profile has them already.
void WriteCoverStyle(ProfileFile& profile, const CoverStyleRecord& style,
                     const BackgroundSetting& background);

// The process-wide copies: fill CoverStyle and BackgroundImage (the picture loaded from its path
// and type) from the profile; a missing or unreadable file gives the defaults.
void LoadCoverStyle(const ProfileFile& profile);
// Why a profile file gave no settings: the system's words ("No such file or directory", "Is a
// directory", "not a regular file", ...); missing says there was no file at all, which for the
// user's own profile is no news.
struct ProfileLoadProblem {
    bool missing = false;
    std::string reason;   // in English
    FailureReason cause;  // the same, for a rendering in another language
};
// Loads as above, and says why when the file could not be read.
std::optional<ProfileLoadProblem> LoadCoverStyle(const std::string& profilePath);

// Every key from CoverStyle and BackgroundImage.
void WriteCoverStyle(ProfileFile& profile);
// Every key into the profile file, its other sections and keys kept. False when the file could
// not be written (or was not read whole, and is kept as it is); reason then says why.
bool SaveCoverStyle(const std::string& profilePath, FailureReason* reason = nullptr);

}  // namespace velorine
