#include "import/FilmFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <filesystem>

#include "film/FilmFileName.h"
#include "film/PosterPath.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

// Far more than any collection repeats a title; past it the title is given up.
constexpr int kMaxNumber = 100000;

enum class Place { Absent, Regular, Other };

// What is at path, links not followed; errno when the folder cannot say.
int PlaceAt(const std::string& path, Place& place) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        place = S_ISREG(st.st_mode) ? Place::Regular : Place::Other;
        return 0;
    }
    if (errno != ENOENT) return errno;
    place = Place::Absent;
    return 0;
}

// Whether the regular file at path holds bytes, and nothing more.
bool Holds(const std::string& path, std::string_view bytes) {
    std::string held;
    return ReadRegularFile(path, bytes.size() + 1, held) == 0 && held == bytes;
}

std::string Folded(const std::string& name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toCaseFolded().toStdString();
}

void Fail(FolderEntry& entry, const std::string& path, const FailureReason& reason) {
    entry.errorPath = path;
    entry.reason = reason;
    entry.error = path + ": " + EnglishText(reason);
}

}  // namespace

FilmFolder::FilmFolder(std::string dir, bool replace) : dir_(std::move(dir)), replace_(replace) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

FolderEntry FilmFolder::Claim(std::string_view title, const EntryFilm& film) {
    FolderEntry entry;
    const std::string base = FilmFileName(title);
    const std::string prefix = dir_ == "/" ? "/" : dir_ + "/";
    // Digits and '-' fold to themselves: a numbered name folds as its base, numbered.
    const std::string foldedBase = Folded(base);
    auto suffix = [](int number) {
        return number == 1 ? std::string() : "-" + std::to_string(number);
    };
    // Every number below first is given already: a title repeated a million times is numbered
    // in a million steps, not a million squared.
    int& first = firstUngiven_.try_emplace(foldedBase, 1).first->second;
    for (int number = first; number <= kMaxNumber; ++number) {
        const std::string name = base + suffix(number);
        const std::string folded = foldedBase + suffix(number);
        if (given_.count(folded)) continue;
        entry.film = prefix + name + ".Film";
        std::string poster = BuildPosterPath(entry.film);
        Place filmPlace = Place::Absent, posterPlace = Place::Absent;
        for (const auto& [path, place] :
             {std::pair{&entry.film, &filmPlace}, std::pair{&poster, &posterPlace}}) {
            if (const int error = PlaceAt(*path, *place); error != 0) {
                Fail(entry, *path, SystemFailure(error));
                return entry;
            }
        }
        const bool free = filmPlace == Place::Absent && posterPlace == Place::Absent;
        const bool sameFilm = filmPlace == Place::Regular && Holds(entry.film, film.film.bytes);
        const bool samePoster =
            film.HasPoster() ? posterPlace == Place::Regular && Holds(poster, film.poster.jpeg)
                             : posterPlace == Place::Absent;
        const bool replaceable =
            replace_ && filmPlace != Place::Other && posterPlace != Place::Other;
        // Not replacing, the film's texts decide: a poster changed by hand is the person's own.
        const bool already = sameFilm && (!replace_ || samePoster);
        if (!free && !already && !replaceable) {
            if (entry.passedOver.empty()) entry.passedOver = entry.film;
            continue;
        }
        given_.insert(folded);
        while (given_.count(foldedBase + suffix(first))) ++first;
        entry.outcome =
            already ? FolderEntry::Outcome::AlreadyThere : FolderEntry::Outcome::Claimed;
        entry.posterThere = posterPlace == Place::Regular;
        return entry;
    }
    entry.film = prefix + base + ".Film";
    entry.errorPath = entry.film;
    entry.error = entry.film + ": no free name up to \xC2\xAB " + base + "-" +
                  std::to_string(kMaxNumber) + " \xC2\xBB";
    return entry;
}

void FilmFolder::Write(FolderEntry& entry, const EntryFilm& film) {
    if (entry.outcome != FolderEntry::Outcome::Claimed) return;
    entry.outcome = FolderEntry::Outcome::Failed;
    const std::string poster = BuildPosterPath(entry.film);
    FailureReason reason;
    if (film.HasPoster()) {
        if (!WritePoster(entry.film, film.poster.jpeg, reason)) {
            Fail(entry, poster, reason);
            return;
        }
        entry.poster = poster;
    }
    if (!SaveFilmFile(entry.film, film.film.bytes, reason)) {
        Fail(entry, entry.film, reason);
        if (film.HasPoster() && !entry.posterThere) ::unlink(poster.c_str());
        entry.poster.clear();
        return;
    }
    if (!film.HasPoster() && entry.posterThere) {
        if (::unlink(poster.c_str()) != 0) {
            Fail(entry, poster, SystemFailure(errno));
            return;
        }
        entry.oldPosterRemoved = true;
    }
    entry.outcome = FolderEntry::Outcome::Written;
}

FolderEntry FilmFolder::Add(std::string_view title, const EntryFilm& film) {
    FolderEntry entry = Claim(title, film);
    Write(entry, film);
    return entry;
}

bool PrepareFilmFolder(const std::string& dir, std::string& error, FailureReason* reason) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(dir, failure);
    if (std::filesystem::is_directory(status)) return true;
    if (std::filesystem::exists(status)) {
        error = "not a folder";
        if (reason) *reason = SystemFailure(ENOTDIR);
        return false;
    }
    if (!failure || failure == std::errc::no_such_file_or_directory)
        std::filesystem::create_directories(dir, failure);
    if (!failure) return true;
    error = SystemReason(failure.value());
    if (reason) *reason = SystemFailure(failure.value());
    return false;
}

}  // namespace velorine
