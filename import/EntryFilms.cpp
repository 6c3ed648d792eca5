#include "import/EntryFilms.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace velorine {

namespace {

// Films made ahead of take, for each thread: enough to keep every thread busy while take
// works, few enough that only a handful of posters wait in memory.
constexpr std::size_t kAheadPerThread = 2;

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;
// Under an address-space limit: what is kept free for Qt and the C library, and what each
// further thread reserves of it: its stack, its heap arena (64 MiB on 64-bit systems), and a
// poster being converted.
constexpr std::uint64_t kAddressReserve = 96 * kMiB;
constexpr std::uint64_t kArenaReservation = 64 * kMiB;
constexpr std::uint64_t kThreadWork = 64 * kMiB;
// The C library's stack for threads when the stack has no limit.
constexpr std::uint64_t kUnlimitedStack = 32 * kMiB;

// As many of threads as an address-space limit (ulimit -v) leaves room for, none when it leaves
// room for no other than the caller's: past it, a thread's first allocation would fail where one
// thread fewer imports every film.
std::size_t ThreadsWithinLimit(std::size_t threads) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return threads;
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const std::uint64_t mapped = pages * std::uint64_t(::sysconf(_SC_PAGESIZE)) + kAddressReserve;
    rlimit stack{};
    const std::uint64_t stackBytes =
        ::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
            ? std::uint64_t(stack.rlim_cur)
            : kUnlimitedStack;
    const std::uint64_t room = limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
    const std::uint64_t perThread = stackBytes + kArenaReservation + kThreadWork;
    return std::min<std::uint64_t>(threads, room / perThread);
}

struct Made {
    EntryFilm film;
    std::optional<FolderEntry> placed;
};

// What making an entry's film takes, step by step, on whichever thread.
class Maker {
public:
    Maker(const CollectionEntries& entries, FilmFolder* into, EntryPosters& posters,
          PosterImage image)
        : entries_(entries), into_(into), posters_(posters), image_(image) {}

    // The entry and its film, without the poster.
    void Begin(std::size_t i, CollectionEntry& entry, Made& made) const {
        try {
            entry = entries_[i];
            made.film = MakeEntryFilmWithoutPoster(entry);
        } catch (const std::bad_alloc&) {
            ShortOfMemory(made);
        }
    }
    // The film's name in the folder, when it makes one.
    void Claim(Made& made) const {
        if (!into_ || !made.film.Ok() || made.film.shortOfMemory) return;
        try {
            made.placed = into_->Claim(made.film.texts.title, made.film);
        } catch (const std::bad_alloc&) {
            ShortOfMemory(made);
        }
    }
    // The poster, once the film is to be written (or there is no folder), then the files.
    void Finish(const CollectionEntry& entry, Made& made) const {
        if (made.film.shortOfMemory || !made.film.Ok()) return;
        if (into_ && (!made.placed || made.placed->outcome != FolderEntry::Outcome::Claimed))
            return;
        try {
            AddEntryPoster(entry, made.film, image_, &posters_);
            CollectionReason why;
            if (into_ && made.film.HasPoster() &&
                !posters_.Write(entry.picture, made.film.poster.jpeg.size(), why)) {
                made.film.poster = {};
                AddWarning(made.film.warnings, made.film.warningReasons,
                           WarningAbout(entry,
                                        CollectionReason(CollectionCode::kPosterNotShown,
                                                         entry.picture.location),
                                        std::move(why)));
            }
            if (into_) into_->Write(*made.placed, made.film);
        } catch (const std::bad_alloc&) {
            ShortOfMemory(made);
        }
    }

private:
    static void ShortOfMemory(Made& made) {
        made.film.shortOfMemory = true;
        made.film.poster = {};
        // A film claimed and not written frees nothing: its name stays given, unused.
        if (made.placed) {
            made.placed->outcome = FolderEntry::Outcome::Failed;
            made.placed->reason = FailureReason(ReasonCode::kOutOfMemory);
            made.placed->errorPath = made.placed->film;
            made.placed->error = made.placed->film + ": " + std::string(kOutOfMemoryReason);
        }
    }

    const CollectionEntries& entries_;
    FilmFolder* into_;
    EntryPosters& posters_;
    PosterImage image_;
};

// Each wait on a condition of its own, each woken alone: with many threads, one state change
// that woke them all would cost more than the small films they make.
class Pipeline {
public:
    Pipeline(const Maker& maker, std::size_t count, bool claims, std::size_t window)
        : maker_(maker),
          count_(count),
          claims_(claims),
          window_(window),
          made_(window),
          turns_(window) {}

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            room_.wait(lock, [&] { return stop_ || next_ >= count_ || next_ < taken_ + window_; });
            if (stop_ || next_ >= count_) return;
            const std::size_t i = next_++;
            lock.unlock();
            CollectionEntry entry;
            Made made;
            maker_.Begin(i, entry, made);
            lock.lock();
            if (claims_) {
                // Names are given in the entries' order, whichever thread made which film.
                turns_[i % window_].wait(lock, [&] { return stop_ || claimed_ == i; });
                if (stop_) continue;
                maker_.Claim(made);
                ++claimed_;
                turns_[claimed_ % window_].notify_one();
            }
            lock.unlock();
            maker_.Finish(entry, made);
            lock.lock();
            made_[i % window_] = std::move(made);
            if (i == taken_) delivered_.notify_one();
        }
    }

    std::size_t Deliver(const TakeEntryFilm& take) {
        std::size_t i = 0;
        for (; i < count_; ++i) {
            std::optional<Made> made;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                std::optional<Made>& slot = made_[i % window_];
                // Once stopped, only what was claimed is still to come.
                delivered_.wait(lock, [&] { return slot || (stop_ && !Coming(i)); });
                if (!slot) break;
                made = std::move(slot);
                slot.reset();
            }
            const bool more = take(i, made->film, made->placed ? &*made->placed : nullptr);
            std::lock_guard<std::mutex> lock(mutex_);
            taken_ = i + 1;
            if (!more) Stop();
            room_.notify_one();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        Stop();
        return i;
    }

private:
    // Whether entry i is still to be handed over after a stop: claimed in the folder, since
    // its files are being written.
    bool Coming(std::size_t i) const { return claims_ && i < claimed_; }
    void Stop() {
        stop_ = true;
        room_.notify_all();
        for (std::condition_variable& turn : turns_) turn.notify_all();
    }

    const Maker& maker_;
    std::size_t count_;
    bool claims_;
    std::size_t window_;
    std::mutex mutex_;
    std::vector<std::optional<Made>> made_;       // entry i at i % window_
    std::condition_variable room_;                // for a worker: the window has room
    std::condition_variable delivered_;           // for take: the next entry is made
    std::vector<std::condition_variable> turns_;  // for entry i's worker: its turn to claim
    std::size_t next_ = 0;                        // the next entry a thread starts
    std::size_t claimed_ = 0;                     // the entries whose name is decided
    std::size_t taken_ = 0;                       // the entries handed to take
    bool stop_ = false;
};

std::size_t OneAfterTheOther(const Maker& maker, std::size_t count, const TakeEntryFilm& take) {
    for (std::size_t i = 0; i < count; ++i) {
        CollectionEntry entry;
        Made made;
        maker.Begin(i, entry, made);
        maker.Claim(made);
        maker.Finish(entry, made);
        if (!take(i, made.film, made.placed ? &*made.placed : nullptr)) return i + 1;
    }
    return count;
}

}  // namespace

int DefaultImportThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

std::size_t ForEachEntryFilm(const CollectionEntries& entries, int threads,
                             const TakeEntryFilm& take, FilmFolder* into, EntryPosters* posters,
                             PosterImage image) {
    EntryPosters ownPosters(0);
    const Maker maker(entries, into, posters ? *posters : ownPosters, image);
    const std::size_t workers =
        ThreadsWithinLimit(std::min<std::size_t>(std::max(threads, 1), entries.size()));
    if (workers <= 1) return OneAfterTheOther(maker, entries.size(), take);
    Pipeline pipeline(maker, entries.size(), into != nullptr, workers * kAheadPerThread);
    std::vector<std::thread> pool;
    pool.reserve(workers);
    // A thread the system refuses (no memory for its stack under an address-space limit) leaves
    // the entries to the others.
    for (std::size_t t = 0; t < workers; ++t) {
        try {
            pool.emplace_back([&] { pipeline.Work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
    if (pool.empty()) return OneAfterTheOther(maker, entries.size(), take);
    const std::size_t taken = pipeline.Deliver(take);
    for (std::thread& thread : pool) thread.join();
    return taken;
}

}  // namespace velorine
