// How much of a batch runs at once: as many workers as memory leaves room for, and films that
// wait until their cost fits, the largest alone; as many as the films are worth by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "render/FilmCosts.h"
#include "render/MemoryBudget.h"

using namespace velorine;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

TEST(PlanBatch, StartsOnlyTheWorkersMemoryHasRoomFor) {
    MemoryLimits none;  // nothing known: every job
    MemoryLimits address;
    address.addressRoom = 400 * kMiB;
    address.addressPerThread = 84 * kMiB;
    MemoryLimits memory;
    memory.memoryRoom = 1000 * kMiB;
    memory.memoryPerThread = 12 * kMiB;
    struct Case {
        const char* name;
        int jobs;
        std::size_t films;
        std::int64_t workerBytes, largest;
        MemoryLimits limits;
        int workers;
    };
    const Case cases[] = {
        {"no limit", 16, 100, 0, 0, none, 16},
        {"fewer films than jobs", 16, 3, 0, 0, none, 3},
        // 5 workers: 4 x 84 MiB of reservations and 5 x 4 MiB films fit in 400 MiB, 6 do not.
        {"address space", 16, 100, 0, 0, address, 5},
        {"address space, a large film alone", 16, 100, 0, 300 * kMiB, address, 2},
        {"address space, a film larger than it all", 16, 100, 0, 900 * kMiB, address, 1},
        // Each worker's own copies of a background (60 MiB) and a film: 12 x 12 + 13 x 64 =
        // 976 MiB fit in 1000, 13 x 12 + 14 x 64 = 1052 do not.
        {"available memory and a background", 16, 100, 60 * kMiB, 0, memory, 13},
    };
    for (const Case& c : cases) {
        const BatchPlan plan =
            PlanBatch(c.jobs, c.films, c.workerBytes, 4 * kMiB, c.largest, c.limits);
        EXPECT_EQ(plan.workers, c.workers) << c.name;
        EXPECT_GE(plan.filmBudget, 0) << c.name;
    }
    EXPECT_EQ(PlanBatch(16, 100, 0, 4 * kMiB, 0, address).filmBudget, 400 * kMiB - 4 * 84 * kMiB);
}

// Workers that each hold a film for a while: how many held at once.
int MostAtOnce(MemoryBudget& budget, const std::vector<std::int64_t>& costs, int threads) {
    std::atomic<int> now{0}, most{0};
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < costs.size();) {
                const MemoryCharge charge(budget, costs[i]);
                const int held = ++now;
                int seen = most;
                while (held > seen && !most.compare_exchange_weak(seen, held)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --now;
            }
        });
    for (std::thread& t : workers) t.join();
    return most;
}

// A batch's default number of workers: each further one worth its start at a twentieth of the
// batch's work, never fewer than one nor more than the cores.
TEST(WorkersForWork, FewFilmsGetFewWorkersAndLongBatchesEveryCore) {
    CoverJob job;
    const double withPoster =
        FilmWorkMs(OutputKind::Pdf, job, FilmCost(OutputKind::Pdf, job, 600 * 900));
    const double withoutPoster =
        FilmWorkMs(OutputKind::Pdf, job, SmallestFilmCost(OutputKind::Pdf, job));
    EXPECT_GT(withPoster, 3 * withoutPoster);
    const struct {
        std::size_t films;
        double ms;
        int most, want;
    } cases[] = {
        {1, withPoster, 16, 1},     {10, withPoster, 16, 1},  {10, withoutPoster, 16, 1},
        {1000, withPoster, 16, 16}, {1000, withPoster, 1, 1}, {0, withPoster, 16, 1},
        {100, 1e9, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkersForWork(c.films, c.ms, c.most), c.want) << c.films << " films of " << c.ms;
    // A hundred films are worth a few workers, fewer without their posters to decode.
    const int hundred = WorkersForWork(100, withPoster, 16);
    EXPECT_GT(hundred, 1);
    EXPECT_LT(hundred, 16);
    EXPECT_LT(WorkersForWork(100, withoutPoster, 16), hundred);
    // Between the two ends, more films are worth more workers.
    int last = 1;
    for (std::size_t films = 10; films <= 1000; films += 10) {
        const int workers = WorkersForWork(films, withPoster, 16);
        EXPECT_GE(workers, last) << films;
        last = workers;
    }
    // A PNG page is more work than a PDF page of the same film.
    job.dpi = 300;
    EXPECT_GT(FilmWorkMs(OutputKind::Png, job, FilmCost(OutputKind::Png, job, 0)),
              10 * FilmWorkMs(OutputKind::Pdf, job, SmallestFilmCost(OutputKind::Pdf, job)));
}

TEST(MemoryBudget, FilmsWaitUntilTheyFitAndTheLargestRunAlone) {
    MemoryBudget budget(100);
    EXPECT_LE(MostAtOnce(budget, std::vector<std::int64_t>(40, 30), 8), 3);
    EXPECT_EQ(MostAtOnce(budget, std::vector<std::int64_t>(10, 150), 8), 1);
    EXPECT_GE(MostAtOnce(budget, std::vector<std::int64_t>(80, 1), 8), 2);
    // Films that must run alone, between small ones, are not passed over for ever: this ends.
    std::vector<std::int64_t> mixed(60, 10);
    mixed[5] = mixed[30] = 1000;
    MostAtOnce(budget, mixed, 8);

    // The whole budget: held by one only.
    std::atomic<bool> inside{false}, overlapped{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 5; ++i) {
                const MemoryCharge all(budget);
                if (inside.exchange(true)) overlapped = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                inside = false;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_FALSE(overlapped);
}

}  // namespace
