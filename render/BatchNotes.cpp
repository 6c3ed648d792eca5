#include "render/BatchNotes.h"

#include <utility>

#include "film/VelorineDoc.h"
#include "render/CoverFiles.h"
#include "render/FilmNotes.h"
#include "render/TextFitNotes.h"

namespace velorine {

DrawingNotes::DrawingNotes() = default;
DrawingNotes::~DrawingNotes() = default;

void DrawingNotes::Collect(CoverJob& job) {
    job.pictureSkipped = [this](int width, int height) {
        lines_.push_back(PictureSkippedNote(width, height));
    };
    job.textDrawn = [this](const TextFit& fit) {
        if (!texts_) return;
        texts_->Record(fit);
        textsTold_ = true;
    };
}

void DrawingNotes::Begin(const CVelorineDoc& film) {
    lines_.clear();
    texts_ = std::make_unique<TextFitRecorder>(film);
    textsTold_ = false;
}

std::vector<std::string> DrawingNotes::Take() {
    std::vector<std::string> lines = std::exchange(lines_, {});
    if (texts_ && textsTold_)
        for (std::string& note : texts_->Notes()) lines.push_back(std::move(note));
    texts_.reset();
    textsTold_ = false;
    return lines;
}

std::vector<std::string> GatherFilmNotes(const CVelorineDoc& film, const CoverJob& job,
                                         DrawingNotes& drawn) {
    std::vector<std::string> notes =
        FilmNotes(film, job.style.IsFondImage ? job.background : nullptr);
    const bool textsTold = drawn.TextsTold();
    for (std::string& line : drawn.Take()) notes.push_back(std::move(line));
    if (!textsTold) {
        PageSetup setup;
        setup.page = job.page;
        setup.dpi = job.dpi;
        setup.printing = true;
        setup.raster = true;
        for (std::string& note : TextFitNotes(film, job.style, setup))
            notes.push_back(std::move(note));
    }
    return notes;
}

}  // namespace velorine
