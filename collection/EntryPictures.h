// Where an entry's picture is, and its bytes when they are wanted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collection/CollectionEntry.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionReason.h"

namespace velorine {

// A poster is no larger than this.
inline constexpr std::uint64_t kMaxPictureBytes = std::uint64_t(64) << 20;

// True for "scheme://...".
bool IsUrl(std::string_view reference);

// The picture a collection names by path or URL (GCstar's image, a CSV poster column): a
// file:// URL of this machine (no host, or localhost) or a path, absolute or relative to the
// collection's folder, is a file; any other URL stays one; an empty reference is none.
EntryPicture PictureAt(std::string_view reference, const CollectionFile& file);

// The picture's bytes, read now: from the collection's archive, or from a regular file of at
// most kMaxPictureBytes opened without blocking (a device or a FIFO is refused, "not a regular
// file"). False with the reason when there are none: no picture, a URL ("a URL, not fetched"),
// a file that cannot be read (the system's reason), or an archive member refused.
bool LoadEntryPicture(const EntryPicture& picture, std::string& bytes, CollectionReason& reason);
bool LoadEntryPicture(const EntryPicture& picture, std::string& bytes, std::string& reason);

}  // namespace velorine
