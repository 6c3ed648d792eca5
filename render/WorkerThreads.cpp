#include "render/WorkerThreads.h"

#include <new>
#include <system_error>

#include "platform/FailureReason.h"

namespace velorine {

WorkerThreads::WorkerThreads(int workers, const std::function<void()>& work) {
    try {
        threads_.reserve(std::size_t(workers > 1 ? workers - 1 : 0));
        for (int i = 1; i < workers; ++i) threads_.emplace_back(work);
    } catch (const std::system_error& e) {
        refusal_ = e.code().message();
    } catch (const std::bad_alloc&) {
        refusal_ = kOutOfMemoryReason;
    }
}

void WorkerThreads::Join() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
}

}  // namespace velorine
