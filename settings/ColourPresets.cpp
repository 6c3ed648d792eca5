#include "settings/ColourPresets.h"

#include "platform/Gdi.h"
#include "settings/CoverStyle.h"
#include "settings/RefreshAllViews.h"

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kBlue = 0x00FF0000;

void ApplyPreset(COLORREF fond, COLORREF tourPetiteAffiche, COLORREF texte, COLORREF resume) {
    CoverStyle.CouleurFondVelorine = fond;
    CoverStyle.CouleurTourVelorine = kBlack;
    CoverStyle.CouleurFondPetiteAffiche = fond;
    CoverStyle.CouleurTourPetiteAffiche = tourPetiteAffiche;
    CoverStyle.CouleurTitreTranche = texte;
    CoverStyle.CouleurTitre = texte;
    CoverStyle.CouleurRealisateur = texte;
    CoverStyle.CouleurActeurs = texte;
    CoverStyle.CouleurResume = resume;
    CoverStyle.CouleurAnnee = texte;
    CoverStyle.CouleurPays = texte;
    CoverStyle.CouleurType = texte;
    CoverStyle.CouleurDuree = texte;
    CoverStyle.IsFondImage = 0;
    RefreshAllViews();
    IsOptionsModifiees = 1;
}

}  // namespace

void OnNoir() { ApplyPreset(kBlack, kWhite, kWhite, kYellow); }

void OnBlanc() { ApplyPreset(kWhite, kBlack, kBlack, kBlue); }
