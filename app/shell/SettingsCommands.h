// The commands of the "&Couleurs" menu and the question at exit: what the person does with the
// appearance settings. Each committed change repaints every view (refreshAllViews) and marks the
// settings for saving (IsOptionsModifiees).
#pragma once

#include <functional>
#include <string>

#include "settings/ColourPresets.h"

class QWidget;

namespace velorine {

class UserInteraction;

// "&Noir" and "&Blanc": the preset applied to CoverStyle.
void OnColourPreset(ColourPreset preset, const std::function<void()>& refreshAllViews);

// "&Options": runs the Options dialog over parent through user and, on OK, commits a change into
// CoverStyle and BackgroundImage. Nothing happens when nothing differs.
void OnOptions(UserInteraction& user, QWidget* parent,
               const std::function<void()>& refreshAllViews);

// At exit: when the settings changed during the run, asks whether to save them and, on Oui,
// writes every key into the profile file (a profile that cannot be written is reported); Non
// writes nothing. False on Annuler: the program goes on.
bool OfferToSaveSettings(UserInteraction& user, const std::string& profilePath);

}  // namespace velorine
