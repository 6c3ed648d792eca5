// The "&Options" command: runs the Options dialog and commits what it changed.
#pragma once

#include <functional>

class QWidget;

namespace velorine {

class COptionsDialog;

// Runs the dialog modally and, on OK, commits a change into CoverStyle and BackgroundImage,
// repaints every view and marks the settings for saving. Nothing happens when nothing differs.
void OnOptions(QWidget* parent);

// How OnOptions runs its dialog: by default DoModal(). Tests install a runner that acts on the
// open dialog and returns IDOK or IDCANCEL as the modal loop would; an empty one restores the
// default. Returns the previous runner.
using OptionsDialogRunner = std::function<int(COptionsDialog&)>;
OptionsDialogRunner SetOptionsDialogRunner(OptionsDialogRunner runner);

}  // namespace velorine
