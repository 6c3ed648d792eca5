// The conversions between the texts of a film: UTF-8 (what a person types and the dialog
// shows) and Windows-1252 (the film format's own bytes, and what the cover draws).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Utf8Decoder.h"

namespace velorine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of code, or of U+FFFD when code is no Unicode scalar value (a
// surrogate, or past U+10FFFF as Utf8Decoder::kInvalid is).
void AppendUtf8(std::string& out, char32_t code);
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

}  // namespace velorine
