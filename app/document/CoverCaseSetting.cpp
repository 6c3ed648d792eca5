/*
 * Keeps the chosen case and the cover layout computed from it in step. Choose, ChooseCustom and
 * Read each build a whole choice and hand it to Set, which replaces both members and then signals,
 * and stays silent when nothing differs.
 */
#include "app/document/CoverCaseSetting.h"

#include "platform/AsciiCase.h"
#include "platform/ProfileFile.h"

namespace velorine {

namespace {

constexpr const char* kSection = "Boitier";
constexpr const char* kName = "Nom";
constexpr const char* kCustomSize = "SurMesure";
constexpr const char* kCustomName = "custom";

}  // namespace

// choice_ is declared before layout_, so it already holds its defaults when the layout is computed
// from it.
CoverCaseSetting::CoverCaseSetting() : layout_(CaseLayout(choice_)) {}

void CoverCaseSetting::Set(const CaseChoice& choice) {
    if (choice == choice_) return;
    choice_ = choice;
    layout_ = CaseLayout(choice_);
    emit changed();
}

void CoverCaseSetting::Choose(CoverCase id) {
    CaseChoice choice = choice_;
    choice.id = id;
    Set(choice);
}

bool CoverCaseSetting::ChooseCustom(const CaseSize& size) {
    if (CheckCaseSize(size) != CaseSizeProblem::None) return false;
    Set({CoverCase::Custom, size});
    return true;
}

void CoverCaseSetting::Read(const ProfileFile& profile) {
    // Starting from the present choice keeps whatever the profile lacks or gives wrongly, and the
    // single Set at the end signals at most once.
    CaseChoice choice = choice_;
    if (const auto text = profile.Find(kSection, kCustomSize))
        if (const auto size = ParseCaseSize(*text);
            size && CheckCaseSize(*size) == CaseSizeProblem::None)
            choice.custom = *size;
    if (const auto name = profile.Find(kSection, kName)) {
        if (AsciiEqualsNoCase(*name, kCustomName))
            choice.id = CoverCase::Custom;
        else if (const auto id = CaseNamed(*name))
            choice.id = *id;
    }
    Set(choice);
}

void CoverCaseSetting::Write(ProfileFile& profile) const {
    const CaseChoice defaults;
    // A default choice is still written over a case the profile already names, or the old name
    // would come back at the next Read.
    if (choice_ == defaults && !profile.Find(kSection, kName)) return;
    const CaseInfo* preset = FindCase(choice_.id);
    profile.SetString(kSection, kName, preset ? preset->name : kCustomName);
    if (choice_.custom != defaults.custom || profile.Find(kSection, kCustomSize))
        profile.SetString(kSection, kCustomSize, CaseSizeText(choice_.custom));
}

}  // namespace velorine
