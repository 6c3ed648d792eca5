// Case folding of ASCII letters only: names, extensions, keys and options are compared this way
// whatever the locale, and bytes above 0x7F (the films' Windows-1252 letters) stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace velorine {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline std::string AsciiLowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

// <0, 0 or >0 as a sorts before, equal to or after b, ASCII letters folded to lower case and
// bytes compared unsigned.
constexpr int AsciiCompareNoCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const unsigned char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool AsciiEqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AsciiCompareNoCase(a, b) == 0;
}

}  // namespace velorine
