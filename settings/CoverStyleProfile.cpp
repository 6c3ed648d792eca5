#include "settings/CoverStyleProfile.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Gdi.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kWordsSection = "Jaquette";

// The keys read and written before the background picture's, in their order; "ProblemeTitre"
// comes after it.
struct ColourKey {
    const char* name;
    COLORREF CoverStyleRecord::*field;
};
constexpr std::array<ColourKey, 13> kColourKeys{{
    {"CouleurFondVelorine", &CoverStyleRecord::CouleurFondVelorine},
    {"CouleurTourVelorine", &CoverStyleRecord::CouleurTourVelorine},
    {"CouleurFondPetiteAffiche", &CoverStyleRecord::CouleurFondPetiteAffiche},
    {"CouleurTourPetiteAffiche", &CoverStyleRecord::CouleurTourPetiteAffiche},
    {"CouleurTitreTranche", &CoverStyleRecord::CouleurTitreTranche},
    {"CouleurTitre", &CoverStyleRecord::CouleurTitre},
    {"CouleurRealisateur", &CoverStyleRecord::CouleurRealisateur},
    {"CouleurActeurs", &CoverStyleRecord::CouleurActeurs},
    {"CouleurResume", &CoverStyleRecord::CouleurResume},
    {"CouleurAnnee", &CoverStyleRecord::CouleurAnnee},
    {"CouleurPays", &CoverStyleRecord::CouleurPays},
    {"CouleurType", &CoverStyleRecord::CouleurType},
    {"CouleurDuree", &CoverStyleRecord::CouleurDuree},
}};
struct IntKey {
    const char* name;
    std::int32_t CoverStyleRecord::*field;
};
constexpr std::array<IntKey, 3> kIntKeys{{
    {"NbXMosaique", &CoverStyleRecord::NbXMosaique},
    {"NbYMosaique", &CoverStyleRecord::NbYMosaique},
    {"IsFondImage", &CoverStyleRecord::IsFondImage},
}};

}  // namespace

CoverStyleRecord ReadCoverStyle(const ProfileFile& profile) {
    const CoverStyleRecord defaults;
    CoverStyleRecord style;
    for (const ColourKey& key : kColourKeys)
        style.*key.field = COLORREF(profile.GetInt(kSection, key.name, int(defaults.*key.field)));
    for (const IntKey& key : kIntKeys)
        style.*key.field = profile.GetInt(kSection, key.name, defaults.*key.field);
    style.ProblemeTitre = profile.GetInt(kSection, "ProblemeTitre", defaults.ProblemeTitre);
    style.PrefixeRealisateur =
        profile.GetString(kWordsSection, "PrefixeRealisateur", defaults.PrefixeRealisateur);
    style.PrefixeActeurs =
        profile.GetString(kWordsSection, "PrefixeActeurs", defaults.PrefixeActeurs);
    return style;
}

BackgroundSetting ReadBackgroundSetting(const ProfileFile& profile) {
    return {profile.GetString(kSection, "ImageFondPath", ""),
            profile.GetInt(kSection, "ImageFondType", -1)};
}

void WriteCoverStyle(ProfileFile& profile, const CoverStyleRecord& style,
                     const BackgroundSetting& background) {
    for (const ColourKey& key : kColourKeys)
        profile.SetInt(kSection, key.name, int(style.*key.field));
    for (const IntKey& key : kIntKeys) profile.SetInt(kSection, key.name, style.*key.field);
    profile.SetString(kSection, "ImageFondPath", background.path);
    profile.SetInt(kSection, "ImageFondType", background.type);
    profile.SetInt(kSection, "ProblemeTitre", style.ProblemeTitre);
    // The cover's words only once they were changed: a profile that never had them stays as it
    // was.
    const CoverStyleRecord defaults;
    const auto words = [&profile](const char* key, const std::string& value,
                                  const std::string& def) {
        if (value != def || profile.Find(kWordsSection, key))
            profile.SetString(kWordsSection, key, value);
    };
    words("PrefixeRealisateur", style.PrefixeRealisateur, defaults.PrefixeRealisateur);
    words("PrefixeActeurs", style.PrefixeActeurs, defaults.PrefixeActeurs);
}

void LoadCoverStyle(const ProfileFile& profile) {
    CoverStyle = ReadCoverStyle(profile);
    // Loaded also when the path is empty: the picture is then dropped.
    const BackgroundSetting background = ReadBackgroundSetting(profile);
    BackgroundImage.Load(background.path, background.type);
}

std::optional<ProfileLoadProblem> LoadCoverStyle(const std::string& profilePath) {
    const ProfileFile profile = ProfileFile::Load(profilePath);
    LoadCoverStyle(profile);
    if (profile.Missing())
        return ProfileLoadProblem{true, SystemReason(ENOENT), SystemFailure(ENOENT)};
    if (profile.LoadError() == 0) return std::nullopt;
    const FailureReason cause = profile.LoadFailure();
    return ProfileLoadProblem{false, EnglishText(cause), cause};
}

void WriteCoverStyle(ProfileFile& profile) {
    WriteCoverStyle(profile, CoverStyle,
                    {BackgroundImage.GetFileName(), BackgroundImage.GetType()});
}

bool SaveCoverStyle(const std::string& profilePath, FailureReason* reason) {
    ProfileFile profile = ProfileFile::Load(profilePath);
    WriteCoverStyle(profile);
    if (profile.Save()) return true;
    if (reason) *reason = FileFailure(errno, SizeLimit::kProfile);
    return false;
}

}  // namespace velorine
