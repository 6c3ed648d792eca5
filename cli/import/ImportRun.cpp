#include "cli/import/ImportRun.h"

#include <string>

#include "collection/Collection.h"
#include "import/EntryFilm.h"
#include "import/FilmFolder.h"

namespace velorine {

namespace {

const char* const kProgram = "velorine-import";

class Reporter {
public:
    Reporter(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    void Say(const std::string& line) const {
        std::fprintf(err_, "%s: %s\n", kProgram, line.c_str());
    }
    void Written(const FolderEntry& entry, bool scaled) const {
        std::string line = entry.film;
        if (!entry.poster.empty()) line += ", poster " + entry.poster;
        if (!entry.poster.empty() && scaled) line += " (scaled down)";
        if (entry.oldPosterRemoved) line += ", old poster removed";
        std::fprintf(out_, "%s\n", line.c_str());
        std::fflush(out_);
    }
    void Counts(const ImportCounts& counts) const {
        std::fprintf(out_, "%zu films, %zu posters, %zu skipped\n", counts.films, counts.posters,
                     counts.skipped);
    }

private:
    std::FILE* out_;
    std::FILE* err_;
};

std::string Entries(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

}  // namespace

int RunImport(const ImportOptions& options, std::FILE* out, std::FILE* err,
              ImportCounts* countsOut) {
    const Reporter report(out, err);
    std::string error;
    if (!PrepareFilmFolder(options.into, error)) {
        report.Say(options.into + ": " + error);
        return 1;
    }
    FilmFolder folder(options.into, options.force);
    ImportCounts counts;
    int status = 0;
    bool stopped = false;
    for (const std::string& path : options.collections) {
        if (stopped) break;
        Collection collection;
        if (!ReadCollection(path, collection, error)) {
            report.Say(path + ": " + error);
            status = 1;
            continue;
        }
        for (const std::string& warning : collection.warnings) report.Say(warning);
        if (collection.skipped > 0)
            report.Say(path + ": " + Entries(collection.skipped) + " without a title skipped");
        if (collection.entries.empty() && collection.skipped == 0)
            report.Say(path + ": no film in this collection");
        counts.skipped += collection.skipped;
        for (std::size_t i = 0; i < collection.entries.size(); ++i) {
            const CollectionEntry& entry = collection.entries[i];
            const EntryFilm film = MakeEntryFilm(entry);
            for (const std::string& warning : film.warnings) report.Say(warning);
            if (!film.Ok()) {
                report.Say(entry.source + ": not imported: " + film.refusal);
                ++counts.skipped;
                continue;
            }
            const FolderEntry placed = folder.Add(film.texts.title, film);
            switch (placed.outcome) {
                case FolderEntry::Outcome::Written:
                    if (!placed.passedOver.empty())
                        report.Say(entry.source + ": " + placed.passedOver +
                                   " is taken: written as " + placed.film);
                    report.Written(placed, film.poster.scaled);
                    ++counts.films;
                    if (!placed.poster.empty()) ++counts.posters;
                    break;
                case FolderEntry::Outcome::AlreadyThere:
                    report.Say(entry.source + ": skipped: " + placed.film +
                               " already holds this film");
                    ++counts.skipped;
                    break;
                case FolderEntry::Outcome::Failed: {
                    report.Say(placed.error);
                    const std::size_t left = collection.entries.size() - i;
                    report.Say("import stopped: " + Entries(left) + " of " + path + " not written");
                    counts.skipped += left;
                    status = 1;
                    stopped = true;
                    break;
                }
            }
            if (stopped) break;
        }
    }
    report.Counts(counts);
    if (countsOut) *countsOut = counts;
    return status;
}

}  // namespace velorine
