/*
 * Tidies the text of collection fields. OneLine is the base: SplitList passes each item through
 * it, and TidyLines joins what SplitList finds between line breaks.
 */
#include "collection/EntryText.h"

namespace velorine {

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (const char c : text) {
        // Without the cast, bytes of UTF-8 letters from 0x80 up would be negative where char is
        // signed, and be dropped as control characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
            // The space is only noted here and written before the next visible character, so none
            // ends up at either end.
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::vector<std::string> SplitList(std::string_view text, std::string_view separators) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(separators);
        std::string item = OneLine(text.substr(0, end));
        if (!item.empty()) items.push_back(std::move(item));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return items;
}

std::string TidyLines(std::string_view text) {
    std::string out;
    for (const std::string& line : SplitList(text, "\n\r")) {
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

}  // namespace velorine
