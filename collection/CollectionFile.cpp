#include "collection/CollectionFile.h"

#include <QDir>
#include <QFileInfo>

namespace velorine {

CollectionFile CollectionFile::At(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    CollectionFile file;
    file.name = path;
    file.folder = QDir::cleanPath(info.absolutePath()).toStdString();
    file.baseName = info.completeBaseName().toStdString();
    return file;
}

std::string CollectionFile::EntrySource(std::string_view where, std::size_t number,
                                        std::string_view title) const {
    std::string source = name;
    source += ": ";
    source += where;
    source += ' ';
    source += std::to_string(number);
    source += " \xC2\xAB ";
    source += title;
    source += " \xC2\xBB";
    return source;
}

void CollectionFile::Name(CollectionEntry& entry, bool line, std::size_t number) const {
    entry.source = EntrySource(line ? "line" : "entry", number, entry.title);
    entry.place = {line, number, entry.title};
}

}  // namespace velorine
