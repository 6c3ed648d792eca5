#include "app/resources/ProgramData.h"

#include <QCoreApplication>
#include <QDir>

namespace velorine {

QStringList ProgramDataFolders() {
    if (!QCoreApplication::instance()) return {};
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(VELORINE_DATA_FROM_BIN)))};
}

QStringList DataSubfolders(const QStringList& folders, const QString& name) {
    QStringList found;
    for (const QString& folder : folders) found << QDir(folder).filePath(name);
    return found;
}

}  // namespace velorine
