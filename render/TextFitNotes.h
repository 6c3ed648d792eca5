// Warnings about the texts a cover does not show whole, in the words the tools print after the
// film's path: a spine title left out, back texts cut off by their boxes. The cover is drawn as
// it always is; these only say so.
#pragma once

#include <string>
#include <vector>

namespace velorine {

class CVelorineDoc;
struct CoverStyleRecord;
struct PageSetup;

// The texts of film as the cover pass lays them out on the page set-up's device (its
// resolution decides the font sizes, and so where lines break), in the order they are drawn:
// "title too long for the spine: not drawn", "summary clipped after 14 lines", and the like.
// Nothing when every text shows whole.
std::vector<std::string> TextFitNotes(const CVelorineDoc& film, const CoverStyleRecord& style,
                                      const PageSetup& setup);

}  // namespace velorine
