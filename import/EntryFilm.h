// A collection's entry made into what a film's folder holds: the .Film file's bytes and its
// poster's JPEG. The importer writes them; a renderer can draw them as they are, and the cover
// is then the one the written files give.
#pragma once

#include <string>
#include <vector>

#include "collection/CollectionEntry.h"
#include "collection/CollectionReason.h"
#include "film/FilmWriter.h"
#include "import/EntryPosters.h"
#include "poster/PosterImport.h"

namespace velorine {

struct EntryFilm {
    // Why the entry makes no film, in English ("the summary would make the film 12 bytes
    // larger than the 1 MiB a film may hold"); empty when it makes one.
    std::string refusal;
    // The texts as the cover prints them (FilmFieldsOf, cast names mended).
    FilmTexts texts;
    // The film writer's result: the file's bytes, and the record the reader makes of them (what
    // the cover draws), with the characters it shows as '?'.
    FilmWrite film;
    // The poster beside the film: jpeg is empty when the entry has none, or none that can be
    // shown (a warning then says why).
    Poster poster;
    // What was mended or left out, each a whole line naming the entry: "films.tc: entry 4
    // « Titre »: poster https://x/y.jpg not shown: a URL, not fetched".
    std::vector<std::string> warnings;
    // The same warnings kept as codes and details, for the desktop program's messages.
    std::vector<CollectionWarning> warningReasons;

    // Memory ran out while it was made: no refusal of the entry, a failure of the import.
    bool shortOfMemory = false;

    bool Ok() const { return refusal.empty(); }
    bool HasPoster() const { return !poster.jpeg.empty(); }
};

// The film of entry (FilmFieldsOf, then the film writer) and its poster: the entry's picture read
// (only read: a URL is never fetched, a path that is no regular file is skipped) and made a
// poster JPEG (ImportPosterBytes, through posters when given, which makes each picture once;
// image says whether the cover's decoded picture is wanted too).
//
// The writer takes every text FilmFieldsOf gives but one: a cast name holding ';', the film
// format's separator of names, which a collection may hold inside one actor's cell ("Paul
// Durand; Marie Leroy"). Such a name is cut there into the names a .Film line would show, with
// a warning. What the writer refuses still (a film over 1 MiB, from a summary of that size)
// makes no film: refusal says why.
//
// Safe to call on several threads at once, for different entries or the same one.
EntryFilm MakeEntryFilm(const CollectionEntry& entry, PosterImage image = PosterImage::NotNeeded,
                        EntryPosters* posters = nullptr);
// The same in two steps: the film alone, which says whether the entry is imported at all, then
// its poster, when it is wanted.
EntryFilm MakeEntryFilmWithoutPoster(const CollectionEntry& entry);
void AddEntryPoster(const CollectionEntry& entry, EntryFilm& film, PosterImage image,
                    EntryPosters* posters);

// A problem of the film writer in English, naming the field: "the summary would make the film
// 12 bytes larger than the 1 MiB a film may hold".
std::string FieldProblemReason(const FieldProblem& problem);

}  // namespace velorine
