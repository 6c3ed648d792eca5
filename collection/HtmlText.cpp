#include "collection/HtmlText.h"

#include <algorithm>
#include <cctype>

#include "collection/EntryText.h"
#include "collection/HtmlEntities.h"
#include "platform/AsciiCase.h"

namespace velorine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where the closing tag of a script or style element starts, or the end of html.
std::size_t FindClosingTag(std::string_view html, std::size_t from, std::string_view name) {
    for (std::size_t i = html.find("</", from); i != std::string_view::npos;
         i = html.find("</", i + 2)) {
        if (AsciiEqualsNoCase(html.substr(i + 2, name.size()), name)) return i;
    }
    return html.size();
}

// Elements that end a line of the plain text where they start or end.
bool IsBlock(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "p",  "br", "div", "li", "tr", "h1", "h2",         "h3",  "h4",   "h5",
        "h6", "ul", "ol",  "dd", "dt", "hr", "blockquote", "pre", "table"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

}  // namespace

std::string PlainTextFromHtml(std::string_view html) {
    static constexpr std::size_t kLongestReference = 32;
    std::string text;
    text.reserve(html.size());
    // No tag starts after the last '>': so a tag's end is looked for only where there is one,
    // and the search always moves past what it scanned.
    const std::size_t lastGreater = html.rfind('>');
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            const std::string_view name = html.substr(i + 1, kLongestReference);
            const std::size_t semicolon = name.find(';');
            if (semicolon != std::string_view::npos &&
                AppendHtmlEntity(text, name.substr(0, semicolon))) {
                i += semicolon + 2;
                continue;
            }
        } else if (html.substr(i, 4) == "<!--") {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        } else if (c == '<' && i + 1 < html.size()) {
            std::size_t start = i + 1;
            const bool closing = html[start] == '/';
            if (closing) ++start;
            const bool tag =
                start < html.size() && (IsAsciiLetter(html[start]) ||
                                        (!closing && (html[start] == '!' || html[start] == '?')));
            const std::size_t end =
                tag && lastGreater != std::string_view::npos && lastGreater > start
                    ? html.find('>', start)
                    : std::string_view::npos;
            if (end != std::string_view::npos) {
                std::string name;
                for (std::size_t k = start;
                     k < end && std::isalnum(static_cast<unsigned char>(html[k])); ++k)
                    name += AsciiLower(html[k]);
                i = end + 1;
                if (!closing && (name == "script" || name == "style")) {
                    i = FindClosingTag(html, i, name);
                } else if (IsBlock(name)) {
                    text += '\n';
                }
                continue;
            }
        }
        text += c;
        ++i;
    }
    return TidyLines(text);
}

}  // namespace velorine
