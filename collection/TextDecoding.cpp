#include "collection/TextDecoding.h"

#include <cstdint>

#include "platform/Cp1252.h"
#include "platform/Utf8Decoder.h"

namespace velorine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsValidUtf8(std::string_view bytes) {
    Utf8Decoder decoder;
    bool valid = true;
    auto check = [&valid](char32_t code) { valid = valid && code != Utf8Decoder::kInvalid; };
    for (std::size_t i = 0; valid && i < bytes.size(); ++i)
        decoder.Feed(std::uint8_t(bytes[i]), check);
    decoder.Finish(check);
    return valid;
}

}  // namespace

void AppendUtf8Code(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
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

std::string DecodeText(std::string_view bytes) {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    std::string out;
    out.reserve(bytes.size());
    if (bytes.substr(0, kMark.size()) == kMark) {
        Utf8Decoder decoder;
        // kInvalid is above U+10FFFF, so AppendUtf8Code makes it U+FFFD.
        auto keep = [&out](char32_t code) { AppendUtf8Code(out, code); };
        for (std::size_t i = kMark.size(); i < bytes.size(); ++i)
            decoder.Feed(std::uint8_t(bytes[i]), keep);
        decoder.Finish(keep);
    } else if (IsValidUtf8(bytes)) {
        out.assign(bytes);
    } else {
        for (const char byte : bytes) AppendUtf8Code(out, Cp1252ToUnicode(std::uint8_t(byte)));
    }
    return out;
}

}  // namespace velorine
