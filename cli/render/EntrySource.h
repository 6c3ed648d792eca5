// A collection's entry as an item of the renderer's batch: the film and poster the importer would
// write of it (import/EntryFilm.h), made when a worker opens it and drawn as they are, so that
// its cover is the one of the imported film. Nothing is written.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "collection/Collection.h"
#include "import/EntryPosters.h"
#include "render/FilmSource.h"

namespace velorine {

class EntrySource : public FilmSource {
public:
    // The entry at index of collection, which it keeps, its poster made through posters (shared
    // by the collection's entries); said: lines to print before the entry's own (its
    // collection's notes, for the first entry).
    EntrySource(std::shared_ptr<const Collection> collection, std::size_t index,
                std::vector<std::string> said = {},
                std::shared_ptr<EntryPosters> posters = nullptr);

    // The entry as the collection names it: "films.tc: entry 12 « Titre »".
    const std::string& Name() const override;
    // From the size its picture's header declares: the picture is read, not decoded.
    std::int64_t Cost(OutputKind kind, const CoverJob& job) const noexcept override;
    // The film's record named as the entry (GetPathName), its poster read from the picture
    // (m_strPosterPath: where the collection keeps it, "images/ID" inside a Tellico archive or a
    // file's path). said: the lines given, then what making the film mended or left out. An
    // entry the film writer refuses is a failure, with its reason.
    bool Open(CVelorineDoc& film, std::vector<std::string>& said,
              std::string& error) const override;

private:
    // Unpacked when it is wanted: a source holds a few bytes of its own, so that a collection
    // of a million entries is a batch of a million sources in a small memory.
    CollectionEntry Entry() const { return collection_->entries[index_]; }

    std::shared_ptr<const Collection> collection_;
    std::size_t index_;
    std::vector<std::string> said_;
    std::shared_ptr<EntryPosters> posters_;
    mutable std::once_flag named_;
    mutable std::string name_;
};

}  // namespace velorine
