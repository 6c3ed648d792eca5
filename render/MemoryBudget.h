// How much of the batch runs at once. Every worker thread costs memory before it draws anything
// (its stack, its heap, its copy of the background picture), and every film costs what its
// pictures take once decoded; a batch on many threads must fit where the same batch on one
// thread fits, so workers are started only as far as memory allows and each film waits, before
// it starts, until its cost fits beside the films being drawn. A film too large for the whole
// budget waits until it is alone: then it has what a one-thread batch would give it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace velorine {

// What is left to the process, as measured when the batch starts.
struct MemoryLimits {
    // Room under the address-space limit (RLIMIT_AS) and what each further thread reserves of
    // it (stack, heap arena); negative room: no limit.
    std::int64_t addressRoom = -1;
    std::int64_t addressPerThread = 0;
    // Room in the machine's available memory (MemAvailable), and what each further thread
    // takes of it; negative room: unknown.
    std::int64_t memoryRoom = -1;
    std::int64_t memoryPerThread = 0;
};

MemoryLimits MeasureMemoryLimits();

struct BatchPlan {
    int workers = 1;
    std::int64_t filmBudget = 0;  // for the films drawn at once
};

// Up to jobs workers (and no more than items), as many as leave room for a small film beside
// each worker's own cost (workerBytes: the background picture's copies) and for the largest
// film alone; one at least, whatever the room.
BatchPlan PlanBatch(int jobs, std::size_t items, std::int64_t workerBytes, std::int64_t smallFilm,
                    std::int64_t largestFilm, const MemoryLimits& limits);

class MemoryBudget {
public:
    explicit MemoryBudget(std::int64_t bytes) : bytes_(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Waits until cost fits beside what is held, or nothing is; then holds it. Takes are served
    // in the order they come, so a large film is not passed over for ever by small ones.
    void Take(std::int64_t cost);
    void Give(std::int64_t cost);
    // Waits until nothing else is held, then holds the whole budget (a film drawn again alone).
    std::int64_t TakeAll();

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::int64_t bytes_, held_ = 0;
    int holders_ = 0;
    std::uint64_t tickets_ = 0, serving_ = 0;
};

// What is held for a scope.
class MemoryCharge {
public:
    MemoryCharge(MemoryBudget& budget, std::int64_t cost) : budget_(budget), cost_(cost) {
        budget_.Take(cost_);
    }
    // The whole budget.
    explicit MemoryCharge(MemoryBudget& budget) : budget_(budget), cost_(budget.TakeAll()) {}
    ~MemoryCharge() { budget_.Give(cost_); }
    MemoryCharge(const MemoryCharge&) = delete;
    MemoryCharge& operator=(const MemoryCharge&) = delete;

private:
    MemoryBudget& budget_;
    std::int64_t cost_;
};

}  // namespace velorine
