/*
 * Checks how Tellico video collections are read, mostly from one XML fixture used in several ways:
 * as a plain films.xml, inside a films.tc archive, or changed in memory. Entries are followed to
 * their film fields, and covers to the bytes that LoadEntryPicture gives. The remaining tests
 * check what is refused and in which words.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ExpectedFilm.h"
#include "ZipFixture.h"
#include "collection/Collection.h"
#include "collection/EntryPictures.h"
#include "collection/XmlCollection.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

// The cover id that the fixture's first entry names. The tests reuse it as the archive member's
// name, as the exported file's name and as the text to replace, so it has to match the fixture.
const std::string kCoverId = "0a1b2c3d4e5f.jpeg";

std::string TellicoXml() { return ReadBytes(TestDataPath("collection/tellico.xml")); }

// Uses EXPECT because ASSERT returns without a value and so cannot be used in a function that
// returns one. After a failure the caller still gets whatever was read, so check the size before
// indexing.
Collection Read(const std::string& path) {
    Collection collection;
    std::string error;
    EXPECT_TRUE(ReadCollection(path, collection, error)) << error;
    return collection;
}

std::string PictureOf(const CollectionEntry& entry) {
    std::string bytes, reason;
    EXPECT_TRUE(LoadEntryPicture(entry.picture, bytes, reason)) << reason;
    return bytes;
}

TEST(Tellico, ReadsEveryFieldOfAVideoEntry) {
    ScratchDir dir;
    WriteBytes(dir.File("films.xml"), TellicoXml());
    const Collection collection = Read(dir.File("films.xml"));
    EXPECT_EQ(collection.format, "Tellico");
    ASSERT_EQ(collection.entries.size(), 3u);
    // Three entries kept and one skipped. The skipped one keeps its number, which is why
    // entries[1] is called entry 3 below.
    EXPECT_EQ(collection.skipped, 1u);
    const CollectionEntry& voyage = collection.entries[0];
    EXPECT_EQ(voyage.source, dir.File("films.xml") + ": entry 1 « Le Voyage »");
    EXPECT_EQ(voyage.summary, "Un voyage inattendu & drôle.\nDeuxième\nparagraphe …");
    // The line breaks that the entry's summary keeps become single spaces in the film's field.
    EXPECT_EQ(
        FilmFieldsOf(voyage),
        VoyageFilm("Anne Martin, Jean Roux", "Un voyage inattendu & drôle. Deuxième paragraphe …"));
    EXPECT_EQ(collection.entries[1].source,
              dir.File("films.xml") + ": entry 3 « Cent ans plus tard »");
    EXPECT_EQ(FilmFieldsOf(collection.entries[1]).duration, "102 mn");
}

TEST(Tellico, CoversComeFromTheArchiveTheDocumentOrTheFilesFolder) {
    ScratchDir dir;
    const std::string jpeg = NoisyBytes(3000);
    WriteBytes(dir.File("films.tc"),
               ZipOf({{"tellico.xml", TellicoXml()}, {"images/" + kCoverId, jpeg, true}}));
    const Collection archived = Read(dir.File("films.tc"));
    ASSERT_EQ(archived.entries.size(), 3u);
    EXPECT_EQ(archived.entries[0].picture.kind, EntryPicture::Kind::kArchive);
    EXPECT_EQ(archived.entries[0].picture.location, "images/" + kCoverId);
    // Compared with == inside EXPECT_TRUE, so that a failure does not print thousands of
    // unreadable bytes.
    EXPECT_TRUE(PictureOf(archived.entries[0]) == jpeg);
    // Base64 inside the document.
    EXPECT_EQ(archived.entries[1].picture.kind, EntryPicture::Kind::kBytes);
    // The eight bytes that open every PNG file.
    EXPECT_EQ(PictureOf(archived.entries[1]), "\x89PNG\r\n\x1A\n");
    // A URL is kept to be named, never fetched.
    EXPECT_EQ(archived.entries[2].picture.kind, EntryPicture::Kind::kUrl);
    std::string bytes, reason;
    EXPECT_FALSE(LoadEntryPicture(archived.entries[2].picture, bytes, reason));
    EXPECT_EQ(reason, "a URL, not fetched");

    // The uncompressed export keeps its images in NAME_files beside it.
    WriteBytes(dir.File("films.xml"), TellicoXml());
    // The folder is named after the collection without its extension, films.xml giving
    // films_files, and has to exist before a file can be created in it.
    std::filesystem::create_directory(dir.File("films_files"));
    WriteBytes(dir.File("films_files/" + kCoverId), jpeg);
    const Collection exported = Read(dir.File("films.xml"));
    EXPECT_EQ(exported.entries[0].picture.kind, EntryPicture::Kind::kFile);
    EXPECT_EQ(exported.entries[0].picture.location, dir.File("films_files/" + kCoverId));
    EXPECT_TRUE(PictureOf(exported.entries[0]) == jpeg);

    // The archive stays open for its entries after the collection and its file are gone.
    const EntryPicture kept = Read(dir.File("films.tc")).entries.at(0).picture;
    // The picture was copied out of a temporary collection that is already destroyed here, so the
    // picture itself must hold on to what it needs to load its bytes.
    std::filesystem::remove(dir.File("films.tc"));
    EXPECT_TRUE(LoadEntryPicture(kept, bytes, reason) && bytes == jpeg) << reason;
}

TEST(Tellico, ACoverIdThatClimbsOutIsRefused) {
    std::string xml = TellicoXml();
    // Joined as in the export above, /tmp/films_files/../../etc/passwd would come to /etc/passwd,
    // outside the images folder. The fixture must hold the id: otherwise find gives npos and
    // replace throws.
    xml.replace(xml.find(kCoverId), kCoverId.size(), "../../etc/passwd");
    const CollectionFile file{"films.xml", "/tmp", "films"};
    Collection collection;
    std::string error;
    ASSERT_TRUE(ReadXmlCollection(xml, file, nullptr, collection, error)) << error;
    // Only the cover is lost: the read succeeds, the entry stays and one warning names it with the
    // refused id.
    EXPECT_EQ(collection.entries[0].picture.kind, EntryPicture::Kind::kNone);
    EXPECT_EQ(collection.warnings,
              std::vector<std::string>{"films.xml: entry 1 « Le Voyage »: cover id refused: "
                                       "../../etc/passwd"});
}

TEST(Tellico, OtherCollectionTypesAndBrokenArchivesAreRefused) {
    const CollectionFile file{"films.tc", "/tmp", "films"};
    // A document without a namespace is let through, so the fourth case fails on its missing type;
    // a foreign namespace is refused even with the right type.
    const struct {
        std::string xml;
        const char* error;
    } cases[] = {
        {"<tellico xmlns='http://periapsis.org/tellico/'><collection type='2'/></tellico>",
         "a Tellico book collection (type 2), not a video collection"},
        {"<tellico xmlns='http://periapsis.org/tellico/'><collection type='4'/></tellico>",
         "a Tellico music collection (type 4), not a video collection"},
        {"<tellico xmlns='http://periapsis.org/tellico/'/>",
         "no collection in the Tellico document"},
        {"<tellico><collection><entry><title>A</title></entry></collection></tellico>",
         "a Tellico collection of no type, not a video collection"},
        {"<tellico xmlns='http://example.org/'><collection type='3'/></tellico>",
         "not a Tellico document: namespace http://example.org/"},
    };
    for (const auto& c : cases) {
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadXmlCollection(c.xml, file, nullptr, collection, error));
        EXPECT_EQ(error, c.error);
    }
    ScratchDir dir;
    // Errors about the archive's content start with the member's name. A GCstar root is refused
    // there although its type is GCfilms. In the last case the column is the document's length: 9
    // characters for the root tag and 21 for the collection tag make 30.
    const struct {
        std::string archive;
        const char* error;
    } archives[] = {
        {ZipOf({{"images/a.jpeg", "x"}}), "tellico.xml: not in the archive"},
        {ZipOf({{"tellico.xml", "<collection type='GCfilms'/>"}}),
         "tellico.xml: neither a Tellico nor a GCstar collection: root element <collection>"},
        {ZipOf({{"tellico.xml", "<tellico><collection type='3'>"}}),
         "tellico.xml: line 1, column 30: Premature end of document."},
    };
    for (const auto& a : archives) {
        WriteBytes(dir.File("films.tc"), a.archive);
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadCollection(dir.File("films.tc"), collection, error));
        EXPECT_EQ(error, a.error);
    }
}

}  // namespace
}  // namespace velorine
