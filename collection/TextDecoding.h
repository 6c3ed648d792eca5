// Text files from other programs turned into UTF-8, whichever of the two encodings a French
// user's files come in.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

// The same rule as for films: UTF-8 when the bytes start with the byte-order mark (skipped;
// a sequence that is not UTF-8 then becomes U+FFFD) or are valid UTF-8 throughout, otherwise
// Windows-1252.
std::string DecodeText(std::string_view bytes);

}  // namespace velorine
