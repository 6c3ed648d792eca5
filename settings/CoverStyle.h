// The process-wide appearance settings that every cover is drawn with.
#pragma once

#include <cstdint>

#include "platform/Gdi.h"

namespace velorine {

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
    // Beyond the nineteen keys: a text too long for its box is drawn smaller, down to 70 % of
    // its size, and then as its whole lines only (profile key ReduireTextes).
    std::int32_t ReduireTextes = 0;

    bool operator==(const CoverStyleRecord&) const = default;
};

// The one instance, filled by LoadCoverStyle before any window exists.
extern CoverStyleRecord CoverStyle;
// Set when a committed change happened during this run; at exit the program then offers to save.
extern std::int32_t IsOptionsModifiees;

}  // namespace velorine
