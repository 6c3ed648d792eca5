// The folder a collection is imported into: a name there for each film, and the film written
// with its poster so that nothing already in the folder is lost.
//
// A film is named after its title (FilmFileName) with ".Film", its poster beside it under the
// same name with ".jpg" (BuildPosterPath, where the cover looks for it). A name already given
// in this import, compared without regard to case (films travel to systems that ignore it),
// takes "-2", "-3", ... So does a name whose film or poster is already in the folder, unless:
// - that is this very film, the same bytes: it is left as it is, with whatever poster it has,
//   and the import says so (AlreadyThere), so importing again writes only what is new;
// - the folder replaces (velorine-import --force): a regular file there is replaced, unless the
//   film and its poster are already the ones to write. Nothing is ever written through a
//   symbolic link, or in place of a folder or a device: such a name is passed over. A film
//   replaced by one without a poster loses the old poster, which its cover would show
//   otherwise.
//
// Each file is written whole through the atomic writer, the poster first: a film in the folder
// always has its whole poster beside it, and an interrupted import leaves whole files only. When
// the film cannot be written, a poster written for it in a name of its own is taken away again.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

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
};

class FilmFolder {
public:
    // dir must be a folder (PrepareFilmFolder); a trailing '/' is dropped from the paths given.
    FilmFolder(std::string dir, bool replace);

    // Names film (made of an entry titled title) and writes it with its poster: Claim, then
    // Write.
    FolderEntry Add(std::string_view title, const EntryFilm& film);

    // The name of film, decided in the order the films come (Claimed, AlreadyThere or Failed).
    FolderEntry Claim(std::string_view title, const EntryFilm& film);
    // The files of a Claimed entry, written: Written or Failed. Touches nothing but the
    // entry's own two files, so the films claimed can be written on several threads at once.
    static void Write(FolderEntry& entry, const EntryFilm& film);

    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
    bool replace_;
    std::set<std::string> given_;              // the names of this import, case folded
    std::map<std::string, int> firstUngiven_;  // for each name, the first number not given
};

// dir as a folder to import into: made when missing, with its missing parents (as mkdir -p);
// false with the reason ("not a folder", the system's) when it cannot be, or is something else.
// reason, when given, gets it as a system failure (ENOTDIR for "not a folder").
bool PrepareFilmFolder(const std::string& dir, std::string& error, FailureReason* reason = nullptr);

}  // namespace velorine
