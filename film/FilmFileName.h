// The name a film's file is offered under: its title, made safe as a file name.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// The title (UTF-8, as printed) as a file's base name, without the ".Film" the caller adds:
// '/', '\', ':', '*', '?', '"', '<', '>', '|' and control characters (which no file name on one
// of the systems a film travels to may hold) become '-', the spaces and dots at either end go
// (a name that starts with a dot is hidden), and at most 200 bytes are kept, whole characters
// only. "Sans titre" when nothing is left.
std::string FilmFileName(std::string_view title);

}  // namespace velorine
