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

// Lines of bytes that DecodeText reads as Windows-1252 though they are UTF-8, as a file
// put together from two sources holds: the first line (from 1) that holds characters beyond
// ASCII as valid UTF-8, and the first that is not UTF-8 at all. Both 0 when the bytes are read as
// UTF-8, or no line of them is UTF-8 beyond ASCII.
struct MixedLines {
    std::size_t utf8 = 0, notUtf8 = 0;
};
MixedLines MixedEncodingLines(std::string_view bytes);

}  // namespace velorine
