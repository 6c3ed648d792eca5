#include "collection/FilmFields.h"

#include "collection/EntryText.h"
#include "platform/AsciiCase.h"

namespace velorine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string FirstOf(const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        std::string line = OneLine(value);
        if (!line.empty()) return line;
    }
    return {};
}

}  // namespace

std::string FilmYear(std::string_view text) {
    const std::string line = OneLine(text);
    for (std::size_t i = 0; i < line.size();) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && IsDigit(line[end])) ++end;
        if (end - i == 4) return line.substr(i, 4);
        i = end;
    }
    return line;
}

std::string FilmDuration(std::string_view text) {
    const std::string line = OneLine(text);
    std::size_t end = 0;
    while (end < line.size() && IsDigit(line[end])) ++end;
    if (end == 0) return line;
    std::string_view unit = std::string_view(line).substr(end);
    if (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    if (!unit.empty() && unit.back() == '.') unit.remove_suffix(1);
    static constexpr std::string_view kUnits[] = {"", "min", "mins", "mn", "minute", "minutes"};
    bool minutes = false;
    for (const std::string_view known : kUnits) minutes = minutes || AsciiEqualsNoCase(unit, known);
    if (!minutes) return line;
    std::size_t first = 0;
    while (first + 1 < end && line[first] == '0') ++first;
    return line.substr(first, end - first) + " mn";
}

FilmTexts FilmFieldsOf(const CollectionEntry& entry) {
    FilmTexts film;
    film.title = OneLine(entry.title);
    for (const std::string& director : entry.directors) {
        const std::string name = OneLine(director);
        if (name.empty()) continue;
        if (!film.director.empty()) film.director += ", ";
        film.director += name;
    }
    film.year = FilmYear(FirstOf(entry.years));
    film.country = FirstOf(entry.countries);
    film.genre = FirstOf(entry.genres);
    film.duration = FilmDuration(entry.duration);
    for (const std::string& actor : entry.cast) {
        std::string name = OneLine(actor);
        if (!name.empty()) film.cast.push_back(std::move(name));
    }
    film.summary = OneLine(entry.summary);
    return film;
}

}  // namespace velorine
