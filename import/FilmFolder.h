// The folder a collection is imported into: a name there for each film, and the film written
// with its poster so that nothing already in the folder is lost.
//
// A film is named after its title (FilmFileName, without the controls that turn text around)
// with ".Film", its poster beside it under the same name with ".jpg" (BuildPosterPath, where the
// cover looks for it). A name already given in this import, compared in full case folding (films
// travel to systems that ignore case: "STRASSE" is "Straße"), takes "-2", "-3", ... So does a
// name whose film or poster is already in the folder, unless:
// - that is this very film, the same bytes: it is left as it is, with whatever poster it has,
//   and the import says so (AlreadyThere), so importing again writes only what is new;
// - the folder replaces (velorine-import --force): a regular file there is replaced, unless the
//   film and its poster are already the ones to write. Nothing is ever written through a
//   symbolic link, or in place of a folder or a device: such a name is passed over. A film
//   replaced by one without a poster loses the old poster, which its cover would show
//   otherwise.
// The folder is looked at once, when the first film is named, and each film already there read
// once: naming is as fast beside ten thousand films of one title as in an empty folder.
//
// Each file is written whole through the atomic writer, both made whole before either is put in
// place, the poster first: a film in the folder always has its whole poster beside it, an
// interrupted import leaves whole files only, and a failed write leaves the old pair as it was.
// Without replacing, a file is put in place only where nothing is (AtomicFile::CommitNew): when
// another program took the name meanwhile (two imports at once), the film takes the next free
// one, and nothing of the other's is replaced. When the film cannot be written, a poster
// written for it in a name of its own is taken away again.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "collection/CollectionReason.h"
#include "import/EntryFilm.h"
#include "platform/FailureReason.h"

namespace velorine {

struct FolderEntry {
    // Claimed: the name is given, the files are still to be written (FilmFolder::Write).
    enum class Outcome { Claimed, Written, AlreadyThere, Failed };
    Outcome outcome = Outcome::Failed;
    std::string film;    // the film's path: written, already there, or the one that failed
    std::string poster;  // the poster's path, when one was written
    bool oldPosterRemoved = false;  // replacing, the old film's poster was taken away
    // The first name passed over for what the folder already holds under it (a film of the
    // same name and other texts, a picture, a link): its film's path, to say where the film
    // went instead.
    std::string passedOver;
    std::string error;  // Failed: the file and the system's reason ("DIR/X.jpg: Permission denied")
    // Failed: the same file and, when the system gave it, the reason, for the desktop
    // program's messages.
    std::string errorPath;
    FailureReason reason;
    bool posterThere = false;  // a poster of that name was in the folder when it was claimed
    // Replacing: this very film is in the folder under that name, and the poster decides.
    bool filmThere = false;
};

class FilmFolder {
public:
    // dir must be a folder (PrepareFilmFolder); a trailing '/' is dropped from the paths given.
    FilmFolder(std::string dir, bool replace);
    FilmFolder(const FilmFolder&) = delete;
    FilmFolder& operator=(const FilmFolder&) = delete;

    // Names film (made of an entry titled title) and writes it with its poster: Claim, then
    // Write.
    FolderEntry Add(std::string_view title, const EntryFilm& film);

    // The name of film, decided in the order the films come (Claimed, AlreadyThere or Failed),
    // from the film's bytes alone: its poster need not be made yet.
    FolderEntry Claim(std::string_view title, const EntryFilm& film);
    // The files of a Claimed entry, written: Written, Failed, or AlreadyThere when replacing
    // finds this film and poster there already. Writes nothing but the entry's own two files, so
    // the films claimed can be written on several threads at once; when another program took
    // the name meanwhile, the entry is named again.
    void Write(FolderEntry& entry, const EntryFilm& film);

    const std::string& Dir() const { return dir_; }

private:
    enum class Place { Absent, Regular, Other };
    // What the folder holds under the names of one base: the numbers that are there (1 for the
    // base itself), the films among them by the hash of their bytes, and the first number
    // neither there nor given.
    struct Base {
        std::set<int> there;                                   // not given in this import yet
        std::unordered_map<std::size_t, std::set<int>> films;  // regular films, by hash
        std::map<int, std::pair<Place, Place>> places;         // film's and poster's
        int firstFree = 1;
    };

    void Index();
    Base& BaseNamed(const std::string& base);
    // Adds what is now at the names of number in base, as the folder says.
    void Look(const std::string& base, Base& names, int number);
    bool Given(const std::string& foldedBase, int number) const;
    void Give(const std::string& foldedBase, int number);
    FolderEntry ClaimLocked(const std::string& base, const EntryFilm& film);
    FolderEntry ClaimReplacing(const std::string& base, const EntryFilm& film);
    // The entry's name was taken since the folder was looked at: named again.
    void Reclaim(FolderEntry& entry, const EntryFilm& film);
    std::string FilmPath(const std::string& base, int number) const;

    std::string dir_;
    bool replace_;
    std::mutex mutex_;
    bool indexed_ = false;
    // The folder's .Film and .jpg names, by every base and number they may stand for ("A-2.Film"
    // for A's 2 and A-2's 1).
    std::unordered_map<std::string, std::set<int>> folderNumbers_;
    std::unordered_map<std::string, Base> bases_;
    std::set<std::string> given_;              // the names of this import, case folded
    std::map<std::string, int> firstUngiven_;  // for each folded name, the first number not given
};

// The file name a film titled title is imported under, without its extension: FilmFileName's,
// without the controls of Unicode's bidirectional text (U+202E turns "gpj.exe" around), which
// make one name look like another.
std::string ImportFileName(std::string_view title);

// dir as a folder to import into: made when missing, with its missing parents (as mkdir -p);
// false with the reason ("not a folder", "a symbolic link to X, which does not exist", the
// system's) when it cannot be, or is something else. reason, when given, gets it too.
bool PrepareFilmFolder(const std::string& dir, std::string& error,
                       CollectionReason* reason = nullptr);

}  // namespace velorine
