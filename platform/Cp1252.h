// The Windows-1252 code page: byte to Unicode code point.
#pragma once

#include <cstdint>

// Every byte maps to a code point; the five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as the platform does.
char32_t Cp1252ToUnicode(std::uint8_t byte);
