// A film's eight texts as a person reads them on the cover, in UTF-8: what the film-properties
// dialog shows and takes, and what a collection importer hands over.
//
// A .Film line holds the text as drawn by the back panel, where '&' underlines the next
// character and "&&" draws one '&'. Here an '&' is an ampersand: it is doubled on the way into
// a line and "&&" becomes one '&' on the way out. A single '&' found in a line (an underline
// made by hand) stays in the text as it is, so the person sees it; an unedited line is written
// back byte for byte (FilmWriter), so such an underline survives as long as its line is not
// edited.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velorine {

// The eight lines of a .Film file, in their order.
enum class FilmField { Title, Director, Year, Country, Genre, Duration, Cast, Summary };
inline constexpr int kFilmFieldCount = 8;
inline constexpr std::array<FilmField, kFilmFieldCount> kFilmFields = {
    FilmField::Title, FilmField::Director, FilmField::Year, FilmField::Country,
    FilmField::Genre, FilmField::Duration, FilmField::Cast, FilmField::Summary};

struct FilmTexts {
    std::string title;
    std::string director;  // without the "Film de " the cover puts before it
    std::string year;
    std::string country;
    std::string genre;
    std::string duration;
    std::vector<std::string> cast;  // one name each, without the "Avec..." the cover puts above
    std::string summary;            // one paragraph: the format has one line for it

    // The member that holds a one-line field (every field but the cast, which gives null).
    static std::string FilmTexts::*Member(FilmField field);
    bool operator==(const FilmTexts&) const = default;
};

// The text of a line as printed: "&&" becomes '&', any other '&' stays. Bytes other than '&'
// are kept, so this is also how the spine draws a title's Windows-1252 bytes.
std::string PrintedText(std::string_view line);
// The text of a line that prints text: every '&' doubled.
std::string LineText(std::string_view printed);

// The cast line's names: the line cut at every ';' (an empty line has none; "A;B;" gives "A",
// "B" and an empty last name, so that joining them gives the line again).
std::vector<std::string> CastNames(std::string_view line);
std::string CastLine(const std::vector<std::string>& names);

// Text typed in a box that wraps, made one paragraph: every line break (CR LF, CR, LF) becomes
// one space. The summary box keeps a typed line break as a space this way.
std::string OneParagraph(std::string_view text);

}  // namespace velorine
