/*
 * Runs an import from start to finish and reports on it. RunImport prepares the folder, then gives
 * one ImportRun the collections in turn; each is read, its entries are handed to ForEachEntryFilm,
 * and the callback passes each result to Entry, which prints what became of it and updates the
 * shared counts and status. A failure or an interruption makes Collection return false, which ends
 * the loop in RunImport. Finish still prints the counts then and gives the exit status.
 */
#include "cli/import/ImportRun.h"

#include <string>

#include "collection/Collection.h"
#include "import/EntryFilm.h"
#include "import/EntryFilms.h"
#include "import/FilmFolder.h"

namespace velorine {

namespace {

const char* const kProgram = "velorine-import";

struct ImportCounts {
    std::size_t films = 0, posters = 0, skipped = 0;
    std::size_t failed = 0;      // entries whose files could not be written
    std::size_t notWritten = 0;  // entries left when the import stopped
};

std::string Entries(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// One run: what it writes into the folder, what it says, and how it ends.
class ImportRun {
public:
    ImportRun(const ImportOptions& options, std::FILE* out, std::FILE* err,
              const volatile std::sig_atomic_t* interrupted)
        : folder_(options.into, options.force), out_(out), err_(err), interrupted_(interrupted) {}

    // Every entry of the collection at path, in order; false once the import has stopped.
    bool Collection(const std::string& path) {
        // Qualified because inside the class the plain name Collection means this method.
        velorine::Collection collection;
        std::string error;
        if (!ReadCollection(path, collection, error)) {
            Say(path + ": " + error);
            // An unreadable collection marks the run as failed but does not stop it: returning
            // true lets the next one be read.
            status_ = 1;
            return true;
        }
        for (const std::string& note : CollectionNotes(path, collection)) Say(note);
        counts_.skipped += collection.skipped;
        EntryPosters posters(collection.fileBytes);
        std::size_t failed = 0;  // entries whose files could not be written
        bool interrupted = false;
        // The callback's false asks for no further entries, yet it can still be called for films
        // already begun, hence a count of failures rather than a flag.
        const std::size_t taken = ForEachEntryFilm(
            collection.entries, DefaultImportThreads(),
            [&](std::size_t i, const EntryFilm& film, const FolderEntry* placed) {
                if (!Entry(collection.entries[i], film, placed)) ++failed;
                interrupted = interrupted_ && *interrupted_ != 0;
                return failed == 0 && !interrupted;
            },
            &folder_, &posters);
        // With 10 entries, 7 taken and 1 of those failed, untaken is 3: the totals gain 1 failed
        // and 3 not written, and the message speaks of 4 entries.
        const std::size_t untaken = collection.entries.size() - taken;
        counts_.failed += failed;
        counts_.notWritten += untaken;
        if (failed > 0 || interrupted) {
            // Films already on their way when the first failed are written, or fail, all the
            // same.
            Say(std::string(failed > 0 ? "import stopped: " : "import interrupted: ") +
                Entries(failed + untaken) + " of " + path + " not written");
            return false;
        }
        // What could be read has been imported by now; the run goes on to the next collection but
        // will end with status 1.
        if (collection.cutShort) {
            Say(path + ": " + EnglishText(collection.cutShort));
            status_ = 1;
        }
        return true;
    }

    // The counts, last; the exit status.
    int Finish() {
        std::string counts = std::to_string(counts_.films) + " films, " +
                             std::to_string(counts_.posters) + " posters, " +
                             std::to_string(counts_.skipped) + " skipped";
        if (counts_.failed > 0) counts += ", " + std::to_string(counts_.failed) + " failed";
        if (counts_.notWritten > 0)
            counts += ", " + std::to_string(counts_.notWritten) + " not written";
        std::fprintf(out_, "%s\n", counts.c_str());
        return status_;
    }

private:
    void Say(const std::string& line) const {
        std::fprintf(err_, "%s: %s\n", kProgram, line.c_str());
    }

    // What became of entry's film; false when its files could not be written.
    bool Entry(const CollectionEntry& entry, const EntryFilm& film, const FolderEntry* placed) {
        for (const std::string& warning : film.warnings) Say(warning);
        // Tested before placed because a memory shortage must stop the import, whereas a film
        // without a place is a refusal that is merely counted as skipped.
        if (film.shortOfMemory) {
            Say(entry.source + ": not imported: " + std::string(kOutOfMemoryReason));
            status_ = 1;
            return false;
        }
        if (!placed) {
            Say(entry.source + ": not imported: " + film.refusal);
            ++counts_.skipped;
            return true;
        }
        switch (placed->outcome) {
            case FolderEntry::Outcome::Written:
                if (!placed->passedOver.empty())
                    Say(entry.source + ": " + placed->passedOver + " is taken: written as " +
                        placed->film);
                Written(*placed, film.poster.scaled);
                return true;
            case FolderEntry::Outcome::AlreadyThere:
                Say(entry.source + ": skipped: " + placed->film + " already holds this film");
                ++counts_.skipped;
                return true;
            case FolderEntry::Outcome::Claimed:
            case FolderEntry::Outcome::Failed:
                break;
        }
        Say(placed->error);
        status_ = 1;
        return false;
    }

    void Written(const FolderEntry& entry, bool scaled) {
        // Builds lines such as "A.Film, poster A.jpg (scaled down)". The scaling is mentioned only
        // beside a poster's name.
        std::string line = entry.film;
        if (!entry.poster.empty()) line += ", poster " + entry.poster;
        if (!entry.poster.empty() && scaled) line += " (scaled down)";
        if (entry.oldPosterRemoved) line += ", old poster removed";
        std::fprintf(out_, "%s\n", line.c_str());
        // Sends the line out as soon as its film is done, so that it is not left in the buffer if
        // a signal ends the program.
        std::fflush(out_);
        ++counts_.films;
        if (!entry.poster.empty()) ++counts_.posters;
    }

    FilmFolder folder_;
    std::FILE* out_;
    std::FILE* err_;
    // May be null, which means the run cannot be interrupted. It is volatile because a signal
    // handler changes the value while the import runs, so each look must read it afresh.
    const volatile std::sig_atomic_t* interrupted_;
    ImportCounts counts_;
    int status_ = 0;
};

}  // namespace

int RunImport(const ImportOptions& options, std::FILE* out, std::FILE* err,
              const volatile std::sig_atomic_t* interrupted) {
    std::string error;
    // Comes before any collection is read: a folder that cannot be used ends the run with status 1
    // and no line of counts.
    if (!PrepareFilmFolder(options.into, error)) {
        std::fprintf(err, "%s: %s: %s\n", kProgram, options.into.c_str(), error.c_str());
        return 1;
    }
    ImportRun run(options, out, err, interrupted);
    for (const std::string& path : options.collections)
        if ((interrupted && *interrupted != 0) || !run.Collection(path)) break;
    return run.Finish();
}

}  // namespace velorine
