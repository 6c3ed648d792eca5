// The renderer's command-line films as the items of its batch, in order: a .Film file is one
// item; a collection file (collection/Collection.h) is read now, without its pictures, and gives
// one item per entry, as if its entries were films in a folder.
#pragma once

#include <string>
#include <vector>

#include "render/FilmSource.h"

namespace velorine {

// A collection's notes (collection/Collection.h: CollectionNotes) are said at its first entry. A
// collection that cannot be read is one item that fails with its path and the reason; one
// without an entry is one item that only says so.
FilmSources FilmArguments(const std::vector<std::string>& paths);

}  // namespace velorine
