#include "render/BatchNotes.h"

#include <utility>

#include "render/CoverFiles.h"
#include "render/FilmNotes.h"

namespace velorine {

void DrawingNotes::Collect(CoverJob& job) {
    job.pictureSkipped = [this](int width, int height) {
        lines_.push_back(PictureSkippedNote(width, height));
    };
}

void DrawingNotes::Begin(const CVelorineDoc&) { lines_.clear(); }

std::vector<std::string> DrawingNotes::Take() { return std::exchange(lines_, {}); }

std::vector<std::string> GatherFilmNotes(const CVelorineDoc& film, const CoverJob&,
                                         DrawingNotes& drawn) {
    std::vector<std::string> notes = FilmNotes(film);
    for (std::string& line : drawn.Take()) notes.push_back(std::move(line));
    return notes;
}

}  // namespace velorine
