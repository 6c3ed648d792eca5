#include "film/PosterPath.h"

#include <cstdint>

namespace velorine {

namespace {

// Start of the character that ends just before end (end > 0).
std::size_t CharacterStart(const std::string& s, std::size_t end) {
    std::size_t i = end - 1;
    std::size_t continuations = 0;
    while (continuations < 3 && i > 0 && (std::uint8_t(s[i]) & 0xC0) == 0x80) {
        --i;
        ++continuations;
    }
    const std::uint8_t lead = std::uint8_t(s[i]);
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    return continuations > 0 && length == continuations + 1 ? i : end - 1;
}

}  // namespace

std::string BuildPosterPath(const std::string& filmPath) {
    std::size_t keep = filmPath.size();
    for (int i = 0; i < 4 && keep > 0; ++i) keep = CharacterStart(filmPath, keep);
    return filmPath.substr(0, keep) + "jpg";
}

}  // namespace velorine
