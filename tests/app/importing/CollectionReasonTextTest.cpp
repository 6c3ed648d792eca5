// The collection readers' refusals and the import's warnings as the desktop program says them:
// the French of the sources, the same words as before the collection layer gave codes alone,
// and the English translation's.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/importing/CollectionReasonText.h"
#include "collection/CollectionRefusals.h"

using namespace velorine;

namespace {

TEST(CollectionReasonText, EachRefusalInFrench) {
    for (const CollectionRefusal& c : CollectionRefusals())
        EXPECT_EQ(CollectionReasonText(c.refusal()).toStdString(), c.french) << c.what;
}

// A warning names the entry first, as the import's details list it.
TEST(CollectionReasonText, WarningsNameTheEntry) {
    CollectionEntry entry;
    entry.title = "Le Voyage";
    const CollectionFile file{"dossier/films.csv", "/home/moi/dossier", "films"};
    file.Name(entry, true, 4);
    const CollectionWarning poster =
        WarningAbout(entry, CollectionReason(CollectionCode::kPosterNotShown, "/x/a.jpg"),
                     CollectionReason(CollectionCode::kNoPicture));
    const CollectionWarning columns{
        file.name, {}, CollectionReason(CollectionCode::kColumnsIgnored, "Note, Prix"), {}};
    EXPECT_EQ(
        WarningLine(poster),
        "ligne 4 \u00ab Le Voyage \u00bb : affiche /x/a.jpg non affich\u00e9e : aucune image");
    EXPECT_EQ(WarningLine(columns), "colonnes ignor\u00e9es : Note, Prix");
    file.Name(entry, false, 12);
    EXPECT_EQ(EntryPlaceText(entry.place), "entr\u00e9e 12 \u00ab Le Voyage \u00bb");

    LanguageScope english("en");
    EXPECT_EQ(WarningLine(poster),
              "line 4 \u201cLe Voyage\u201d: poster /x/a.jpg not shown: no picture");
    EXPECT_EQ(CollectionReasonText(CollectionReason::Numbered(CollectionCode::kExtraFields, 3, 4)),
              "line 3: more fields than the 4 of the header line");
}

// Qt's own account of malformed XML, in the language it was read in, is kept in English; French
// says its kind.
TEST(CollectionReasonText, MalformedXmlInEnglishIsQtsOwnAccount) {
    LanguageScope english("en");
    for (const CollectionRefusal& c : CollectionRefusals()) {
        const CollectionReason reason = c.refusal();
        if (reason.code != CollectionCode::kXml) continue;
        EXPECT_EQ(CollectionReasonText(reason).toStdString(), c.english) << c.what;
    }
}

}  // namespace
