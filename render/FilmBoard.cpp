#include "render/FilmBoard.h"

#include "platform/FailureReason.h"

namespace velorine {

FilmBoard::FilmBoard(const FilmSources& films, const BatchEvents& events)
    : films_(films), events_(events), slots_(films.size()) {}

void FilmBoard::Finish(std::size_t film, FilmOutcome outcome) {
    const std::lock_guard lock(mutex_);
    if (slots_[film].done) return;
    slots_[film] = {true, std::move(outcome)};
    if (!stop_) Deliver();
}

void FilmBoard::FailAgain(std::size_t film, const std::string& path, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    Slot& slot = slots_[film];
    slot.done = true;
    slot.outcome.failedPath = path;
    slot.outcome.failure = reason;
    if (film < next_ && !stop_) {
        events_.report(path, reason);
        failed_ = true;
    } else if (!stop_) {
        Deliver();
    }
}

void FilmBoard::Deliver() {
    for (; next_ < slots_.size() && slots_[next_].done; ++next_) {
        const FilmOutcome& o = slots_[next_].outcome;
        for (const std::string& line : o.said) events_.notice(line);
        for (const std::string& note : o.notes) events_.report(films_[next_]->Name(), note);
        if (!o.failedPath.empty()) {
            events_.report(o.failedPath, o.failure);
            failed_ = true;
        }
        if (events_.step) events_.step();
    }
}

void FilmBoard::Stop(const std::string& path, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    if (!stop_) stop_ = std::make_unique<FilmOutcome>(FilmOutcome{{}, path, reason, {}});
    stopped_ = true;
}

int FilmBoard::End() {
    const std::lock_guard lock(mutex_);
    if (!stop_) {
        // A film no worker finished was lost with a worker that ran out of memory.
        for (Slot& slot : slots_)
            if (!slot.done)
                slot = {true,
                        {{},
                         films_[std::size_t(&slot - slots_.data())]->Name(),
                         std::string(kOutOfMemoryReason),
                         {}}};
        Deliver();
        return failed_ ? 1 : 0;
    }
    for (std::size_t i = next_; i < slots_.size(); ++i)
        if (slots_[i].done && !slots_[i].outcome.failedPath.empty())
            events_.report(slots_[i].outcome.failedPath, slots_[i].outcome.failure);
    events_.report(stop_->failedPath, stop_->failure);
    return 1;
}

}  // namespace velorine
