#include "render/FilmNotes.h"

#include <sys/stat.h>

#include "film/PosterPath.h"
#include "film/VelorineDoc.h"

namespace velorine {

std::vector<std::string> FilmNotes(const CVelorineDoc& film) {
    std::vector<std::string> notes;
    if (const std::size_t n = film.m_nReplacedCharacters)
        notes.push_back(std::to_string(n) + (n == 1 ? " character" : " characters") +
                        " not in Windows-1252 replaced by ?");
    if (!film.m_pAffiche && !film.m_strPosterError.empty()) {
        const std::string poster = BuildPosterPath(film.GetPathName());
        struct stat info {};
        if (::stat(poster.c_str(), &info) == 0)
            notes.push_back("poster " + poster + " not shown: " + film.m_strPosterError);
    }
    return notes;
}

std::string PictureSkippedNote(int width, int height) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels could not be held and was left out";
}

}  // namespace velorine
