// Where the program's installed data is found: its translations and its user's guide. The
// build tree holds them beside the program (build/translations, build/help); an installed
// program finds them under the data folder of its prefix (/usr/share/velorine).
#pragma once

#include <QStringList>

namespace velorine {

// The folders to look in, first found first: beside the executable, then the installed one.
// Empty before the QCoreApplication exists.
QStringList ProgramDataFolders();

// Each folder with name appended ("translations", "help").
QStringList DataSubfolders(const QStringList& folders, const QString& name);

}  // namespace velorine
