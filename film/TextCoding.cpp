#include "film/TextCoding.h"

#include <cstdint>

#include "platform/Cp1252.h"

namespace velorine {

void AppendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void AppendUtf16(std::string& out, char32_t code, bool bigEndian) {
    auto unit = [&](char32_t u) {
        const char high = char(u >> 8), low = char(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    if (code < 0x10000) {
        unit(code);
    } else {
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, Cp1252ToUnicode(std::uint8_t(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text, std::size_t* replaced) {
    std::string out;
    out.reserve(text.size());
    std::size_t count = 0;
    DecodeUtf8(text, [&](char32_t code, std::size_t, std::size_t) {
        const int byte = code == Utf8Decoder::kInvalid ? -1 : UnicodeToCp1252(code);
        out += byte < 0 ? '?' : char(byte);
        if (byte < 0) ++count;
    });
    if (replaced) *replaced = count;
    return out;
}

bool FitsCp1252(std::string_view text) {
    bool fits = true;
    DecodeUtf8(text, [&](char32_t code, std::size_t, std::size_t) {
        if (code == Utf8Decoder::kInvalid || UnicodeToCp1252(code) < 0) fits = false;
    });
    return fits;
}

std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t at = std::string_view::npos;
    DecodeUtf8(text, [&](char32_t code, std::size_t start, std::size_t) {
        if (code == Utf8Decoder::kInvalid && at == std::string_view::npos) at = start;
    });
    return at;
}

}  // namespace velorine
