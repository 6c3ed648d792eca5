#include "render/FilmSource.h"

#include "film/VelorineDoc.h"
#include "render/FilmCosts.h"

namespace velorine {

std::int64_t FilmFile::Cost(OutputKind kind, const CoverJob& job) const noexcept {
    return FilmCost(kind, path_, job);
}

bool FilmFile::Open(CVelorineDoc& film, std::vector<std::string>&, std::string& error) const {
    return film.OnOpenDocument(path_, error);
}

FilmSources FilmFiles(const std::vector<std::string>& paths) {
    FilmSources films;
    films.reserve(paths.size());
    for (const std::string& path : paths) films.push_back(std::make_unique<FilmFile>(path));
    return films;
}

}  // namespace velorine
