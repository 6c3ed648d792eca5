// Warnings about a film that was rendered all the same, in the words the tools print after the
// film's path.
#pragma once

#include <string>
#include <vector>

namespace velorine {

class CVelorineDoc;

// Characters that became '?', and a poster that is there but cannot be read (a film without a
// poster beside it is no news: its cover shows the placeholder).
std::vector<std::string> FilmNotes(const CVelorineDoc& film);
// A picture left out of the cover because it could not be held.
std::string PictureSkippedNote(int width, int height);

}  // namespace velorine
