// Persistence of the appearance settings in section "Settings" of the profile file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ProfileFile;

// Fill CoverStyle and BackgroundImage (the picture loaded from its path and type) from the profile;
// absent keys give the defaults, a missing or unreadable file gives all of them. Values are taken
// unchanged, without range check.
void LoadCoverStyle(const ProfileFile& profile);
// Why a profile file gave no settings: the system's words ("No such file or directory", "Is a
// directory", "not a regular file", ...); missing says there was no file at all, which for the
// user's own profile is no news.
struct ProfileLoadProblem {
    bool missing = false;
    std::string reason;
};
// Loads as above, and says why when the file could not be read.
std::optional<ProfileLoadProblem> LoadCoverStyle(const std::string& profilePath);
void LoadCoverStyle();  // DefaultProfilePath()

// Set every key from CoverStyle and BackgroundImage, in their fixed order.
void WriteCoverStyle(ProfileFile& profile);

// At exit: when IsOptionsModifiees is set, ask whether to save and, on Yes, write every key.
// A failed write is not reported.
void SaveCoverStyle(const std::string& profilePath);
void SaveCoverStyle();  // DefaultProfilePath()
