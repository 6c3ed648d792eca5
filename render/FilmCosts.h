// What the films of a batch take in memory while they are drawn, as the batch's budget counts
// it (render/MemoryBudget.h): estimates from the sizes of the pictures, known before any of
// them is decoded.
#pragma once

#include <cstdint>
#include <string>

#include "render/CoverFiles.h"

namespace velorine {

// The most a film takes at any one time while it is read, drawn and written: its poster's
// decoded size (read from the JPEG header), the page for a PNG, its texts.
std::int64_t FilmCost(OutputKind kind, const std::string& film, const CoverJob& job) noexcept;
// The same for a film whose poster has posterPixels, made first from a picture of
// decodedPixels decoded in full colour (0 for a JPEG the cover draws as it is).
std::int64_t FilmCost(OutputKind kind, const CoverJob& job, std::int64_t posterPixels,
                      std::int64_t decodedPixels = 0) noexcept;
// What any film takes, even without a poster.
std::int64_t SmallestFilmCost(OutputKind kind, const CoverJob& job) noexcept;
// What each worker holds for the whole batch before its first film: its copies of the
// background picture, its part of a PDF.
std::int64_t WorkerCost(OutputKind kind, const CoverJob& job);

// The processor time a film takes, estimated from its charge (its poster's pixels, and for a
// PNG its page's), and what each further worker adds to a batch: its thread, its heap faulted
// in, its own font engines (Qt keeps them per thread: TrueType hinting and glyph look-ups done
// again) and its parts' font subsets, and the threads' sharing of the caches (measured on 100
// films with 600 x 900 posters, 15 ms each: 1.3 % more processor time a worker, 20 ms).
double FilmWorkMs(OutputKind kind, const CoverJob& job, std::int64_t cost) noexcept;
inline constexpr double kWorkerStartMs = 20;
// How many workers films of filmMs each are worth, up to most: each further worker must cost
// no more than a twentieth of the batch's own work, so that a small batch takes no more
// processor time than on one worker, within 5 %.
int WorkersForWork(std::size_t films, double filmMs, int most) noexcept;

// After a film that took more than this, the memory it freed goes back to the system: kept in
// the worker's heap for reuse, it would be held unseen by the budget for the rest of the batch.
inline constexpr std::int64_t kGiveBackAfter = std::int64_t(64) << 20;

}  // namespace velorine
