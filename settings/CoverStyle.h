// The process-wide appearance settings that every cover is drawn with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Gdi.h"

namespace velorine {

// The cover's own words before the director and above the cast, as the film reader puts them.
inline constexpr const char* kDefaultPrefixeRealisateur = "Film de ";
inline constexpr const char* kDefaultPrefixeActeurs = "Avec...";

struct CoverStyleRecord {
    COLORREF CouleurFondVelorine = 0x00000000;
    COLORREF CouleurTourVelorine = 0x00000000;
    COLORREF CouleurFondPetiteAffiche = 0x00000000;
    COLORREF CouleurTourPetiteAffiche = 0x00FFFFFF;
    COLORREF CouleurTitreTranche = 0x00FFFFFF;
    COLORREF CouleurTitre = 0x00FFFFFF;
    COLORREF CouleurRealisateur = 0x00FFFFFF;
    COLORREF CouleurActeurs = 0x00FFFFFF;
    COLORREF CouleurResume = 0x0000FFFF;
    COLORREF CouleurAnnee = 0x00FFFFFF;
    COLORREF CouleurPays = 0x00FFFFFF;
    COLORREF CouleurType = 0x00FFFFFF;
    COLORREF CouleurDuree = 0x00FFFFFF;
    std::int32_t NbXMosaique = 10;
    std::int32_t NbYMosaique = 10;
    std::int32_t IsFondImage = 0;
    std::int32_t ProblemeTitre = 0;
    // What the cover prints before the director's name and on a line above the cast, in UTF-8
    // (section "Jaquette" of the profile): an English speaker's "Directed by " and "Starring".
    std::string PrefixeRealisateur = kDefaultPrefixeRealisateur;
    std::string PrefixeActeurs = kDefaultPrefixeActeurs;

    bool operator==(const CoverStyleRecord&) const = default;
};

// The one instance, filled by LoadCoverStyle before any window exists.
extern CoverStyleRecord CoverStyle;
// Set when a committed change happened during this run; at exit the program then offers to save.
extern std::int32_t IsOptionsModifiees;

}  // namespace velorine
