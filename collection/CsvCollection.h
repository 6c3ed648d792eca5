// A collection kept in a spreadsheet and saved as CSV: a header line naming the columns (see
// CsvColumnNamed), then one film per record. UTF-8 (with or without the byte-order mark) or
// Windows-1252, by the same rule as films; the separator is found in the header line.
#pragma once

#include <string>
#include <string_view>

#include "collection/Collection.h"
#include "collection/CollectionFile.h"

namespace velorine {

// Columns no spreadsheet goes beyond; a wider header is refused.
inline constexpr std::size_t kMaxCsvColumns = 16384;

// Reads bytes into collection (replaced; left as it was on failure). Refused: more than
// kMaxCollectionTextBytes, a header without a title column, a record with more fields than
// the header ("line 7: 5 fields, the header has 4"), a quoted field left open. Columns of no
// known name, or a second one of the same name, are ignored and listed in one warning; a
// blank line is no entry; an entry without a title is skipped and counted.
bool ReadCsvCollection(std::string_view bytes, const CollectionFile& file, Collection& collection,
                       CollectionReason& error);
bool ReadCsvCollection(std::string_view bytes, const CollectionFile& file, Collection& collection,
                       std::string& error);

}  // namespace velorine
