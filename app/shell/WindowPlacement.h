// Where the main window opens: as the last run left it (its geometry, kept in the profile), else
// maximised by the window manager. Either way within the screen's available area, so that the
// title bar can always be seen and grabbed.
#pragma once

#include <QByteArray>

class QWidget;

namespace velorine {

class ProfileFile;

// The geometry the last run saved (Qt's own form of a window's geometry), empty when none.
QByteArray ReadWindowPlacement(const ProfileFile& profile);
void WriteWindowPlacement(ProfileFile& profile, const QByteArray& geometry);

// Shows window where geometry (QWidget::saveGeometry's) puts it, brought within the screen, or
// maximised when geometry is empty or is no saved geometry.
void ShowAtPlacement(QWidget& window, const QByteArray& geometry);

}  // namespace velorine
