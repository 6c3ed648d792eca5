// A batch of films rendered on several threads. A PDF is drawn as runs of consecutive pages,
// each run into a document of its own on a worker thread (reading and decoding the posters and
// encoding their pictures included), and the runs are then joined in order; PNG, SVG and trace
// files are made one film per worker. Only a few films are in flight at any time, one per
// worker, so a batch of any length runs in bounded memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "render/CoverFiles.h"

namespace velorine {

struct BatchEvents {
    // A film that could not be read or written, or the output that could not be made.
    std::function<void(const std::string& path, const std::string& reason)> report;
    // One more film is done.
    std::function<void()> step;
};

// The number of cores this process may run on.
int DefaultJobs();

// Consecutive films drawn into one document of a parallel PDF: two runs or more per worker, so
// that a worker slowed down by other work on the machine leaves its second run to the others,
// and at most a few pages, so that the last runs end together.
std::size_t PagesPerRun(std::size_t films, int jobs);

// Renders films to output (numbered per film for PNG, SVG and trace) on up to jobs threads, with
// the serial loop's outcome: a film that cannot be read is reported and left out, the others
// are still rendered; the PDF appears whole or not at all. Reports and steps come on the calling
// thread, in the order of the films. Returns the exit status, 0 or 1.
int RenderBatch(OutputKind kind, const std::vector<std::string>& films, const std::string& output,
                const CoverJob& job, int jobs, const BatchEvents& events);

}  // namespace velorine
