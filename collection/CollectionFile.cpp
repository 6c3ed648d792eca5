/*
 * Derives from a collection's path the folder and base name its readers need, builds the text that
 * names an entry in messages, and settles what a reader returns when memory ran out.
 */
#include "collection/CollectionFile.h"

#include <QDir>
#include <QFileInfo>

#include "collection/Collection.h"

namespace velorine {

CollectionFile CollectionFile::At(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    CollectionFile file;
    file.name = path;
    file.folder = QDir::cleanPath(info.absolutePath()).toStdString();
    // Only the last extension goes: "films.old.tc" gives "films.old".
    file.baseName = info.completeBaseName().toStdString();
    return file;
}

std::string EntrySourceOf(std::string_view collection, const EntryPlace& place) {
    std::string source(collection);
    source += place.line ? ": line " : ": entry ";
    source += std::to_string(place.number);
    source += " \xC2\xAB ";
    source += place.title;
    source += " \xC2\xBB";
    return source;
}

void CollectionFile::Name(CollectionEntry& entry, bool line, std::size_t number) const {
    // Copies the title as it is now, so entry.title must be set first; the source is then built
    // from this place.
    entry.place = {line, number, entry.title};
    entry.source = EntrySourceOf(name, entry.place);
}

bool KeepCutShort(Collection& read, Collection& collection, CollectionReason& error) {
    if (read.entries.empty()) {
        error = read.cutShort;
        return false;
    }
    collection = std::move(read);
    return true;
}

}  // namespace velorine
