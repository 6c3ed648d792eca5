#include "settings/ColourPresets.h"

#include "platform/AsciiCase.h"
#include "platform/Gdi.h"

namespace velorine {

namespace {

constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kBlue = 0x00FF0000;

void SetColours(CoverStyleRecord& s, COLORREF fond, COLORREF tourPetiteAffiche, COLORREF texte,
                COLORREF resume) {
    s.CouleurFondVelorine = fond;
    s.CouleurTourVelorine = kBlack;
    s.CouleurFondPetiteAffiche = fond;
    s.CouleurTourPetiteAffiche = tourPetiteAffiche;
    s.CouleurTitreTranche = texte;
    s.CouleurTitre = texte;
    s.CouleurRealisateur = texte;
    s.CouleurActeurs = texte;
    s.CouleurResume = resume;
    s.CouleurAnnee = texte;
    s.CouleurPays = texte;
    s.CouleurType = texte;
    s.CouleurDuree = texte;
    s.IsFondImage = 0;
}

}  // namespace

CoverStyleRecord WithPreset(CoverStyleRecord style, ColourPreset preset) {
    if (preset == ColourPreset::Noir)
        SetColours(style, kBlack, kWhite, kWhite, kYellow);
    else
        SetColours(style, kWhite, kBlack, kBlack, kBlue);
    return style;
}

std::optional<ColourPreset> ColourPresetNamed(std::string_view name) {
    if (AsciiEqualsNoCase(name, "noir")) return ColourPreset::Noir;
    if (AsciiEqualsNoCase(name, "blanc")) return ColourPreset::Blanc;
    return std::nullopt;
}

}  // namespace velorine
