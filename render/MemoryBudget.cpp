#include "render/MemoryBudget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace velorine {

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
// Kept free: the font library, Qt and the C library's own heaps must never meet the limit
// (fontconfig does not survive a failed allocation), and the pool of picture buffers holds up
// to 96 MiB unused between films (platform/qt/PictureBuffers).
constexpr std::int64_t kAddressReserve = 192 * kMiB;
constexpr std::int64_t kMemoryReserve = 256 * kMiB;
// What a thread takes before its first film: its font caches, the PDF writer, its heap's
// first blocks.
constexpr std::int64_t kThreadWorkingSet = 12 * kMiB;
// The address space the C library reserves for each thread's heap arena: two of its 64 MiB
// heaps, as a PDF worker's page buffers, its part and its fonts fill more than one (measured:
// 85 to 110 MiB of address space a thread at rest).
constexpr std::int64_t kArenaReservation = 128 * kMiB;
// The C library's stack for threads when the stack limit is unlimited.
constexpr std::int64_t kUnlimitedStack = 32 * kMiB;
constexpr std::int64_t kPlenty = std::numeric_limits<std::int64_t>::max() / 4;

// A number from a kernel file: the first integer after key (or at the start, for an empty key).
std::int64_t KernelNumber(const std::string& path, const std::string& key = "") {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        std::istringstream value(line.substr(key.size()));
        std::int64_t n = -1;
        if (value >> n) return n;
        return -1;  // "max": no limit
    }
    return -1;
}

// Room in the process's memory control group (a container's limit), or -1 when it has none.
std::int64_t ControlGroupRoom() {
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        const std::string folder = "/sys/fs/cgroup" + line.substr(3);
        const std::int64_t max = KernelNumber(folder + "/memory.max");
        const std::int64_t current = KernelNumber(folder + "/memory.current");
        if (max < 0 || current < 0) return -1;
        return max - current;
    }
    return -1;
}

}  // namespace

MemoryLimits MeasureMemoryLimits() {
    MemoryLimits limits;
    rlimit as{};
    if (::getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY) {
        const std::int64_t page = ::sysconf(_SC_PAGESIZE);
        const std::int64_t mapped = KernelNumber("/proc/self/statm") * page;
        limits.addressRoom = std::max<std::int64_t>(
            0, std::int64_t(as.rlim_cur) - std::max<std::int64_t>(mapped, 0) - kAddressReserve);
        rlimit stack{};
        std::int64_t stackBytes = kUnlimitedStack;
        if (::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY)
            stackBytes = std::int64_t(stack.rlim_cur);
        limits.addressPerThread = stackBytes + kArenaReservation + kThreadWorkingSet;
    }
    std::int64_t available = KernelNumber("/proc/meminfo", "MemAvailable:");
    if (available >= 0) available *= 1024;
    const std::int64_t group = ControlGroupRoom();
    if (group >= 0 && (available < 0 || group < available)) available = group;
    if (available >= 0) {
        limits.memoryRoom = std::max<std::int64_t>(0, available - kMemoryReserve);
        limits.memoryPerThread = kThreadWorkingSet;
    }
    return limits;
}

BatchPlan PlanBatch(int jobs, std::size_t items, std::int64_t workerBytes, std::int64_t smallFilm,
                    std::int64_t largestFilm, const MemoryLimits& limits) {
    // What w workers leave for films under one limit; kPlenty without a limit.
    const auto left = [&](int w, std::int64_t room, std::int64_t perThread) {
        if (room < 0) return kPlenty;
        return room - std::int64_t(w - 1) * perThread - std::int64_t(w) * workerBytes;
    };
    const auto budget = [&](int w) {
        return std::min(left(w, limits.addressRoom, limits.addressPerThread),
                        left(w, limits.memoryRoom, limits.memoryPerThread));
    };
    BatchPlan plan;
    plan.workers = int(std::clamp<std::size_t>(items, 1, std::size_t(std::max(1, jobs))));
    // Every thread's reservation is held for the whole batch, even while it waits: too many
    // would leave the largest film no room where one thread would have had it.
    while (plan.workers > 1 &&
           budget(plan.workers) < std::max(std::int64_t(plan.workers) * smallFilm, largestFilm))
        --plan.workers;
    plan.filmBudget = std::max<std::int64_t>(0, budget(plan.workers));
    return plan;
}

void MemoryBudget::Take(std::int64_t cost) {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = tickets_++;
    freed_.wait(lock,
                [&] { return ticket == serving_ && (holders_ == 0 || held_ + cost <= bytes_); });
    ++serving_;
    held_ += cost;
    ++holders_;
    lock.unlock();
    freed_.notify_all();  // the next in line may fit too
}

void MemoryBudget::Give(std::int64_t cost) {
    {
        const std::lock_guard lock(mutex_);
        held_ -= cost;
        --holders_;
    }
    freed_.notify_all();
}

std::int64_t MemoryBudget::TakeAll() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = tickets_++;
    freed_.wait(lock, [&] { return ticket == serving_ && holders_ == 0; });
    ++serving_;
    held_ += bytes_;
    ++holders_;
    return bytes_;
}

}  // namespace velorine
