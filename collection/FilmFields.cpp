#include "collection/FilmFields.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>

#include "collection/EntryText.h"
#include "film/TextCoding.h"
#include "platform/AsciiCase.h"

namespace velorine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text in its composed form (NFC): "é" typed as "e" and a combining accent, as some systems
// write it, is the one character Windows-1252 has, not "e?" on the cover, and its title the
// same file name as the composed one.
void Compose(std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }) ||
        FirstInvalidUtf8(text) != std::string::npos)
        return;
    // A U+FEFF at the start is a character of the text here, not a byte-order mark to drop.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decode(QByteArrayView(text.data(), qsizetype(text.size())));
    text = decoded.normalized(QString::NormalizationForm_C).toStdString();
}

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
    for (std::string* text : {&film.title, &film.director, &film.year, &film.country, &film.genre,
                              &film.duration, &film.summary})
        Compose(*text);
    for (std::string& name : film.cast) Compose(name);
    return film;
}

}  // namespace velorine
