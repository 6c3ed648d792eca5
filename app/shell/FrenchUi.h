// French for Qt's own dialogs and buttons (file chooser, print dialogs, message-box buttons,
// colour chooser): Qt's French translation and a French default locale.
#pragma once
class QCoreApplication;

namespace velorine {

// Loads "qtbase_fr" from Qt's translations folder and installs it, once per process, with the
// program's own words before it (a message box's "Afficher les détails..."); returns whether
// Qt's translation was found. Call before any dialog is made.
bool InstallFrenchUi(QCoreApplication& app);

}  // namespace velorine
