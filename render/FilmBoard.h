// What the workers of a batch find, reported in the order of the films whichever worker finds it
// and whenever: a film's lines wait until every film before it is told.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "render/FilmSource.h"

namespace velorine {

struct BatchEvents {
    // A warning or a failure about a film or an output ("PATH: REASON").
    std::function<void(const std::string& path, const std::string& reason)> report;
    // One more film is done.
    std::function<void()> step;
    // A line of its own: about the batch as a whole (fewer threads than asked for), or what
    // opening a film said (FilmSource::Open).
    std::function<void(const std::string& text)> notice;
};

// A film's lines: what opening it said, its notes (told on the film's name), then its failure
// (none when failedPath is empty: the film's name, or the file written for it).
struct FilmOutcome {
    std::vector<std::string> notes;
    std::string failedPath, failure;
    std::vector<std::string> said;
};

class FilmBoard {
public:
    // events' report and step are called one at a time, on whichever thread makes a film's turn
    // come.
    FilmBoard(const FilmSources& films, const BatchEvents& events);

    // The film is done. A film drawn again (after memory ran short) is told only once.
    void Finish(std::size_t film, FilmOutcome outcome);
    // The film failed after all (drawn again, it could not be): told in its turn, or at once
    // when its turn is past.
    void FailAgain(std::size_t film, const std::string& path, const std::string& reason);
    // The output cannot be made: the batch stops, and the reason is told last.
    void Stop(const std::string& path, const std::string& reason);
    bool Stopped() const { return stopped_; }

    // Once the workers have ended. A film no worker finished is told as out of memory (its
    // worker had none left to go on). After a stop, the failures of films done but not yet
    // told, then the reason. The exit status: 1 when a film failed or the batch stopped.
    int End();

private:
    void Deliver();  // with mutex_ held

    const FilmSources& films_;
    const BatchEvents& events_;
    std::mutex mutex_;
    struct Slot {
        bool done = false;
        FilmOutcome outcome;
    };
    std::vector<Slot> slots_;
    std::size_t next_ = 0;  // the first film not told
    bool failed_ = false;
    std::unique_ptr<FilmOutcome> stop_;
    std::atomic<bool> stopped_{false};
};

}  // namespace velorine
