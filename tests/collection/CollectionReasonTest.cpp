// The readers' refusals as kept: the English the tools print, from the one reason a reader gives
// (the desktop program's words: tests/app/importing).
#include <gtest/gtest.h>

#include <functional>

#include "CollectionRefusals.h"

namespace velorine {
namespace {

TEST(CollectionReason, IsSaidInEnglishForTheTools) {
    for (const CollectionRefusal& c : CollectionRefusals())
        EXPECT_EQ(EnglishText(c.refusal()), c.english) << c.what;
}

// A warning names the file or the entry first: the tools the path and the entry as they always
// have; the desktop, which names the entry alone, has it kept.
TEST(CollectionReason, WarningsNameTheEntry) {
    CollectionEntry entry;
    entry.title = "Le Voyage";
    const CollectionFile file{"dossier/films.csv", "/home/moi/dossier", "films"};
    file.Name(entry, true, 4);
    std::vector<std::string> lines;
    std::vector<CollectionWarning> warnings;
    AddWarning(lines, warnings,
               WarningAbout(entry, CollectionReason(CollectionCode::kPosterNotShown, "/x/a.jpg"),
                            CollectionReason(CollectionCode::kNoPicture)));
    AddWarning(
        lines, warnings,
        {file.name, {}, CollectionReason(CollectionCode::kColumnsIgnored, "Note, Prix"), {}});
    EXPECT_EQ(lines, std::vector<std::string>(
                         {"dossier/films.csv: line 4 \u00ab Le Voyage \u00bb: poster /x/a.jpg not "
                          "shown: no picture",
                          "dossier/films.csv: columns ignored: Note, Prix"}));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].place.number, 4u);
    EXPECT_EQ(warnings[1].place.number, 0u);
}

}  // namespace
}  // namespace velorine
