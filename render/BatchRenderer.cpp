#include "render/BatchRenderer.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "render/CoverFiles.h"
#include "render/FilmNotes.h"
#include "render/PdfMerge.h"

namespace velorine {

namespace {

// Longest run of pages in one part document of a parallel PDF. Each run costs a writer set-up
// and a font subset of its own (some 6 ms and 10 KB); longer runs than this gain nothing and
// hold more pages in memory until they are joined.
constexpr std::size_t kMaxPagesPerRun = 8;

struct Failure {
    std::string path, reason;
};

// What the workers found, handed to the calling thread in the order of the films.
class Board {
public:
    explicit Board(std::size_t films) : slots_(films) {}

    // notes: warnings about the film, reported before it is counted done.
    void Finish(std::size_t film, const Failure* failure = nullptr,
                std::vector<Failure> notes = {}) {
        {
            const std::lock_guard lock(mutex_);
            slots_[film].done = true;
            if (failure) slots_[film].failure = *failure;
            slots_[film].notes = std::move(notes);
        }
        changed_.notify_all();
    }
    // The output cannot be made: every worker stops at its next film.
    void Stop(Failure failure) {
        {
            const std::lock_guard lock(mutex_);
            if (!fatal_) fatal_ = std::make_unique<Failure>(std::move(failure));
            stopped_ = true;
        }
        changed_.notify_all();
    }
    bool Stopped() const { return stopped_; }

    // Reports the films in order as they are done, until all are or the batch stops. True when
    // a film failed.
    bool Deliver(const BatchEvents& events) {
        bool failed = false;
        std::unique_lock lock(mutex_);
        for (; next_ < slots_.size(); ++next_) {
            changed_.wait(lock, [&] { return slots_[next_].done || fatal_; });
            if (!slots_[next_].done) break;
            const Slot slot = slots_[next_];
            lock.unlock();
            for (const Failure& note : slot.notes) events.report(note.path, note.reason);
            if (!slot.failure.path.empty()) {
                events.report(slot.failure.path, slot.failure.reason);
                failed = true;
            }
            events.step();
            lock.lock();
        }
        return failed;
    }
    // After the workers have ended: the failures not delivered, then the reason the batch
    // stopped. False when it did not stop.
    bool ReportStop(const BatchEvents& events) {
        if (!fatal_) return false;
        for (std::size_t i = next_; i < slots_.size(); ++i)
            if (!slots_[i].failure.path.empty())
                events.report(slots_[i].failure.path, slots_[i].failure.reason);
        events.report(fatal_->path, fatal_->reason);
        return true;
    }

private:
    struct Slot {
        bool done = false;
        Failure failure;  // empty path: none
        std::vector<Failure> notes;
    };
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    std::size_t next_ = 0;
    std::unique_ptr<Failure> fatal_;
    std::atomic<bool> stopped_{false};
};

// A picture of one's own for each worker: drawing one with a transparent colour keeps rows
// prepared inside it, which two threads must not share.
std::unique_ptr<CImageObject> CopyOf(CImageObject* image) {
    if (!image || !image->IsValid()) return nullptr;
    auto copy = std::make_unique<CImageObject>();
    if (copy->Create(1, 1, 8, -1) == 0 || copy->GetImpl()->CopyImageFrom(*image->GetImpl()) != 1)
        return nullptr;
    return copy;
}

// One worker's copy of the job.
struct WorkerJob {
    explicit WorkerJob(const CoverJob& shared)
        : job(shared),
          background(CopyOf(shared.background)),
          tiled(shared.style.IsFondImage ? shared.background : nullptr) {
        if (background) job.background = background.get();
        job.pictureSkipped = [this](int width, int height) {
            skipped.push_back(PictureSkippedNote(width, height));
        };
    }
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;
    // The film's warnings, read when it is open, then those of its drawing; taken for the film.
    std::vector<Failure> TakeNotes(const CVelorineDoc& film, const std::string& path) {
        std::vector<Failure> notes;
        for (std::string& note : FilmNotes(film, tiled)) notes.push_back({path, std::move(note)});
        for (std::string& note : skipped) notes.push_back({path, std::move(note)});
        skipped.clear();
        return notes;
    }
    CoverJob job;
    std::unique_ptr<CImageObject> background;
    CImageObject* tiled;  // the background as loaded, when the covers are tiled with it
    std::vector<std::string> skipped;
};

// Runs work on count threads while the calling thread delivers what they find, and runs
// alongside (on a thread of its own) when given. True when a film failed.
bool RunWorkers(int count, const std::function<void()>& work, Board& board,
                const BatchEvents& events, const std::function<void()>& alongside = {}) {
    // Fonts are found once, before the threads look them up.
    QFontDatabase::families();
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) threads.emplace_back(work);
    std::thread other;
    if (alongside) other = std::thread(alongside);
    const bool failed = board.Deliver(events);
    for (std::thread& t : threads) t.join();
    if (other.joinable()) other.join();
    return failed;
}

// The parts of a parallel PDF: drawn on the workers, joined in order on the calling thread.
class PartQueue {
public:
    PartQueue(std::size_t parts, std::size_t window) : parts_(parts), window_(window) {}

    // Blocks while part is too far ahead of the joining; false when the batch stopped.
    bool WaitForRoom(std::size_t part, const Board& board) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return part < joined_ + window_ || board.Stopped() || stop_; });
        return part < joined_ + window_;
    }
    void Ready(std::size_t part, QByteArray bytes, int pages) {
        {
            const std::lock_guard lock(mutex_);
            parts_[part] = {true, std::move(bytes), pages};
        }
        ready_.notify_all();
    }
    // The next part to join, once it is drawn; false after the last or when the batch stopped.
    bool Next(QByteArray& bytes, int& pages, const Board& board) {
        std::unique_lock lock(mutex_);
        if (joined_ == parts_.size()) return false;
        ready_.wait(lock, [&] { return parts_[joined_].ready || board.Stopped() || stop_; });
        if (!parts_[joined_].ready) return false;
        bytes = std::move(parts_[joined_].bytes);
        pages = parts_[joined_].pages;
        ++joined_;
        lock.unlock();
        room_.notify_all();
        return true;
    }
    // The memory of joined parts, for the next parts: a fresh buffer for every part would be
    // fresh pages for the system to clear.
    QByteArray TakeBuffer() {
        const std::lock_guard lock(mutex_);
        if (spare_.empty()) return {};
        QByteArray b = std::move(spare_.back());
        spare_.pop_back();
        return b;
    }
    void GiveBuffer(QByteArray bytes) {
        bytes.resize(0);  // keeps its capacity
        const std::lock_guard lock(mutex_);
        if (spare_.size() < window_) spare_.push_back(std::move(bytes));
    }
    // Wakes every wait (the batch stopped).
    void Wake() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        ready_.notify_all();
        room_.notify_all();
    }

private:
    struct Part {
        bool ready = false;
        QByteArray bytes;
        int pages = 0;
    };
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::vector<Part> parts_;
    std::size_t window_, joined_ = 0;
    bool stop_ = false;
    std::vector<QByteArray> spare_;
};

int RenderPdf(const std::vector<std::string>& films, const std::string& output, const CoverJob& job,
              int jobs, const BatchEvents& events) {
    const std::size_t perRun = PagesPerRun(films.size(), jobs);
    const std::size_t runs = (films.size() + perRun - 1) / perRun;
    const int workers = int(std::min<std::size_t>(std::size_t(jobs), runs));
    Board board(films.size());
    // Parts drawn but not joined yet are held in memory: a few per worker at most.
    PartQueue queue(runs, std::size_t(workers) * 2);
    std::atomic<std::size_t> nextRun{0};
    const auto work = [&] {
        WorkerJob mine(job);
        for (std::size_t run; (run = nextRun++) < runs && queue.WaitForRoom(run, board);) {
            QByteArray bytes = queue.TakeBuffer();
            QBuffer part(&bytes);
            part.open(QIODevice::WriteOnly);
            PdfCoverWriter writer(part, mine.job);
            int pages = 0;
            const std::size_t end = std::min(films.size(), (run + 1) * perRun);
            for (std::size_t i = run * perRun; i < end && !board.Stopped(); ++i) {
                CVelorineDoc film;
                std::string error;
                if (!film.OnOpenDocument(films[i], error)) {
                    const Failure failure{films[i], error};
                    board.Finish(i, &failure);
                    continue;
                }
                if (!writer.AddPage(film, error)) {
                    board.Stop({output, error});
                    queue.Wake();
                    return;
                }
                ++pages;
                board.Finish(i, nullptr, mine.TakeNotes(film, films[i]));
            }
            std::string error;
            if (pages > 0 && !writer.Finish(error)) {
                board.Stop({output, error});
                queue.Wake();
                return;
            }
            part.close();
            queue.Ready(run, std::move(bytes), pages);
        }
    };

    // The calling thread joins the parts as they come, the output opened with the first page.
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<PdfPageJoiner> joiner;
    const auto join = [&] {
        QByteArray bytes;
        int pages = 0;
        std::string error;
        while (queue.Next(bytes, pages, board)) {
            if (pages == 0) continue;
            if (!file) {
                file = std::make_unique<QSaveFile>(QString::fromStdString(output));
                if (!file->open(QIODevice::WriteOnly)) {
                    board.Stop({output, file->errorString().toStdString()});
                    break;
                }
                joiner = std::make_unique<PdfPageJoiner>(*file);
            }
            if (!joiner->Append(bytes, error)) {
                board.Stop({output, error});
                break;
            }
            queue.GiveBuffer(std::move(bytes));
        }
        queue.Wake();
    };
    const bool filmFailed = RunWorkers(workers, work, board, events, join);
    if (board.ReportStop(events)) return 1;
    if (!joiner) {
        // Every film failed: they are reported already, and there is no document.
        if (!filmFailed) events.report(output, "no page to write");
        return 1;
    }
    std::string error;
    if (!joiner->Finish(error)) {
        events.report(output, error);
        return 1;
    }
    if (!file->commit()) {
        events.report(output, file->errorString().toStdString());
        return 1;
    }
    return filmFailed ? 1 : 0;
}

int RenderFiles(OutputKind kind, const std::vector<std::string>& films, const std::string& output,
                const CoverJob& job, int jobs, const BatchEvents& events) {
    Board board(films.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        WorkerJob mine(job);
        for (std::size_t i; (i = next++) < films.size();) {
            CVelorineDoc film;
            std::string error;
            if (!film.OnOpenDocument(films[i], error)) {
                const Failure failure{films[i], error};
                board.Finish(i, &failure);
                continue;
            }
            const std::string out = films.size() == 1 ? output : NumberedPath(output, int(i + 1));
            bool ok = false;
            switch (kind) {
                case OutputKind::Png:
                    ok = WritePng(out, film, mine.job, error);
                    break;
                case OutputKind::Svg:
                    ok = WriteSvg(out, film, mine.job, error);
                    break;
                case OutputKind::Trace:
                    ok = WriteTrace(out, film, mine.job, error);
                    break;
                case OutputKind::Pdf:
                    break;
            }
            const Failure failure{out, error};
            board.Finish(i, ok ? nullptr : &failure, mine.TakeNotes(film, films[i]));
        }
    };
    return RunWorkers(int(std::min<std::size_t>(std::size_t(jobs), films.size())), work, board,
                      events)
               ? 1
               : 0;
}

}  // namespace

int DefaultJobs() { return std::max(1, QThread::idealThreadCount()); }

std::size_t PagesPerRun(std::size_t films, int jobs) {
    const std::size_t workers = std::size_t(std::max(1, jobs));
    return std::clamp<std::size_t>((films + 2 * workers - 1) / (2 * workers), 1, kMaxPagesPerRun);
}

int RenderBatch(OutputKind kind, const std::vector<std::string>& films, const std::string& output,
                const CoverJob& job, int jobs, const BatchEvents& events) {
    if (films.empty()) return 0;
    jobs = std::max(1, jobs);
    if (kind == OutputKind::Pdf) return RenderPdf(films, output, job, jobs, events);
    return RenderFiles(kind, films, output, job, jobs, events);
}

}  // namespace velorine
