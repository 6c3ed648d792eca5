/*
 * Finds the guide's HTML page for a language among the help folders, or returns an empty path.
 */
#include "app/help/UserGuide.h"

#include <QDir>
#include <QFileInfo>

#include "app/resources/ProgramData.h"

namespace velorine {

QString UserGuidePage(const QString& language, const QStringList& folders) {
    const QString base = language.section(u'_', 0, 0);
    // The language is the outer loop: for "fr_CA", a French page in the last folder wins over an
    // English one in the first.
    for (const QString& code : {language, base, QStringLiteral("en")})
        for (const QString& folder : folders) {
            const QString page = QDir(folder).filePath(QStringLiteral("guide/%1.html").arg(code));
            if (QFileInfo(page).isFile()) return page;
        }
    return {};
}

QStringList UserGuideFolders() {
    return DataSubfolders(ProgramDataFolders(), QStringLiteral("help"));
}

}  // namespace velorine
