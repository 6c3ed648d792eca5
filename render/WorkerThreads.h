// The threads of a batch. The calling thread is always one of the workers, so a batch runs even
// when the system gives no thread at all (a process limit, an address-space limit): a thread
// that cannot be started means fewer workers, never a failure.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velorine {

class WorkerThreads {
public:
    // Starts up to workers - 1 threads, each running work, and stops at the first the system
    // refuses.
    WorkerThreads(int workers, const std::function<void()>& work);
    ~WorkerThreads() { Join(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // The threads started, with the calling thread.
    int Workers() const { return int(threads_.size()) + 1; }
    // Why a thread could not be started (the system's words), or empty.
    const std::string& Refusal() const { return refusal_; }
    void Join();

private:
    std::vector<std::thread> threads_;
    std::string refusal_;
};

}  // namespace velorine
