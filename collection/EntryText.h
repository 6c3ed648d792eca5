// The small text rules shared by the collection readers and the mapping to a film.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorine {

// Separators of a list held in one text: names (cast, directors) are never split at a comma,
// which may stand between a surname and a first name; countries and genres are.
inline constexpr std::string_view kNameSeparators = ";|\n\r";
inline constexpr std::string_view kWordSeparators = ",;|/\n\r";

// The text on one line: every run of ASCII white space and control characters becomes one
// space, none at either end.
std::string OneLine(std::string_view text);
// The lines of text (ended by LF, CR or CR LF), each made one line, empty ones dropped, joined
// by LF.
std::string TidyLines(std::string_view text);
// The items of text between any of separators, each on one line, empty ones dropped.
std::vector<std::string> SplitList(std::string_view text, std::string_view separators);

}  // namespace velorine
