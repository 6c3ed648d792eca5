#include "collection/TextDecoding.h"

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

}  // namespace velorine
