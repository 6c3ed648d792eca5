// Reading a whole collection of films kept by another program: a Tellico file (.tc, a ZIP
// archive, or its uncompressed .xml export), a GCstar file (.gcs) or a spreadsheet's CSV file
// (.csv). Each gives its entries in order, in UTF-8, with where their pictures are; nothing is
// written anywhere and nothing is fetched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collection/CollectionEntries.h"
#include "collection/CollectionEntry.h"
#include "collection/CollectionReason.h"

namespace velorine {

struct Collection {
    std::string format;  // "Tellico", "GCstar" or "CSV"
    CollectionEntries entries;
    // Entries left out for an empty title.
    std::size_t skipped = 0;
    // Set when memory ran out before the end of the file: why, and where the entries stop.
    CollectionReason cutShort;
    // The size of the collection's file: what its own pictures may cost is measured by it.
    std::uint64_t fileBytes = 0;
    // What the reader noticed and went past, each a line to print as it is, naming the file
    // ("films.csv: columns ignored: Note, Prix") or the entry.
    std::vector<std::string> warnings;
    // The same warnings kept as codes and details, for the desktop program's messages.
    std::vector<CollectionWarning> warningReasons;
};

// An XML or CSV collection file, and a member of a Tellico archive, holds at most this much.
inline constexpr std::uint64_t kMaxCollectionTextBytes = std::uint64_t(64) << 20;

// True for the extensions of collection files: .tc, .gcs, .xml and .csv, in any case.
bool IsCollectionPath(std::string_view path);

// Reads the collection at path, by its extension (.csv) and its content (a ZIP archive, or an
// XML document whose root element is Tellico's or GCstar's). On failure returns false with the
// reason, which does not name the file ("line 3, column 7: ...", "a Tellico book collection
// (type 2), not a video collection"), and leaves collection as it was. A collection without any
// entry is no failure. When the file itself could not be read (missing, not a regular file, over
// 64 MiB: EFBIG), the reason's cause is the system's. When memory runs out in the middle of the
// file, the entries read until then are kept and cutShort says so; with none read, that is the
// failure.
bool ReadCollection(const std::string& path, Collection& collection, CollectionReason& reason);
// The same with the reason in English.
bool ReadCollection(const std::string& path, Collection& collection, std::string& error);

// What reading the collection at path found, as lines to print in order: its warnings, then the
// entries left out for an empty title, or that it holds no film at all.
std::vector<std::string> CollectionNotes(const std::string& path, const Collection& collection);

}  // namespace velorine
