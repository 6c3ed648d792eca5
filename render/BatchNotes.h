// The one place where what a batch says about a film besides its failure is gathered, for every
// output and every number of threads, in the order it is printed: what reading the film found,
// then what drawing it found. A new kind of note joins here.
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
    // What was collected since the last call, which empties it.
    std::vector<std::string> Take();

private:
    std::vector<std::string> lines_;
};

// The film's notes: FilmNotes (characters replaced, a poster that cannot be read), then what its
// drawing told (pictures left out).
std::vector<std::string> GatherFilmNotes(const CVelorineDoc& film, DrawingNotes& drawn);

}  // namespace velorine
