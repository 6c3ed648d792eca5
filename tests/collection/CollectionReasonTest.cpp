// The readers' refusals as kept: the English the tools print and the French of the desktop
// program, both from the one reason a reader gives.
#include <gtest/gtest.h>

#include <functional>

#include "ZipFixture.h"
#include "collection/CollectionReason.h"
#include "collection/CsvCollection.h"
#include "collection/EntryPictures.h"
#include "collection/XmlCollection.h"
#include "collection/ZipArchive.h"

namespace velorine {
namespace {

const CollectionFile kFile{"films", "/home/moi", "films"};

CollectionReason CsvRefusal(const std::string& text) {
    Collection collection;
    CollectionReason reason;
    EXPECT_FALSE(ReadCsvCollection(text, kFile, collection, reason)) << text;
    return reason;
}

CollectionReason XmlRefusal(const std::string& xml) {
    Collection collection;
    CollectionReason reason;
    EXPECT_FALSE(ReadXmlCollection(xml, kFile, nullptr, collection, reason)) << xml;
    return reason;
}

TEST(CollectionReason, IsSaidInEnglishForTheToolsAndInFrenchForTheDesktop) {
    const struct {
        const char* what;
        std::function<CollectionReason()> refusal;
        std::string english, french;
    } cases[] = {
        {"a record wider than the header", [] { return CsvRefusal("Titre;Ann\u00e9e\nA;1;x\n"); },
         "line 2: more fields than the 2 of the header line",
         "ligne 2 : plus de champs que les 2 de la ligne d'en-t\u00eate"},
        {"a quote left open", [] { return CsvRefusal("Titre\nA\n\"B\n"); },
         "line 3: a quoted field is not closed",
         "ligne 3 : un champ entre guillemets n'est pas ferm\u00e9"},
        // Qt's own English stays for the tools; French says the kind of fault.
        {"malformed XML",
         [] { return XmlRefusal("<tellico>\n<collection type=\"3\"><entry></collection>"); },
         "line 2, column 41: Opening and ending tag mismatch.",
         "ligne 2, colonne 41 : XML mal form\u00e9"},
        {"XML cut short", [] { return XmlRefusal("<tellico><collection type=\"3\">"); },
         "line 1, column 30: Premature end of document.",
         "ligne 1, colonne 30 : le document s'arr\u00eate avant sa fin"},
        {"declarations of its own",
         [] { return XmlRefusal("<!DOCTYPE t [<!ENTITY a \"b\">]>\n<tellico/>"); },
         "line 1, column 30: a document type declaration with declarations of its own is not read",
         "ligne 1, colonne 30 : une d\u00e9claration de type de document qui d\u00e9clare ses "
         "propres entit\u00e9s n'est pas lue"},
        {"a book collection",
         [] {
             return XmlRefusal(
                 "<tellico xmlns=\"http://periapsis.org/tellico/\"><collection type=\"2\"/>"
                 "</tellico>");
         },
         "a Tellico book collection (type 2), not a video collection",
         "une collection de livres Tellico (type 2), et non une collection vid\u00e9o"},
        {"a member too large, named",
         [] {
             std::string archive = ZipOf({{"images/a.jpeg", "small", true}});
             DeclareUncompressedSize(archive, (64u << 20) + 1);
             CollectionReason reason;
             std::string bytes;
             const auto zip = ZipArchive::OpenBytes(archive, reason);
             EXPECT_TRUE(zip && !zip->Read("images/a.jpeg", bytes, reason));
             return reason;
         },
         "images/a.jpeg: over 64 MiB uncompressed",
         "images/a.jpeg : plus de 64 Mio une fois d\u00e9compress\u00e9"},
        {"a poster on the web",
         [] {
             CollectionReason reason;
             std::string bytes;
             EXPECT_FALSE(
                 LoadEntryPicture(PictureAt("https://example.org/a.jpg", kFile), bytes, reason));
             return reason;
         },
         "a URL, not fetched", "une URL, jamais t\u00e9l\u00e9charg\u00e9e"},
        {"two members of one name",
         [] {
             std::string archive = ZipOf({{"tellico.xml", "a"}, {"tellico.xm#", "b"}});
             archive.replace(archive.find("tellico.xm#"), 11, "tellico.xml");
             archive.replace(archive.find("tellico.xm#"), 11, "tellico.xml");
             CollectionReason reason;
             EXPECT_FALSE(ZipArchive::OpenBytes(archive, reason));
             return reason;
         },
         "two members named tellico.xml in the archive",
         "deux fichiers nomm\u00e9s tellico.xml dans l'archive"},
        {"memory run out",
         [] { return CollectionReason::Numbered(CollectionCode::kMemoryAfterLine, 12000); },
         "not enough memory to read past line 12000",
         "pas assez de m\u00e9moire pour lire au-del\u00e0 de la ligne 12000"},
    };
    for (const auto& c : cases) {
        const CollectionReason reason = c.refusal();
        EXPECT_EQ(EnglishText(reason), c.english) << c.what;
        EXPECT_EQ(FrenchText(reason), c.french) << c.what;
    }
}

// A warning names the file or the entry first: the tools the path and the entry as they always
// have, the desktop the entry alone.
TEST(CollectionReason, WarningsNameTheEntryInEitherLanguage) {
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
    EXPECT_EQ(
        FrenchLine(warnings[0]),
        "ligne 4 \u00ab Le Voyage \u00bb : affiche /x/a.jpg non affich\u00e9e : aucune image");
    EXPECT_EQ(FrenchLine(warnings[1]), "colonnes ignor\u00e9es : Note, Prix");
}

}  // namespace
}  // namespace velorine
