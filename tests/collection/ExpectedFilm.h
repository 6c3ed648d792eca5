// What the tests expect of film fields, and how a failed expectation shows them.
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "collection/FilmFields.h"
#include "film/FilmTexts.h"

namespace velorine {

inline void PrintTo(const FilmTexts& film, std::ostream* out) {
    *out << "{" << film.title << " | " << film.director << " | " << film.year << " | "
         << film.country << " | " << film.genre << " | " << film.duration << " | cast:";
    for (const std::string& actor : film.cast) *out << " [" << actor << "]";
    *out << " | " << film.summary << "}";
}

// The film that each format's fixture holds first, with the directors and summary it gives.
inline FilmTexts VoyageFilm(std::string director, std::string summary) {
    return {"Le Voyage",
            std::move(director),
            "1979",
            "France",
            "Comédie",
            "95 mn",
            {"Paul Durand", "Marie Leroy"},
            std::move(summary)};
}

}  // namespace velorine
