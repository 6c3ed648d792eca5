/*
 * Checks how GCstar film collections are read, from a fixture on disk through ReadCollection and
 * from short XML strings through ReadXmlCollection. A list may be written as one text, in an
 * attribute or in an element, and still has to end as separate names in the CollectionEntry. Some
 * entries then go through FilmFieldsOf, to show that what was read suits the next step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ExpectedFilm.h"
#include "collection/Collection.h"
#include "collection/XmlCollection.h"
#include "support/Paths.h"

namespace velorine {
namespace {

// Says where the XML strings are supposed to come from. The folder need not exist, as the XML is
// passed in directly.
const CollectionFile kFile{"films.gcs", "/home/moi/films", "films"};

TEST(Gcstar, ReadsItemsFromAttributesAndLists) {
    const std::string path = TestDataPath("collection/films.gcs");
    Collection collection;
    std::string error;
    ASSERT_TRUE(ReadCollection(path, collection, error)) << error;
    EXPECT_EQ(collection.format, "GCstar");
    ASSERT_EQ(collection.entries.size(), 2u);
    // A skipped item still counts in the numbering: the entries kept are 1 and 3, so a message
    // gives the item's place in the document, not its index in entries.
    EXPECT_EQ(collection.skipped, 1u);

    const CollectionEntry& voyage = collection.entries[0];
    EXPECT_EQ(voyage.source, path + ": entry 1 « Le Voyage »");
    // A relative path starts at the collection's folder.
    EXPECT_EQ(voyage.picture.kind, EntryPicture::Kind::kFile);
    EXPECT_EQ(voyage.picture.location,
              std::filesystem::path(path).parent_path().string() + "/films_pictures/voyage.jpg");
    // The entry keeps the summary's line break; it is FilmFieldsOf that turns it into a space.
    EXPECT_EQ(voyage.summary, "Un voyage inattendu & drôle.\nDeuxième ligne.");
    EXPECT_EQ(FilmFieldsOf(voyage),
              VoyageFilm("Anne Martin", "Un voyage inattendu & drôle. Deuxième ligne."));

    const CollectionEntry& cent = collection.entries[1];
    EXPECT_EQ(cent.source, path + ": entry 3 « Cent ans plus tard »");
    // An absolute path is kept as it is, without the collection's folder in front.
    EXPECT_EQ(cent.picture.location, "/nowhere/cent.jpg");
    EXPECT_EQ(cent.countries, std::vector<std::string>{"Italie"});
    EXPECT_EQ(FilmFieldsOf(cent).duration, "1 h 42");
}

TEST(Gcstar, ListsWrittenAsOneTextAreSplit) {
    const std::string xml =
        "<collection type='GCfilms'><item title='A' country='France, Italie' genre='Drame/Policier'"
        " actors='Paul Durand, Marie Leroy' image='file:///home/moi/a%20b.jpg'>"
        "<director>Anne Martin</director><date>1979-05-12</date></item></collection>";
    Collection collection;
    std::string error;
    ASSERT_TRUE(ReadXmlCollection(xml, kFile, nullptr, collection, error)) << error;
    ASSERT_EQ(collection.entries.size(), 1u);
    const CollectionEntry& entry = collection.entries[0];
    // The countries are split at a comma and the genres at a slash, and no space is left around
    // the names.
    EXPECT_EQ(entry.countries, (std::vector<std::string>{"France", "Italie"}));
    EXPECT_EQ(entry.genres, (std::vector<std::string>{"Drame", "Policier"}));
    EXPECT_EQ(entry.cast, (std::vector<std::string>{"Paul Durand", "Marie Leroy"}));
    // The director and the date come from child elements, the other values from attributes, and
    // both land in the same entry.
    EXPECT_EQ(entry.directors, std::vector<std::string>{"Anne Martin"});
    EXPECT_EQ(FilmFieldsOf(entry).year, "1979");
    EXPECT_EQ(entry.picture.location, "/home/moi/a b.jpg");
}

TEST(Gcstar, TheCastWrittenAsOneTextLosesItsRolesAsItsRowsDo) {
    // Brackets are dropped only at the end of a name, and only if a name is left: (Narrateur)
    // alone stays, and so does (Annie) in the middle. A separator inside brackets does not split,
    // and nested brackets are matched, so "(la (vraie) reine)" goes as one role.
    const struct {
        const char* cast;  // the item's actors, as an attribute or as its element's text
        std::vector<std::string> names;
    } cases[] = {
        {"Famke Janssen (Marnie Watson), Bobby Cannavale (Shanks)",
         {"Famke Janssen", "Bobby Cannavale"}},
        // A role holding a separator or brackets of its own.
        {"Paul Durand (Jacques, le cuisinier); Marie Leroy (la (vraie) reine)",
         {"Paul Durand", "Marie Leroy"}},
        {"Paul Durand, (Narrateur), Marie Leroy", {"Paul Durand", "(Narrateur)", "Marie Leroy"}},
        {"Anne (Annie) Martin", {"Anne (Annie) Martin"}},
    };
    for (const auto& c : cases) {
        // Both ways of writing a cast share one expectation, so reading the attribute and reading
        // the element cannot drift apart.
        for (const bool attribute : {true, false}) {
            SCOPED_TRACE(std::string(c.cast) + (attribute ? " (attribute)" : " (element)"));
            const std::string xml =
                attribute ? std::string("<collection type='GCfilms'><item title='A' actors='") +
                                c.cast + "'/></collection>"
                          : std::string("<collection type='GCfilms'><item title='A'><actors>") +
                                c.cast + "</actors></item></collection>";
            Collection collection;
            std::string error;
            ASSERT_TRUE(ReadXmlCollection(xml, kFile, nullptr, collection, error)) << error;
            // at() throws on an empty vector, which fails the test instead of reading past the
            // end.
            EXPECT_EQ(collection.entries.at(0).cast, c.names);
        }
    }
}

TEST(Gcstar, OtherCollectionTypesAreRefusedByName) {
    // A missing type is refused like a wrong one, even though the item has a title: the type is
    // not guessed. The list's type is written out because bare braces would give the loop nothing
    // to deduce the pairs from.
    for (const auto& [xml, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<collection type='GCbooks'><item title='Livre'/></collection>",
              "a GCstar GCbooks collection, not a film collection (GCfilms)"},
             {"<collection><item title='Quoi'/></collection>",
              "a GCstar collection of no type, not a film collection (GCfilms)"},
             {"<html><body/></html>",
              "neither a Tellico nor a GCstar collection: root element <html>"},
         }) {
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadXmlCollection(xml, kFile, nullptr, collection, error));
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace velorine
