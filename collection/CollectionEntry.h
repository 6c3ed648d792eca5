// One film of a collection file, in UTF-8, as the collection holds it: what the three readers
// (Tellico, GCstar, CSV) give, before FilmFieldsOf makes it a film's eight lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velorine {

class ZipArchive;

// Where an entry's picture is. Reading the collection reads no picture and fetches nothing;
// LoadEntryPicture takes the bytes when they are wanted.
struct EntryPicture {
    enum class Kind {
        kNone,
        kBytes,    // held in the collection file itself (base64 in a Tellico document): bytes
        kArchive,  // a member of the collection's ZIP archive: location is its name, "images/ID"
        kFile,     // a file on disk: location is its absolute path, not checked yet
        kUrl,      // location is the URL; never fetched, kept to say why there is no poster
    };
    Kind kind = Kind::kNone;
    std::string location;
    std::shared_ptr<const std::string> bytes;   // kBytes, shared by the entries showing it
    std::shared_ptr<const ZipArchive> archive;  // kArchive: open as long as an entry needs it
};

// Where an entry is in its collection file, for messages.
struct EntryPlace {
    bool line = false;       // a CSV file's line, else the entry's rank among the file's entries
    std::size_t number = 0;  // from 1; 0 for no entry
    std::string title;
};

struct CollectionEntry {
    std::string title;
    std::vector<std::string> directors;
    std::vector<std::string> years;  // as written: "1979", "12/05/1979"
    std::vector<std::string> countries;
    std::vector<std::string> genres;
    std::string duration;           // as written: "102" (minutes), "102 min", "1 h 42"
    std::vector<std::string> cast;  // the actors in order, without their roles
    std::string summary;            // plain text, one paragraph per line
    EntryPicture picture;
    // The entry for messages: the collection's path as given, then where the entry is in it,
    // then its title ("films/collection.tc: entry 12 « Titre »", "films.csv: line 4 « Titre »").
    std::string source;
    EntryPlace place;  // the same, for the desktop program's messages
};

}  // namespace velorine
