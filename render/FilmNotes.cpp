#include "render/FilmNotes.h"

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"

namespace velorine {

namespace {

// "poster a.jpg not shown: libjpeg: Not a JPEG file: ..."
std::string PictureNote(const char* what, const std::string& path, bool shown,
                        const FailureReason& problem) {
    return std::string(what) + " " + path + (shown ? " shown incomplete: " : " not shown: ") +
           EnglishText(problem);
}

}  // namespace

std::vector<std::string> FilmNotes(const CVelorineDoc& film, CImageObject* background) {
    std::vector<std::string> notes;
    if (const std::size_t n = film.m_nReplacedCharacters)
        notes.push_back(std::to_string(n) + (n == 1 ? " character" : " characters") +
                        " not in Windows-1252 replaced by ?");
    using State = CVelorineDoc::PosterState;
    if (film.m_posterState == State::kUnreadable || film.m_posterState == State::kIncomplete)
        notes.push_back(PictureNote("poster", film.m_strPosterPath,
                                    film.m_posterState == State::kIncomplete,
                                    film.m_posterProblem));
    if (background) {
        if (background->GetFileName().empty())
            notes.push_back("background not shown: the profile names no picture");
        else if (const FailureReason problem = background->LoadProblem())
            notes.push_back(PictureNote("background", background->GetFileName(),
                                        background->IsValid() != 0, problem));
    }
    return notes;
}

std::string PictureSkippedNote(int width, int height) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels could not be held and was left out";
}

}  // namespace velorine
