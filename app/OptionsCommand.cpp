#include "app/OptionsCommand.h"

#include <utility>

#include "app/OptionsDialog.h"
#include "platform/Gdi.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/RefreshAllViews.h"

namespace velorine {

namespace {

OptionsDialogRunner& Runner() {
    static OptionsDialogRunner runner;
    return runner;
}

bool NothingDiffers(const COptionsDialog& dialog) {
    const OptionsStyleRecord& s = dialog.m_style;
    return dialog.m_bModified == 0 && s.IsFondImage == CoverStyle.IsFondImage &&
           s.NbXMosaique == CoverStyle.NbXMosaique && s.NbYMosaique == CoverStyle.NbYMosaique &&
           s.ProblemeTitre == CoverStyle.ProblemeTitre;
}

}  // namespace

OptionsDialogRunner SetOptionsDialogRunner(OptionsDialogRunner runner) {
    return std::exchange(Runner(), std::move(runner));
}

void OnOptions(QWidget* parent) {
    COptionsDialog dialog(parent);
    const int result = Runner() ? Runner()(dialog) : dialog.DoModal();
    if (result != IDOK || NothingDiffers(dialog)) return;
    CopyOptionsStyle(dialog.m_style, CoverStyle);
    if (dialog.m_image.IsValid()) {
        // A fresh implementation, so that a file gone since it was chosen leaves no picture
        // rather than the previous one under the new name.
        BackgroundImage.CreateImpl(std::string(), IMAGE_UNKNOWN);
        BackgroundImage.Load(dialog.m_image.GetFileName(), dialog.m_image.GetType());
    }
    RefreshAllViews();
    IsOptionsModifiees = 1;
}

}  // namespace velorine
