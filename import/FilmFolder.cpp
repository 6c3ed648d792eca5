#include "import/FilmFolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "film/FilmFileName.h"
#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

// Far more than any collection repeats a title; past it the title is given up.
constexpr int kMaxNumber = 100000;
// Names taken by another program while this import writes, one after the other, before the
// entry is given up.
constexpr int kMaxRetakes = 1000;

constexpr std::string_view kFilmExtension = ".Film", kPosterExtension = ".jpg";

std::string Suffix(int number) {
    return number == 1 ? std::string() : "-" + std::to_string(number);
}

// The number a name's "-N" stands for (N from 2, written as Suffix writes it), 0 for none.
int NumberOf(std::string_view suffix) {
    if (suffix.size() < 2 || suffix.size() > 7 || suffix[0] != '-' || suffix[1] == '0') return 0;
    int number = 0;
    for (const char c : suffix.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 2 ? number : 0;
}

// The whole regular file at path, when it may be a film; false for anything else.
bool ReadFilm(const std::string& path, std::string& bytes) {
    return ReadRegularFile(path, kMaxFilmBytes, bytes) == 0;
}

// Whether the regular file at path holds bytes, and nothing more.
bool Holds(const std::string& path, std::string_view bytes) {
    std::string held;
    return ReadRegularFile(path, bytes.size() + 1, held) == 0 && held == bytes;
}

std::size_t HashOf(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

// Case folded in full: "Straße" and "STRASSE" are one name where case is ignored. Qt folds one
// character into one; upper case first gives the expansions ("ß" to "SS", "ﬁ" to "FI").
std::string Folded(const std::string& name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()))
        .toUpper()
        .toCaseFolded()
        .toStdString();
}

void Fail(FolderEntry& entry, const std::string& path, const FailureReason& reason) {
    entry.outcome = FolderEntry::Outcome::Failed;
    entry.errorPath = path;
    entry.reason = reason;
    entry.error = path + ": " + EnglishText(reason);
}

// What is at path, links not followed; errno when the folder cannot say.
int PlaceAt(const std::string& path, bool& regular, bool& there) {
    struct stat st {};
    there = ::lstat(path.c_str(), &st) == 0;
    if (!there && errno != ENOENT) return errno;
    regular = there && S_ISREG(st.st_mode);
    return 0;
}

// The file at path, by its device and inode; false when nothing is there.
bool FileId(const std::string& path, dev_t& device, ino_t& inode) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

// The bidirectional controls: U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069.
std::size_t BidiControlAt(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return std::uint8_t(text[i + k]); };
    if (i + 1 < text.size() && at(0) == 0xD8 && at(1) == 0x9C) return 2;
    if (i + 2 >= text.size() || at(0) != 0xE2) return 0;
    if (at(1) == 0x80 && (at(2) == 0x8E || at(2) == 0x8F || (at(2) >= 0xAA && at(2) <= 0xAE)))
        return 3;
    if (at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9) return 3;
    return 0;
}

}  // namespace

std::string ImportFileName(std::string_view title) {
    std::string kept;
    kept.reserve(title.size());
    for (std::size_t i = 0; i < title.size();) {
        if (const std::size_t control = BidiControlAt(title, i)) {
            i += control;
            continue;
        }
        kept += title[i++];
    }
    return FilmFileName(kept);
}

FilmFolder::FilmFolder(std::string dir, bool replace) : dir_(std::move(dir)), replace_(replace) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

std::string FilmFolder::FilmPath(const std::string& base, int number) const {
    return (dir_ == "/" ? "/" : dir_ + "/") + base + Suffix(number) + std::string(kFilmExtension);
}

void FilmFolder::Index() {
    if (indexed_) return;
    indexed_ = true;
    // A folder that cannot be listed is found out name by name, as the files are put in place.
    DIR* folder = ::opendir(dir_.c_str());
    if (!folder) return;
    while (const dirent* item = ::readdir(folder)) {
        std::string_view name(item->d_name);
        for (const std::string_view extension : {kFilmExtension, kPosterExtension}) {
            if (name.size() <= extension.size() ||
                name.substr(name.size() - extension.size()) != extension)
                continue;
            const std::string_view stem = name.substr(0, name.size() - extension.size());
            folderNumbers_[std::string(stem)].insert(1);
            const std::size_t dash = stem.rfind('-');
            if (dash == std::string_view::npos || dash == 0) continue;
            if (const int number = NumberOf(stem.substr(dash)))
                folderNumbers_[std::string(stem.substr(0, dash))].insert(number);
        }
    }
    ::closedir(folder);
}

void FilmFolder::Look(const std::string& base, Base& names, int number) {
    const std::string film = FilmPath(base, number);
    const std::string poster = BuildPosterPath(film);
    bool filmRegular = false, filmThere = false, posterRegular = false, posterThere = false;
    // A name the folder cannot say anything of counts as taken.
    if (PlaceAt(film, filmRegular, filmThere) != 0) filmThere = true;
    if (PlaceAt(poster, posterRegular, posterThere) != 0) posterThere = true;
    if (!filmThere && !posterThere) return;
    const auto place = [](bool there, bool regular) {
        return !there ? Place::Absent : regular ? Place::Regular : Place::Other;
    };
    names.places[number] = {place(filmThere, filmRegular), place(posterThere, posterRegular)};
    names.there.insert(number);
    std::string bytes;
    if (filmRegular && ReadFilm(film, bytes)) names.films[HashOf(bytes)].insert(number);
}

FilmFolder::Base& FilmFolder::BaseNamed(const std::string& base) {
    Index();
    const auto [found, added] = bases_.try_emplace(base);
    if (added)
        if (const auto numbers = folderNumbers_.find(base); numbers != folderNumbers_.end())
            for (const int number : numbers->second) Look(base, found->second, number);
    return found->second;
}

bool FilmFolder::Given(const std::string& foldedBase, int number) const {
    return given_.count(foldedBase + Suffix(number)) != 0;
}

void FilmFolder::Give(const std::string& foldedBase, int number) {
    given_.insert(foldedBase + Suffix(number));
    int& first = firstUngiven_.try_emplace(foldedBase, 1).first->second;
    while (Given(foldedBase, first)) ++first;
}

FolderEntry FilmFolder::ClaimLocked(const std::string& base, const EntryFilm& film) {
    if (replace_) return ClaimReplacing(base, film);
    FolderEntry entry;
    // Digits and '-' fold to themselves: a numbered name folds as its base, numbered.
    const std::string folded = Folded(base);
    Base& names = BaseNamed(base);
    // The first number that holds this very film, and the first where nothing is: whichever
    // comes first is the film's, as if every name were looked at in turn.
    int already = 0;
    if (const auto same = names.films.find(HashOf(film.film.bytes)); same != names.films.end())
        for (const int number : same->second)
            if (!Given(folded, number) && Holds(FilmPath(base, number), film.film.bytes)) {
                already = number;
                break;
            }
    while (Given(folded, names.firstFree) || names.places.count(names.firstFree)) ++names.firstFree;
    const int number = already && already < names.firstFree ? already : names.firstFree;
    while (!names.there.empty() && Given(folded, *names.there.begin()))
        names.there.erase(names.there.begin());
    if (!names.there.empty() && *names.there.begin() < number)
        entry.passedOver = FilmPath(base, *names.there.begin());
    entry.film = FilmPath(base, number);
    if (number > kMaxNumber) {
        entry.film = FilmPath(base, 1);
        entry.errorPath = entry.film;
        entry.error = entry.film + ": no free name up to \xC2\xAB " + base + "-" +
                      std::to_string(kMaxNumber) + " \xC2\xBB";
        return entry;
    }
    Give(folded, number);
    entry.outcome =
        number == already ? FolderEntry::Outcome::AlreadyThere : FolderEntry::Outcome::Claimed;
    if (const auto places = names.places.find(number); places != names.places.end())
        entry.posterThere = places->second.second == Place::Regular;
    return entry;
}

FolderEntry FilmFolder::ClaimReplacing(const std::string& base, const EntryFilm& film) {
    FolderEntry entry;
    const std::string folded = Folded(base);
    Base& names = BaseNamed(base);
    for (int number = firstUngiven_.try_emplace(folded, 1).first->second; number <= kMaxNumber;
         ++number) {
        if (Given(folded, number)) continue;
        entry.film = FilmPath(base, number);
        Place filmPlace = Place::Absent, posterPlace = Place::Absent;
        if (const auto places = names.places.find(number); places != names.places.end())
            std::tie(filmPlace, posterPlace) = places->second;
        if (filmPlace == Place::Other || posterPlace == Place::Other) {
            if (entry.passedOver.empty()) entry.passedOver = entry.film;
            continue;
        }
        Give(folded, number);
        entry.outcome = FolderEntry::Outcome::Claimed;
        entry.posterThere = posterPlace == Place::Regular;
        entry.filmThere = filmPlace == Place::Regular && Holds(entry.film, film.film.bytes);
        return entry;
    }
    entry.film = FilmPath(base, 1);
    entry.errorPath = entry.film;
    entry.error = entry.film + ": no free name up to \xC2\xAB " + base + "-" +
                  std::to_string(kMaxNumber) + " \xC2\xBB";
    return entry;
}

FolderEntry FilmFolder::Claim(std::string_view title, const EntryFilm& film) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ClaimLocked(ImportFileName(title), film);
}

void FilmFolder::Reclaim(FolderEntry& entry, const EntryFilm& film) {
    const std::string base = ImportFileName(film.texts.title);
    const std::string taken = entry.film;
    const std::string passedOver = entry.passedOver;
    // The number given: what follows the base in the film's name.
    const std::string_view name = std::string_view(taken).substr(taken.rfind('/') + 1);
    const std::string_view stem = name.substr(0, name.size() - kFilmExtension.size());
    const int number = stem == base ? 1 : NumberOf(stem.substr(std::min(base.size(), stem.size())));
    std::lock_guard<std::mutex> lock(mutex_);
    Look(base, BaseNamed(base), number);
    if (!replace_ && Holds(taken, film.film.bytes)) {
        entry.outcome = FolderEntry::Outcome::AlreadyThere;
        return;
    }
    entry = ClaimLocked(base, film);
    entry.passedOver = passedOver.empty() ? taken : passedOver;
}

void FilmFolder::Write(FolderEntry& entry, const EntryFilm& film) {
    using Links = AtomicFile::Links;
    for (int retake = 0; entry.outcome == FolderEntry::Outcome::Claimed; ++retake) {
        if (retake > kMaxRetakes) {
            Fail(entry, entry.film, SystemFailure(EEXIST));
            return;
        }
        const std::string poster = BuildPosterPath(entry.film);
        if (replace_) {
            const bool samePoster = film.HasPoster()
                                        ? entry.posterThere && Holds(poster, film.poster.jpeg)
                                        : !entry.posterThere;
            if (entry.filmThere && samePoster) {
                entry.outcome = FolderEntry::Outcome::AlreadyThere;
                return;
            }
        }
        // Both whole on disk before either is put in place: a full disk leaves the old pair.
        AtomicFile posterFile(poster, AtomicFile::Temporary::Unnamed, Links::Replace);
        AtomicFile filmFile(entry.film, AtomicFile::Temporary::Unnamed, Links::Replace);
        const bool posterReady =
            !film.HasPoster() ||
            (posterFile.Open() && posterFile.Write(film.poster.jpeg) && posterFile.Prepare());
        const bool filmReady =
            posterReady && filmFile.Open() && filmFile.Write(film.film.bytes) && filmFile.Prepare();
        if (!filmReady) {
            AtomicFile& failed = posterReady ? filmFile : posterFile;
            const int error = failed.Error();
            // Something not to write over came there since the folder was looked at.
            if (error == EISDIR || error == kNotRegularFile) {
                Reclaim(entry, film);
                continue;
            }
            Fail(entry, failed.Path(), SystemFailure(error));
            return;
        }
        const auto put = [&](AtomicFile& file) {
            return replace_ ? file.Commit() : file.CommitNew();
        };
        dev_t device = 0;
        ino_t inode = 0;
        if (film.HasPoster()) {
            if (!put(posterFile)) {
                if (posterFile.Error() == EEXIST) {
                    Reclaim(entry, film);
                    continue;
                }
                Fail(entry, poster, SystemFailure(posterFile.Error()));
                return;
            }
            FileId(poster, device, inode);
        }
        if (!put(filmFile)) {
            // The poster put in a name of its own goes again, if it is still the one written.
            dev_t nowDevice = 0;
            ino_t nowInode = 0;
            if (film.HasPoster() && !entry.posterThere && FileId(poster, nowDevice, nowInode) &&
                nowDevice == device && nowInode == inode)
                ::unlink(poster.c_str());
            if (filmFile.Error() == EEXIST) {
                Reclaim(entry, film);
                continue;
            }
            Fail(entry, entry.film, SystemFailure(filmFile.Error()));
            return;
        }
        if (film.HasPoster()) entry.poster = poster;
        if (!film.HasPoster() && entry.posterThere) {
            if (::unlink(poster.c_str()) != 0 && errno != ENOENT) {
                Fail(entry, poster, SystemFailure(errno));
                return;
            }
            entry.oldPosterRemoved = true;
        }
        entry.outcome = FolderEntry::Outcome::Written;
    }
}

FolderEntry FilmFolder::Add(std::string_view title, const EntryFilm& film) {
    FolderEntry entry = Claim(title, film);
    Write(entry, film);
    return entry;
}

bool PrepareFilmFolder(const std::string& dir, std::string& error, CollectionReason* reason) {
    namespace fs = std::filesystem;
    const auto failed = [&](int code) {
        error = SystemReason(code);
        if (reason) *reason = CollectionReason::Of(SystemFailure(code));
        return false;
    };
    std::error_code failure;
    const fs::file_status status = fs::status(dir, failure);
    if (fs::is_directory(status)) return true;
    if (fs::exists(status)) {
        error = "not a folder";
        if (reason) *reason = CollectionReason::Of(SystemFailure(ENOTDIR));
        return false;
    }
    if (failure && failure != std::errc::no_such_file_or_directory) return failed(failure.value());
    // A link to nowhere would be made a folder where it leads, or fail with "File exists".
    std::error_code linkFailure;
    if (fs::is_symlink(fs::symlink_status(dir, linkFailure))) {
        const std::string target = fs::read_symlink(dir, linkFailure).string();
        const CollectionReason dangling(CollectionCode::kDanglingLink, target);
        error = EnglishText(dangling);
        if (reason) *reason = dangling;
        return false;
    }
    fs::create_directories(dir, failure);
    if (!failure) return true;
    return failed(failure.value());
}

}  // namespace velorine
