// The one place where what a batch says about a film besides its failure is gathered, for every
// output and every number of threads, in the order it is printed: what reading the film found,
// then what drawing it found. A new kind of note joins here: a callback of the drawing in
// Collect, a function of the film and the batch's job in GatherFilmNotes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cover/CoverLayout.h"

namespace velorine {

class CVelorineDoc;
class TextFitRecorder;
struct CoverJob;

// What the drawing of one film tells as it goes, collected through the job's callbacks.
class DrawingNotes {
public:
    DrawingNotes();
    ~DrawingNotes();
    // Points job's callbacks at this collection; it must outlive their use.
    void Collect(CoverJob& job);
    // A film's drawing begins (again): what an earlier drawing told is dropped.
    void Begin(const CVelorineDoc& film);
    // What was collected since Begin, which empties it: the pictures left out, then the texts
    // that do not show whole.
    std::vector<std::string> Take();
    // Whether the drawing since Begin told of its texts (a trace file's does not).
    bool TextsTold() const { return textsTold_; }

private:
    std::vector<std::string> lines_;
    CoverLayout layout_ = VideoCassetteLayout();  // the job's
    std::unique_ptr<TextFitRecorder> texts_;
    bool textsTold_ = false;
};

// The film's notes: FilmNotes (characters replaced, pictures that cannot be used), then what its
// drawing told (pictures left out, texts the cover does not show whole; for a drawing that tells
// nothing of its texts, they are laid out on their own at the job's resolution). job: the
// batch's own, with its background as loaded.
std::vector<std::string> GatherFilmNotes(const CVelorineDoc& film, const CoverJob& job,
                                         DrawingNotes& drawn);

}  // namespace velorine
