#include "import/EntryFilms.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace velorine {

namespace {

// Films made ahead of take, for each thread: enough to keep every thread busy while take
// works, few enough that only a handful of posters wait in memory.
constexpr std::size_t kAheadPerThread = 2;

struct Made {
    EntryFilm film;
    std::optional<FolderEntry> placed;
};

class Pipeline {
public:
    Pipeline(const std::vector<CollectionEntry>& entries, FilmFolder* into, PosterImage image,
             std::size_t window)
        : entries_(entries), into_(into), image_(image), window_(window), made_(entries.size()) {}

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock,
                          [&] { return stop_ || next_ >= Count() || next_ < taken_ + window_; });
            if (stop_ || next_ >= Count()) return;
            const std::size_t i = next_++;
            lock.unlock();
            Made made{MakeEntryFilm(entries_[i], image_), std::nullopt};
            lock.lock();
            if (into_) {
                // Names are given in the entries' order, whichever thread made which film.
                changed_.wait(lock, [&] { return stop_ || claimed_ == i; });
                if (stop_) continue;
                if (made.film.Ok()) made.placed = into_->Claim(made.film.texts.title, made.film);
                ++claimed_;
                changed_.notify_all();
                lock.unlock();
                if (made.placed) FilmFolder::Write(*made.placed, made.film);
                lock.lock();
            }
            made_[i] = std::move(made);
            changed_.notify_all();
        }
    }

    std::size_t Deliver(const TakeEntryFilm& take) {
        std::size_t i = 0;
        for (; i < Count(); ++i) {
            std::optional<Made> made;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Once stopped, only what was claimed is still to come.
                changed_.wait(lock, [&] { return made_[i] || (stop_ && !Coming(i)); });
                if (!made_[i]) break;
                made = std::move(made_[i]);
                made_[i].reset();
            }
            const bool more = take(i, made->film, made->placed ? &*made->placed : nullptr);
            std::lock_guard<std::mutex> lock(mutex_);
            taken_ = i + 1;
            if (!more) stop_ = true;
            changed_.notify_all();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        changed_.notify_all();
        return i;
    }

private:
    std::size_t Count() const { return entries_.size(); }
    // Whether entry i is still to be handed over after a stop: claimed in the folder, since
    // its files are being written.
    bool Coming(std::size_t i) const { return into_ && i < claimed_; }

    const std::vector<CollectionEntry>& entries_;
    FilmFolder* into_;
    PosterImage image_;
    std::size_t window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::optional<Made>> made_;
    std::size_t next_ = 0;     // the next entry a thread starts
    std::size_t claimed_ = 0;  // the entries whose name is decided
    std::size_t taken_ = 0;    // the entries handed to take
    bool stop_ = false;
};

}  // namespace

int DefaultImportThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

std::size_t ForEachEntryFilm(const std::vector<CollectionEntry>& entries, int threads,
                             const TakeEntryFilm& take, FilmFolder* into, PosterImage image) {
    const std::size_t workers = std::min<std::size_t>(std::max(threads, 1), entries.size());
    if (workers <= 1) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const EntryFilm film = MakeEntryFilm(entries[i], image);
            std::optional<FolderEntry> placed;
            if (into && film.Ok()) placed = into->Add(film.texts.title, film);
            if (!take(i, film, placed ? &*placed : nullptr)) return i + 1;
        }
        return entries.size();
    }
    Pipeline pipeline(entries, into, image, workers * kAheadPerThread);
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < workers; ++t) pool.emplace_back([&] { pipeline.Work(); });
    const std::size_t taken = pipeline.Deliver(take);
    for (std::thread& thread : pool) thread.join();
    return taken;
}

}  // namespace velorine
