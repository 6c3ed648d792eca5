// The Windows-1252 code page: byte to Unicode code point, and back.
#pragma once

#include <cstdint>

namespace velorine {

// Every byte maps to a code point; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as the platform does.
char32_t Cp1252ToUnicode(std::uint8_t byte);

// The byte that Cp1252ToUnicode maps to code, or -1 when there is none: exactly 256 code points
// have a byte (the five C1 controls above among them); no best-fit guesses.
int UnicodeToCp1252(char32_t code);

}  // namespace velorine
