// What every collection fuzz target does with what its reader gave: each entry made a film's
// texts and written, and each picture held in the collection loaded. Files on disk are never
// read: the collection stands in a folder that does not exist.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "collection/Collection.h"
#include "collection/CollectionFile.h"
#include "collection/EntryPictures.h"
#include "collection/FilmFields.h"
#include "film/FilmWriter.h"

namespace velorine {

inline const CollectionFile kFuzzCollectionFile{"fuzz", "/nonexistent-velorine-fuzz", "fuzz"};

inline void UseCollection(const Collection& collection) {
    for (const CollectionEntry& entry : collection.entries) {
        const FilmTexts film = FilmFieldsOf(entry);
        if (film.title.empty()) std::abort();  // entries without a title are skipped
        // Every field is one line of valid UTF-8: the writer may only refuse a ';' inside a
        // cast name, or a film past its size.
        for (const FieldProblem& problem : WriteFilm(film).problems)
            if (problem.kind != FieldProblemKind::CastSeparator &&
                problem.kind != FieldProblemKind::FileTooLarge)
                std::abort();
        if (entry.picture.kind != EntryPicture::Kind::kBytes &&
            entry.picture.kind != EntryPicture::Kind::kArchive)
            continue;
        std::string bytes, reason;
        LoadEntryPicture(entry.picture, bytes, reason);
    }
}

}  // namespace velorine
