// Any bytes are a .Film file; reading must never fail or read past them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "film/FilmReader.h"
#include "film/PosterPath.h"

namespace velorine {



}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FilmRecord film;
    ReadFilm(bytes, film);
    BuildPosterPath(bytes);
    return 0;
}
