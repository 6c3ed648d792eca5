/*
 * Decodes a text in one encoding chosen for the whole of it; MixedEncodingLines repeats the same
 * test, so that it reports lines only where DecodeText falls back to Windows-1252.
 */
#include "collection/TextDecoding.h"

#include <algorithm>

#include "film/TextCoding.h"

namespace velorine {

std::string DecodeText(std::string_view bytes) {
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    std::string out;
    out.reserve(bytes.size());
    if (bytes.substr(0, kMark.size()) == kMark) {
        // Utf8Decoder::kInvalid is no scalar value, so AppendUtf8 makes it U+FFFD.
        DecodeUtf8(bytes.substr(kMark.size()),
                   [&out](char32_t code, std::size_t, std::size_t) { AppendUtf8(out, code); });
    } else if (FirstInvalidUtf8(bytes) == std::string_view::npos) {
        out.assign(bytes);
    } else {
        out = Cp1252ToUtf8(bytes);
    }
    return out;
}

MixedLines MixedEncodingLines(std::string_view bytes) {
    MixedLines mixed;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF" || FirstInvalidUtf8(bytes) == std::string_view::npos)
        return mixed;
    std::size_t number = 1;
    for (std::size_t start = 0; start < bytes.size() && (!mixed.utf8 || !mixed.notUtf8); ++number) {
        // Lines end as the CSV reader counts them: at CR LF, LF or CR.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        // A last line without an ending has end at bytes.size(), so start goes one past it and the
        // loop stops.
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        const bool beyondAscii =
            std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; });
        // An ASCII line reads the same in both encodings and tells nothing.
        if (!beyondAscii) continue;
        if (FirstInvalidUtf8(line) != std::string_view::npos) {
            if (!mixed.notUtf8) mixed.notUtf8 = number;
        } else if (!mixed.utf8) {
            mixed.utf8 = number;
        }
    }
    if (!mixed.utf8) mixed = {};
    return mixed;
}

}  // namespace velorine
