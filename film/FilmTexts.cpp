#include "film/FilmTexts.h"

namespace velorine {

std::string FilmTexts::*FilmTexts::Member(FilmField field) {
    switch (field) {
        case FilmField::Title:
            return &FilmTexts::title;
        case FilmField::Director:
            return &FilmTexts::director;
        case FilmField::Year:
            return &FilmTexts::year;
        case FilmField::Country:
            return &FilmTexts::country;
        case FilmField::Genre:
            return &FilmTexts::genre;
        case FilmField::Duration:
            return &FilmTexts::duration;
        case FilmField::Summary:
            return &FilmTexts::summary;
        case FilmField::Cast:
            break;
    }
    return nullptr;
}

std::string PrintedText(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        if (line[i] == '&' && i + 1 < line.size() && line[i + 1] == '&') ++i;
    }
    return out;
}

std::string LineText(std::string_view printed) {
    std::string out;
    out.reserve(printed.size());
    for (char c : printed) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::vector<std::string> CastNames(std::string_view line) {
    std::vector<std::string> names;
    if (line.empty()) return names;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        names.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return names;
        start = end + 1;
    }
}

std::string CastLine(const std::vector<std::string>& names) {
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += ';';
        line += names[i];
    }
    return line;
}

std::string OneParagraph(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

}  // namespace velorine
