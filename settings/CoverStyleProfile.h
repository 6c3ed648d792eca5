// Persistence of the appearance settings in section "Settings" of the profile file.
#pragma once

#include <cstdint>
#include <string>

class ProfileFile;

// Fill CoverStyle and BackgroundImage (the picture loaded from its path and type) from the profile;
// absent keys give the defaults, a missing or unreadable file gives all of them. Values are taken
// unchanged, without range check.
void LoadCoverStyle(const ProfileFile& profile);
void LoadCoverStyle(const std::string& profilePath);
void LoadCoverStyle();  // DefaultProfilePath()

// Set every key from CoverStyle and BackgroundImage, in their fixed order.
void WriteCoverStyle(ProfileFile& profile);

// At exit: when IsOptionsModifiees is set, ask whether to save and, on Yes, write every key.
// A failed write is not reported.
void SaveCoverStyle(const std::string& profilePath);
void SaveCoverStyle();  // DefaultProfilePath()
