// The one road of every batch, whatever the output and the number of threads. Workers (the
// calling thread among them) take the films one after the other; each film is charged the
// memory its pictures take before it starts (render/MemoryBudget.h), and what is said about it
// comes in the order of the films. A PDF is drawn by each worker into parts of its own, joined
// into the output as they come and given their places in the order of the films
// (render/PdfParts.h); PNG, SVG and trace files are made one film per worker. With one worker,
// every film is drawn in turn on the calling thread.
#pragma once

#include <string>
#include <vector>

#include "render/CoverFiles.h"
#include "render/FilmBoard.h"
#include "render/FilmSource.h"

namespace velorine {

// The number of cores this process may run on.
int DefaultJobs();

// Renders films to output (numbered per film for PNG, SVG and trace when there are several, a
// film's number its place in films) on up to jobs workers: a film that cannot be read is
// reported and left out, the others are still rendered; the PDF appears whole or not at all,
// and an output that cannot be written stops the batch. jobs 0: as many workers as the films
// are worth (FilmWorkMs), up to one per core. Returns the exit status, 0 or 1.
int RenderBatch(OutputKind kind, const FilmSources& films, const std::string& output,
                const CoverJob& job, int jobs, const BatchEvents& events);

}  // namespace velorine
