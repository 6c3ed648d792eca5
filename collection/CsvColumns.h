// The columns of a collection's CSV file, named by its header in French or English.
#pragma once

#include <string_view>

namespace velorine {

enum class CsvColumn {
    kUnknown,
    kTitle,
    kDirector,
    kYear,
    kCountry,
    kGenre,
    kDuration,
    kCast,
    kSummary,
    kPicture,
};

// The column a header name stands for, whatever its case and accents, its surrounding white
// space, and '-' or '_' in place of a space: titre/title, réalisateur/director, année/year,
// pays/country, genre, durée/duration/running time, acteurs/cast/actors,
// résumé/summary/plot/synopsis, affiche/poster/image.
CsvColumn CsvColumnNamed(std::string_view header);

}  // namespace velorine
