// HTML character references, for the plots and synopses collection managers keep as HTML.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// Appends the character that the reference's name stands for ("eacute", "#233", "#xE9"), and
// returns true; false, appending nothing, for a name it does not know. The named references
// known are XML's five, Latin-1's and the typographic ones a French text uses (quotes, dashes,
// "hellip", "euro", "oelig"...).
bool AppendHtmlEntity(std::string& out, std::string_view name);

}  // namespace velorine
