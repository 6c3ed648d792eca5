// The films of a collection's entries made on several threads and handed over one at a time, in
// the entries' order, on the caller's thread; with a folder, each is also named there in that
// order and written on the threads, so that an import's names and messages are those of one
// entry after the other while its pictures are converted and its files written side by side.
#pragma once

#include <cstddef>
#include <functional>

#include "collection/CollectionEntries.h"
#include "import/EntryFilm.h"
#include "import/EntryPosters.h"
#include "import/FilmFolder.h"

namespace velorine {

// Takes the film of entry i; with a folder, also where it went (null when the entry makes no
// film). Returns false to stop.
using TakeEntryFilm =
    std::function<bool(std::size_t i, const EntryFilm& film, const FolderEntry* placed)>;

// Calls take for every entry in order, with MakeEntryFilm(entries[i], image, posters), and when
// into is given the film claimed in into and written (FilmFolder::Claim, then Write). With a
// folder, an entry's poster is made only once its film is to be written: a film already there is
// decided by its bytes, and costs no picture. posters, when given, makes each picture once and
// bounds what the collection's own pictures cost (without, a bound for any collection).
//
// Films are made on up to threads threads (fewer when the system refuses more; one: all on the
// caller's), a few per thread ahead of take, so memory stays that of a few posters whatever the
// number of entries. An entry that memory runs out for comes with shortOfMemory set. Once take
// returns false no entry is claimed any more; those already claimed are still written and taken
// (what take then returns does not count). Returns how many entries were taken.
std::size_t ForEachEntryFilm(const CollectionEntries& entries, int threads,
                             const TakeEntryFilm& take, FilmFolder* into = nullptr,
                             EntryPosters* posters = nullptr,
                             PosterImage image = PosterImage::NotNeeded);

// One thread per processor.
int DefaultImportThreads();

}  // namespace velorine
