#include "render/BatchRenderer.h"

#include <malloc.h>

#include <QFontDatabase>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "platform/qt/PictureBuffers.h"
#include "render/AtomicFileDevice.h"
#include "render/BatchNotes.h"
#include "render/FilmCosts.h"
#include "render/MemoryBudget.h"
#include "render/PdfMerge.h"
#include "render/PdfParts.h"
#include "render/PdfPictures.h"
#include "render/WorkerThreads.h"

namespace velorine {

namespace {

// Parts waiting to be joined before a worker must join them itself.
constexpr std::size_t kMaxWaitingParts = 2;

// A picture of one's own for each worker but the calling thread: drawing one with a
// transparent colour keeps rows prepared inside it, which two threads must not share.
std::unique_ptr<CImageObject> CopyOf(CImageObject* image) {
    if (!image || !image->IsValid()) return nullptr;
    auto copy = std::make_unique<CImageObject>();
    if (copy->Create(1, 1, 8, -1) == 0 || copy->GetImpl()->CopyImageFrom(*image->GetImpl()) != 1)
        return nullptr;
    return copy;
}

// One worker's copy of the job, and what the drawing of its film in hand tells.
struct Worker {
    Worker(const CoverJob& shared, bool ownBackground) : job(shared) {
        if (ownBackground) {
            background = CopyOf(shared.background);
            if (background) job.background = background.get();
        }
        notes.Collect(job);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    CoverJob job;
    std::unique_ptr<CImageObject> background;
    DrawingNotes notes;
};

// A poster left out, or cut short, for lack of memory: drawn again alone, the film may have it.
bool PosterShortOfMemory(const CVelorineDoc& film) { return IsOutOfMemory(film.m_posterProblem); }

// What a large film freed, handed back to the system: kept for reuse, it would be held unseen by
// the budget for the rest of the batch.
void GiveMemoryBack() {
    ReleaseIdlePictureBuffers();
    malloc_trim(0);
}

// How a film's attempt ended.
enum class Attempt {
    Done,   // drawn, or reported
    Again,  // memory ran short while other films held some: to be drawn again alone
    Lost,   // memory ran short in the middle of a PDF page: the worker's part is unusable
};

// What every road shares: the films, the budget, the board, the next film to take.
class Batch {
public:
    Batch(OutputKind kind, const FilmSources& films, std::string output, const CoverJob& job,
          FilmBoard& board)
        : kind_(kind), films_(films), output_(std::move(output)), job_(job), board_(board) {}
    virtual ~Batch() = default;

    // How many workers the films are worth: their work guessed from the charges of up to
    // kSampled of them, spread over the batch (each a look at a poster's header).
    int WorkersWorth() const {
        constexpr std::size_t kSampled = 16;
        const std::size_t count = films_.size(), sampled = std::min(count, kSampled);
        double ms = 0;
        for (std::size_t k = 0; k < sampled; ++k)
            ms += FilmWorkMs(kind_, job_, CostOf(k * count / sampled));
        return WorkersForWork(count, ms / double(sampled), DefaultJobs());
    }

    // How many workers the memory allows, and what it leaves for the films.
    BatchPlan Plan(int jobs) {
        if (jobs <= 0) jobs = WorkersWorth();
        const MemoryLimits limits = MeasureMemoryLimits();
        std::int64_t largest = 0;
        // Under an address-space limit every thread reserves much of it for the whole batch, so
        // the largest film must be known before they start: each poster's header is read now,
        // once. Without such a limit threads cost little, and the films are looked at as they
        // come.
        if (limits.addressRoom >= 0) {
            costs_.resize(films_.size());
            for (std::size_t i = 0; i < films_.size(); ++i)
                largest = std::max(largest, costs_[i] = CostOf(i));
        }
        return PlanBatch(jobs, films_.size(), WorkerCost(kind_, job_),
                         SmallestFilmCost(kind_, job_), largest, limits);
    }

    // Runs the batch on up to workers workers, told what the budget gives the films.
    void Run(int workers, std::int64_t filmBudget, const BatchEvents& events) {
        budget_ = std::make_unique<MemoryBudget>(filmBudget);
        alone_ = workers == 1;
        partGrowth_ = PdfPartGrowth(workers);
        WorkerThreads threads(workers, [this] { WorkGuarded(true); });
        // The fonts are found while the other workers read their first films and posters (the
        // database is the threads' to share; one that needs it sooner waits for it).
        QFontDatabase::families();
        if (threads.Workers() < workers) {
            alone_ = threads.Workers() == 1;
            events.notice("rendering on " + std::to_string(threads.Workers()) +
                          " threads instead of " + std::to_string(workers) +
                          ": no more could be started (" + threads.Refusal() + ")");
        }
        WorkGuarded(false);
        threads.Join();
        // Films no worker could take (none could even set up for lack of memory): tried alone,
        // and told as out of memory by the board if that fails too.
        if (next_ < films_.size() && !board_.Stopped()) {
            alone_ = true;
            WorkGuarded(false);
        }
    }

protected:
    virtual void Work(Worker& worker) = 0;

    void WorkGuarded(bool ownBackground) {
        try {
            Worker worker(job_, ownBackground);
            Work(worker);
        } catch (const std::bad_alloc&) {
            // No memory to set a worker up: the others take its films.
        }
    }
    // The next film to draw, or false when there is none or the batch stopped.
    bool Take(std::size_t& film) {
        if (board_.Stopped()) return false;
        film = next_++;
        return film < films_.size();
    }
    std::int64_t CostOf(std::size_t film) const noexcept {
        if (film < costs_.size() && costs_[film] > 0) return costs_[film];
        return films_[film]->Cost(kind_, job_);
    }
    // Opens the film with what opening it said, or reports that and why there is nothing to
    // draw.
    bool Open(CVelorineDoc& film, std::size_t i, std::vector<std::string>& said) {
        std::string error;
        if (films_[i]->Open(film, said, error)) return true;
        board_.Finish(i, {{}, error.empty() ? "" : films_[i]->Name(), error, std::move(said)});
        return false;
    }
    // One attempt at a film with its cost charged to the budget; what a large film freed goes
    // back to the system once the charge is lifted.
    template <typename Try>
    Attempt Charged(std::size_t film, const Try& attempt) {
        const std::int64_t cost = CostOf(film);
        Attempt result;
        {
            const MemoryCharge charge(*budget_, cost);
            result = attempt();
        }
        if (cost > kGiveBackAfter) GiveMemoryBack();
        return result;
    }
    void FailForMemory(std::size_t film) {
        board_.FailAgain(film, films_[film]->Name(), std::string(kOutOfMemoryReason));
    }
    // A film whose poster memory was short for: drawn again alone, or, alone already, a
    // failure of the batch: its cover without the poster is not the cover asked for.
    Attempt ShortOfMemory(std::size_t film, bool alone) {
        if (!alone) return Attempt::Again;
        FailForMemory(film);
        return Attempt::Done;
    }

    OutputKind kind_;
    const FilmSources& films_;
    std::string output_;
    const CoverJob& job_;
    FilmBoard& board_;
    std::unique_ptr<MemoryBudget> budget_;
    std::atomic<bool> alone_{true};    // one worker: no film is ever drawn again
    std::vector<std::int64_t> costs_;  // of every film, when they were needed before the start
    std::int64_t partGrowth_ = kLongestPdfPart;
    std::atomic<std::size_t> next_{0};
};

// PNG, SVG and trace files: one film per worker at a time.
class FileBatch : public Batch {
public:
    using Batch::Batch;

private:
    void Work(Worker& worker) override {
        for (std::size_t i; Take(i);) {
            const Attempt attempt = Charged(i, [&] { return Render(worker, i, alone_); });
            if (attempt == Attempt::Again) {
                const MemoryCharge all(*budget_);
                GiveMemoryBack();
                Render(worker, i, true);
            }
        }
    }

    Attempt Render(Worker& worker, std::size_t i, bool alone) {
        try {
            CVelorineDoc film;
            std::vector<std::string> said;
            if (!Open(film, i, said)) return Attempt::Done;
            if (PosterShortOfMemory(film)) return ShortOfMemory(i, alone);
            worker.notes.Begin(film);
            const std::string out =
                films_.size() == 1 ? output_ : NumberedPath(output_, int(i + 1));
            std::string error;
            bool ok = false;
            switch (kind_) {
                case OutputKind::Png:
                    ok = WritePng(out, film, worker.job, error);
                    break;
                case OutputKind::Svg:
                    ok = WriteSvg(out, film, worker.job, error);
                    break;
                case OutputKind::Trace:
                    ok = WriteTrace(out, film, worker.job, error);
                    break;
                case OutputKind::Pdf:
                    break;
            }
            if (!ok && !alone && error == kPageTooLargeForMemory) return Attempt::Again;
            board_.Finish(i, {GatherFilmNotes(film, job_, worker.notes), ok ? "" : out,
                              ok ? "" : error, std::move(said)});
        } catch (const std::bad_alloc&) {
            if (!alone) return Attempt::Again;
            FailForMemory(i);
        }
        return Attempt::Done;
    }
};

// One PDF: each worker draws into parts of its own, handed on to the joining.
class PdfBatch : public Batch {
public:
    PdfBatch(const FilmSources& films, std::string output, const CoverJob& job, FilmBoard& board,
             PdfPageJoiner& joiner, PdfJoining& joining)
        : Batch(OutputKind::Pdf, films, std::move(output), job, board),
          joiner_(joiner),
          joining_(joining) {}

private:
    void Work(Worker& worker) override {
        PdfPart part;
        for (std::size_t i; Take(i);) {
            const Attempt attempt = Charged(i, [&] { return Add(worker, part, i, alone_); });
            if (attempt == Attempt::Again) {
                Hand(worker, part, false);
                DrawAlone(worker, {i});
            } else if (attempt == Attempt::Lost) {
                std::vector<std::size_t> again = part.Films();
                again.push_back(i);
                part.Discard();
                DrawAlone(worker, again);
            }
            if (part.Growth() >= partGrowth_) Hand(worker, part, false);
        }
        Hand(worker, part, false);
    }

    Attempt Add(Worker& worker, PdfPart& part, std::size_t i, bool alone) {
        try {
            CVelorineDoc film;
            std::vector<std::string> said;
            if (!Open(film, i, said)) return Attempt::Done;
            if (PosterShortOfMemory(film)) return ShortOfMemory(i, alone);
            worker.notes.Begin(film);
            std::string error;
            if (!part.AddPage(film, i, worker.job, error)) {
                board_.Stop(output_, error);
                return Attempt::Done;
            }
            board_.Finish(i, {GatherFilmNotes(film, job_, worker.notes), {}, {}, std::move(said)});
            return Attempt::Done;
        } catch (const std::bad_alloc&) {
            return Attempt::Lost;
        }
    }

    // Each film alone in memory and in a part of its own, so that one that fails even so
    // takes no other with it.
    void DrawAlone(Worker& worker, const std::vector<std::size_t>& films) {
        const MemoryCharge all(*budget_);
        GiveMemoryBack();
        for (std::size_t i : films) {
            if (board_.Stopped()) return;
            PdfPart part;
            if (Add(worker, part, i, true) == Attempt::Lost) {
                part.Discard();
                FailForMemory(i);
                continue;
            }
            Hand(worker, part, true);
        }
    }

    void Hand(Worker& worker, PdfPart& part, bool alone) {
        if (part.Empty()) return;
        PreparedPdfPart prepared;
        std::string error;
        // Ending the part and its waiting to be written take memory beside the films being
        // drawn: charged like a film's, held until the part is written. Drawn alone, the film
        // holds the whole budget already.
        std::unique_ptr<MemoryCharge> charge;
        try {
            if (!alone) charge = std::make_unique<MemoryCharge>(*budget_, part.EndCost());
            if (!part.Prepare(joiner_, prepared, error)) {
                board_.Stop(output_, error);
                return;
            }
        } catch (const std::bad_alloc&) {
            const std::vector<std::size_t> lost = part.Films();
            part.Discard();
            charge.reset();  // drawing alone waits until nothing else is held
            if (alone) {
                for (std::size_t i : lost) FailForMemory(i);
            } else {
                DrawAlone(worker, lost);
            }
            return;
        }
        joining_.Hand(std::move(prepared), std::move(charge));
    }

    PdfPageJoiner& joiner_;
    PdfJoining& joining_;
};

int RenderPdf(const FilmSources& films, const std::string& output, const CoverJob& job, int jobs,
              const BatchEvents& events) {
    // Opened first: an output that cannot be written is said before any film is drawn.
    AtomicFile file(output);
    if (!file.Open()) {
        events.report(output, file.ErrorText());
        return 1;
    }
    AtomicFileDevice device(file);
    PdfPageJoiner joiner(device, PagePoints(job.page.widthMm), PagePoints(job.page.heightMm),
                         PrintShopBoxes(job));
    FilmBoard board(films, events);
    PdfJoining joining(joiner, file, board, output, kMaxWaitingParts);
    PdfBatch batch(films, output, job, board, joiner, joining);
    const BatchPlan plan = batch.Plan(jobs);
    batch.Run(plan.workers, plan.filmBudget, events);
    joining.Drain();
    if (!board.Stopped()) {
        std::string error;
        // Every film failed: they are reported already, and there is no document.
        if (joiner.Pages() == 0) return board.End();
        if (!joiner.Finish(error) || file.Failed())
            board.Stop(output, file.Failed() ? file.ErrorText() : error);
        else if (!file.Commit())
            board.Stop(output, file.ErrorText());
    }
    return board.End();
}

}  // namespace

int DefaultJobs() { return std::max(1, QThread::idealThreadCount()); }

int RenderBatch(OutputKind kind, const FilmSources& films, const std::string& output,
                const CoverJob& job, int jobs, const BatchEvents& events) {
    if (films.empty()) return 0;
    if (kind == OutputKind::Pdf) return RenderPdf(films, output, job, jobs, events);
    FilmBoard board(films, events);
    FileBatch batch(kind, films, output, job, board);
    const BatchPlan plan = batch.Plan(jobs);
    batch.Run(plan.workers, plan.filmBudget, events);
    return board.End();
}

}  // namespace velorine
