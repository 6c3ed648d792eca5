#include "settings/CoverStyleProfile.h"

#include <array>
#include <cerrno>

#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace {

constexpr const char* kSection = "Settings";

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

void LoadCoverStyle(const ProfileFile& profile) {
    const CoverStyleRecord defaults;
    for (const ColourKey& key : kColourKeys)
        CoverStyle.*key.field =
            COLORREF(profile.GetInt(kSection, key.name, int(defaults.*key.field)));
    for (const IntKey& key : kIntKeys)
        CoverStyle.*key.field = profile.GetInt(kSection, key.name, defaults.*key.field);
    // Loaded also when the path is empty: the picture is then dropped. Type -1 takes the type
    // from the path's extension.
    const std::string backgroundPath = profile.GetString(kSection, "ImageFondPath", "");
    BackgroundImage.Load(backgroundPath, profile.GetInt(kSection, "ImageFondType", -1));
    CoverStyle.ProblemeTitre = profile.GetInt(kSection, "ProblemeTitre", defaults.ProblemeTitre);
}

std::optional<ProfileLoadProblem> LoadCoverStyle(const std::string& profilePath) {
    const ProfileFile profile = ProfileFile::Load(profilePath);
    LoadCoverStyle(profile);
    if (profile.Missing()) return ProfileLoadProblem{true, FileErrorText(ENOENT)};
    if (profile.LoadError() == 0) return std::nullopt;
    std::string reason = FileErrorText(profile.LoadError());
    if (profile.LoadError() == EFBIG) reason += " (a profile has at most 1 MiB)";
    return ProfileLoadProblem{false, reason};
}

void LoadCoverStyle() { LoadCoverStyle(DefaultProfilePath()); }

void WriteCoverStyle(ProfileFile& profile) {
    for (const ColourKey& key : kColourKeys)
        profile.SetInt(kSection, key.name, int(CoverStyle.*key.field));
    for (const IntKey& key : kIntKeys) profile.SetInt(kSection, key.name, CoverStyle.*key.field);
    profile.SetString(kSection, "ImageFondPath", BackgroundImage.GetFileName());
    profile.SetInt(kSection, "ImageFondType", BackgroundImage.GetType());
    profile.SetInt(kSection, "ProblemeTitre", CoverStyle.ProblemeTitre);
}

void SaveCoverStyle(const std::string& profilePath) {
    if (IsOptionsModifiees == 0) return;
    if (AfxMessageBox("Vous avez modifié les options des velorine. Voulez-vous les sauver ?",
                      MB_YESNO) != IDYES)
        return;
    ProfileFile profile = ProfileFile::Load(profilePath);
    WriteCoverStyle(profile);
    profile.Save();
}

void SaveCoverStyle() { SaveCoverStyle(DefaultProfilePath()); }
