// Warnings about a film that was rendered all the same, in the words the tools print after the
// film's path.
#pragma once

#include <string>
#include <vector>

namespace velorine {

class CImageObject;
class CVelorineDoc;

// Characters that became '?'; a poster that is there but cannot be read, or was read only in
// part (a film without a poster beside it is no news: its cover shows the placeholder); and,
// when background is given (the picture the cover is tiled with, null when the cover has a
// plain colour), a background picture that cannot be read or was read only in part.
std::vector<std::string> FilmNotes(const CVelorineDoc& film, CImageObject* background = nullptr);
// A picture left out of the cover because it could not be held.
std::string PictureSkippedNote(int width, int height);

}  // namespace velorine
