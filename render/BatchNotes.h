// The one place where what a batch says about a film besides its failure is gathered, for every
// output and every number of threads, in the order it is printed: what reading the film found,
// then what drawing it found. A new kind of note joins here: a callback of the drawing in
// Collect, a function of the film and the batch's job in GatherFilmNotes.
#pragma once

#include <string>
#include <vector>

namespace velorine {

class CVelorineDoc;
struct CoverJob;

// What the drawing of one film tells as it goes, collected through the job's callbacks.
class DrawingNotes {
public:
    // Points job's callbacks at this collection; it must outlive their use.
    void Collect(CoverJob& job);
    // A film's drawing begins (again): what an earlier drawing told is dropped.
    void Begin(const CVelorineDoc& film);
    // What was collected since Begin, which empties it.
    std::vector<std::string> Take();

private:
    std::vector<std::string> lines_;
};

// The film's notes: FilmNotes (characters replaced, a poster that cannot be read), then what its
// drawing told (pictures left out). job: the batch's own, with its background as loaded.
std::vector<std::string> GatherFilmNotes(const CVelorineDoc& film, const CoverJob& job,
                                         DrawingNotes& drawn);

}  // namespace velorine
