// The user's guide: one HTML page a language (docs/guide/CODE.html), the screenshots of docs/
// beside them, installed with the program under its data folder's help/ and copied into the
// build tree's (build/help).
#pragma once

#include <QString>
#include <QStringList>

namespace velorine {

// The guide's page in language, in the first of folders that holds one; the English page for a
// language the guide is not written in. Empty when no folder holds the guide.
QString UserGuidePage(const QString& language, const QStringList& folders);

// The folders the program looks in: help/ of each of ProgramDataFolders().
QStringList UserGuideFolders();

}  // namespace velorine
