#include "film/FilmFileName.h"

#include <cstdint>

namespace velorine {

namespace {

// Well under the 255 bytes of a name, with room for ".Film", a "-2" and a ".jpg" poster.
constexpr std::size_t kMaxNameBytes = 200;

bool Refused(unsigned char c) {
    return c < 0x20 || c == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos;
}

}  // namespace

std::string FilmFileName(std::string_view title) {
    std::string name;
    for (char c : title) name += Refused(static_cast<unsigned char>(c)) ? '-' : c;
    const std::size_t first = name.find_first_not_of(" .");
    if (first == std::string::npos) return "Sans titre";
    name.erase(0, first);
    if (name.size() > kMaxNameBytes) {
        std::size_t cut = kMaxNameBytes;
        while (cut > 0 && (std::uint8_t(name[cut]) & 0xC0) == 0x80)
            --cut;  // not inside a character
        name.resize(cut);
    }
    name.erase(name.find_last_not_of(" .") + 1);
    return name;
}

}  // namespace velorine
