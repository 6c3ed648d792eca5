// The conversions between the texts of a film: UTF-8 (what a person types and the dialog
// shows) and Windows-1252 (the film format's own bytes, and what the cover draws).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Utf16Decoder.h"
#include "platform/Utf8Decoder.h"

namespace velorine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of code, or of U+FFFD when code is no Unicode scalar value (a
// surrogate, or past U+10FFFF as Utf8Decoder::kInvalid is).
void AppendUtf8(std::string& out, char32_t code);
// The character's one or two 16-bit units, each in the byte order asked for.
void AppendUtf16(std::string& out, char32_t code, bool bigEndian);
// Every byte as its character (the five bytes the code page leaves undefined as the C1
// controls of the same value), so that Utf8ToCp1252 gives the bytes back.
std::string Cp1252ToUtf8(std::string_view bytes);
// Every character as its Windows-1252 byte, '?' for one the code page has no byte for and for
// a sequence that is not UTF-8; replaced (when given) counts those.
std::string Utf8ToCp1252(std::string_view text, std::size_t* replaced = nullptr);
// Whether every character of valid UTF-8 text has a Windows-1252 byte.
bool FitsCp1252(std::string_view text);
// Where the first sequence that is not UTF-8 starts, or npos when the text is valid.
std::size_t FirstInvalidUtf8(std::string_view text);

// Calls sink(code, begin, end) for each character of text, in order, with the offsets of its
// bytes: Utf8Decoder::kInvalid for a sequence that is not UTF-8 (as the decoder cuts them).
template <class Sink>
void DecodeUtf8(std::string_view text, Sink&& sink) {
    Utf8Decoder decoder;
    std::size_t start = 0;  // first byte not yet handed on
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that breaks a sequence hands on the broken sequence first, which ends before
        // it, then whatever the byte itself gives.
        bool first = true;
        decoder.Feed(std::uint8_t(text[i]), [&](char32_t code) {
            const std::size_t end = first && code == Utf8Decoder::kInvalid && start < i ? i : i + 1;
            sink(code, start, end);
            start = end;
            first = false;
        });
    }
    decoder.Finish([&](char32_t code) { sink(code, start, text.size()); });
}

// The same for UTF-16 bytes in the byte order given, as the film reader decodes them: a lone
// surrogate is invalid, and so is an odd last byte. The kInvalid values of both decoders agree.
template <class Sink>
void DecodeUtf16(std::string_view bytes, bool bigEndian, Sink&& sink) {
    static_assert(Utf8Decoder::kInvalid == Utf16Decoder::kInvalid);
    Utf16Decoder decoder;
    std::size_t start = 0;
    const std::size_t whole = bytes.size() & ~std::size_t(1);
    for (std::size_t i = 0; i < whole; i += 2) {
        const auto first = std::uint8_t(bytes[i]), second = std::uint8_t(bytes[i + 1]);
        const auto unit = std::uint16_t(bigEndian ? first << 8 | second : second << 8 | first);
        // A unit that breaks a pair hands on the lone high surrogate first, as DecodeUtf8 does.
        bool firstCode = true;
        decoder.Feed(unit, [&](char32_t code) {
            const std::size_t end =
                firstCode && code == Utf16Decoder::kInvalid && start < i ? i : i + 2;
            sink(code, start, end);
            start = end;
            firstCode = false;
        });
    }
    decoder.Finish([&](char32_t code) {
        sink(code, start, whole);
        start = whole;
    });
    if (whole < bytes.size()) sink(Utf16Decoder::kInvalid, whole, bytes.size());
}

}  // namespace velorine
