// The collection file being read, as its readers need it for paths and messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "collection/CollectionEntry.h"
#include "collection/CollectionReason.h"

namespace velorine {

struct CollectionFile {
    std::string name;      // the path as given, which messages name
    std::string folder;    // the absolute folder holding it: relative picture paths start there
    std::string baseName;  // its file name without the last extension ("films" of "films.tc")

    static CollectionFile At(const std::string& path);

    // Names entry, by its title, for messages: its source and its place, on the given line
    // (CSV) or the entry of that number.
    void Name(CollectionEntry& entry, bool line, std::size_t number) const;
};

// What messages name an entry by: the collection's path as given, then the entry's place in it
// and its title ("films.tc: entry 12 « Titre »", "films.csv: line 4 « Titre »").
std::string EntrySourceOf(std::string_view collection, const EntryPlace& place);

struct Collection;
// How a reader ends when memory ran out in the middle of the file (read.cutShort set): true with
// read as the collection, or false with read.cutShort as the reason when no entry was read.
bool KeepCutShort(Collection& read, Collection& collection, CollectionReason& error);

}  // namespace velorine
