// What the film-properties dialog says beside a field whose text will not print as typed: a
// title the spine leaves out or that runs over it, a back text cut by its box (as the cover is
// laid out on paper, with the current settings), characters the cover's Windows-1252 fonts
// have no place for.
#pragma once

#include <QString>
#include <array>

#include "cover/CoverLayout.h"
#include "film/FilmTexts.h"

namespace velorine {

class CVelorineDoc;

// The hints by field (empty for none): film is what the cover shows, texts what was typed, layout
// the case it is printed for.
std::array<QString, kFilmFieldCount> FilmTextHints(const CVelorineDoc& film, const FilmTexts& texts,
                                                   const CoverLayout& layout);

}  // namespace velorine
