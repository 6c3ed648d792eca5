// The collection file being read, as its readers need it for paths and messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "collection/CollectionEntry.h"

namespace velorine {

struct CollectionFile {
    std::string name;      // the path as given, which messages name
    std::string folder;    // the absolute folder holding it: relative picture paths start there
    std::string baseName;  // its file name without the last extension ("films" of "films.tc")

    static CollectionFile At(const std::string& path);

    // "NAME: " + where + " " + number + " « " + title + " »" ("films.tc: entry 12 « Titre »").
    std::string EntrySource(std::string_view where, std::size_t number,
                            std::string_view title) const;
    // Names entry, by its title, for messages: its source and its place, on the given line
    // (CSV) or the entry of that number.
    void Name(CollectionEntry& entry, bool line, std::size_t number) const;
};

}  // namespace velorine
