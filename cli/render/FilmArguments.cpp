/*
 * Turns command-line paths into the ordered list of sources a batch draws. FilmArguments wraps a
 * film's path as it stands, but reads a collection at once and shares it among one EntrySource per
 * entry. What gives no drawing becomes a CollectionWithoutFilm, whose Open hands back its stored
 * lines and fails, so a reading error is told the same way as a film that cannot be opened.
 */
#include "cli/render/FilmArguments.h"

#include <memory>

#include "cli/render/EntrySource.h"
#include "collection/Collection.h"
#include "collection/CollectionReason.h"
#include "render/FilmCosts.h"

namespace velorine {

namespace {

// A collection that gives nothing to draw, told in its turn.
class CollectionWithoutFilm : public FilmSource {
public:
    CollectionWithoutFilm(std::string path, std::vector<std::string> said, std::string error)
        : path_(std::move(path)), said_(std::move(said)), error_(std::move(error)) {}
    const std::string& Name() const override { return path_; }
    std::int64_t Cost(OutputKind kind, const CoverJob& job) const noexcept override {
        return SmallestFilmCost(kind, job);
    }
    bool Open(CVelorineDoc&, std::vector<std::string>& said, std::string& error) const override {
        said = said_;
        error = error_;
        return false;
    }

private:
    std::string path_;
    std::vector<std::string> said_;
    std::string error_;
};

}  // namespace

FilmSources FilmArguments(const std::vector<std::string>& paths) {
    FilmSources items;
    for (const std::string& path : paths) {
        if (!IsCollectionPath(path)) {
            items.push_back(std::make_unique<FilmFile>(path));
            continue;
        }
        auto collection = std::make_shared<Collection>();
        std::string error;
        if (!ReadCollection(path, *collection, error)) {
            items.push_back(std::make_unique<CollectionWithoutFilm>(
                path, std::vector<std::string>{}, std::move(error)));
            continue;
        }
        std::vector<std::string> notes = CollectionNotes(path, *collection);
        if (collection->entries.empty()) {
            // The empty error still makes Open fail; the notes carry the explanation.
            items.push_back(std::make_unique<CollectionWithoutFilm>(path, std::move(notes), ""));
            continue;
        }
        const auto posters = std::make_shared<EntryPosters>(collection->fileBytes);
        // The notes are moved out at i == 0 and not read again, so later entries start without
        // lines. Three entries with cutShort set make four items, the last one failing.
        for (std::size_t i = 0; i < collection->entries.size(); ++i)
            items.push_back(std::make_unique<EntrySource>(
                collection, i, i == 0 ? std::move(notes) : std::vector<std::string>{}, posters));
        // Told once the entries read are drawn, as a film that cannot be read.
        if (collection->cutShort)
            items.push_back(std::make_unique<CollectionWithoutFilm>(
                path, std::vector<std::string>{}, EnglishText(collection->cutShort)));
    }
    return items;
}

}  // namespace velorine
