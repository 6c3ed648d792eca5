/*
 * Carries out the commands that change the appearance settings, and asks at exit whether to save
 * them. Each command writes the global settings first and then commits, which repaints the views
 * and raises a global flag. The question at exit reads that flag and is not put while it is 0.
 */
#include "app/shell/SettingsCommands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>

#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

namespace {

// The words of the settings' commands, in the context "SettingsCommands".
struct SettingsCommands {
    Q_DECLARE_TR_FUNCTIONS(SettingsCommands)
};

// Compares with the live CoverStyle instead of noting edits, so a field changed and then put back
// counts as no change, unless m_bModified is set.
bool NothingDiffers(const COptionsDialog& dialog) {
    const OptionsStyleRecord& s = dialog.m_style;
    return dialog.m_bModified == 0 && s.IsFondImage == CoverStyle.IsFondImage &&
           s.NbXMosaique == CoverStyle.NbXMosaique && s.NbYMosaique == CoverStyle.NbYMosaique &&
           s.ProblemeTitre == CoverStyle.ProblemeTitre &&
           s.PrefixeRealisateur == CoverStyle.PrefixeRealisateur &&
           s.PrefixeActeurs == CoverStyle.PrefixeActeurs;
}

// The new settings must be in place before this call, since the repaint starts here.
void Committed(const std::function<void()>& refreshAllViews) {
    refreshAllViews();
    IsOptionsModifiees = 1;
}

}  // namespace

void OnColourPreset(ColourPreset preset, const std::function<void()>& refreshAllViews) {
    CoverStyle = WithPreset(CoverStyle, preset);
    Committed(refreshAllViews);
}

void OnOptions(UserInteraction& user, QWidget* parent,
               const std::function<void()>& refreshAllViews) {
    COptionsDialog dialog(user, parent);
    if (user.RunModal(dialog) != QDialog::Accepted || NothingDiffers(dialog)) return;
    CopyOptionsStyle(dialog.m_style, CoverStyle);
    // Without a valid picture from the dialog, BackgroundImage stays as it is.
    if (dialog.m_image.IsValid()) {
        // A fresh implementation, so that a file gone since it was chosen leaves no picture
        // rather than the previous one under the new name.
        BackgroundImage.CreateImpl(std::string(), IMAGE_UNKNOWN);
        BackgroundImage.Load(dialog.m_image.GetFileName(), dialog.m_image.GetType());
    }
    Committed(refreshAllViews);
}

bool OfferToSaveSettings(UserInteraction& user, const std::string& profilePath) {
    if (IsOptionsModifiees == 0) return true;
    const int answer = AskYesNoCancel(user, SettingsCommands::tr("Vous avez modifié les options des velorine. "
                                                              "Voulez-vous les sauver ?"));
    if (answer == IDCANCEL) return false;
    if (answer == IDNO) return true;
    FailureReason reason;
    // A failed write is told but still gives true, so that a profile that cannot be written does
    // not hold the program open.
    if (!SaveCoverStyle(profilePath, &reason))
        Tell(user, SettingsCommands::tr("Impossible d'enregistrer les options dans %1.\n%2")
                       .arg(QFile::decodeName(QByteArray::fromStdString(profilePath)),
                            ReasonText(reason)));
    return true;
}

}  // namespace velorine
