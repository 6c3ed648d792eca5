// An entry of a collection as a film's eight texts, in UTF-8, before the film writer gives them
// their encoding and escapes their '&': what a person reads on a cover made by hand.
#pragma once

#include <string>
#include <string_view>

#include "collection/CollectionEntry.h"
#include "film/FilmTexts.h"

namespace velorine {

// Every field on one line: the title; the directors joined by ", "; the year of the first
// year given (see FilmYear); the first country and the first genre (the genre box holds a word
// or two); the duration as FilmDuration makes it; the actors; the summary's paragraphs joined
// by one space. Every text in its composed form (Unicode's NFC).
FilmTexts FilmFieldsOf(const CollectionEntry& entry);

// A year as the cover shows it: the first run of exactly four digits ("1979" of "12/05/1979"
// or "1979-05-12"), or else the text as it is.
std::string FilmYear(std::string_view text);
// A running time as the cover shows it: a number of minutes, with or without a unit of minutes
// ("102", "102 min", "102 mn", "102 minutes"), becomes "102 mn"; any other text is kept as it is.
std::string FilmDuration(std::string_view text);

}  // namespace velorine
