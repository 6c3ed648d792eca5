// Entries packed and unpacked are the entries the readers made, whatever they hold.
#include <gtest/gtest.h>

#include "collection/CollectionEntries.h"
#include "collection/CollectionFile.h"
#include "collection/ZipArchive.h"
#include "collection/ZipFixture.h"

namespace velorine {
namespace {

void ExpectSame(const CollectionEntry& read, const CollectionEntry& made) {
    EXPECT_EQ(read.title, made.title);
    EXPECT_EQ(read.directors, made.directors);
    EXPECT_EQ(read.years, made.years);
    EXPECT_EQ(read.countries, made.countries);
    EXPECT_EQ(read.genres, made.genres);
    EXPECT_EQ(read.duration, made.duration);
    EXPECT_EQ(read.cast, made.cast);
    EXPECT_EQ(read.summary, made.summary);
    EXPECT_EQ(read.picture.kind, made.picture.kind);
    EXPECT_EQ(read.picture.location, made.picture.location);
    EXPECT_EQ(read.picture.bytes, made.picture.bytes);
    EXPECT_EQ(read.picture.archive, made.picture.archive);
    EXPECT_EQ(read.source, made.source);
    EXPECT_EQ(read.place.line, made.place.line);
    EXPECT_EQ(read.place.number, made.place.number);
    EXPECT_EQ(read.place.title, made.place.title);
}

TEST(CollectionEntries, GiveBackEveryFieldOfEveryEntry) {
    const CollectionFile file{"films.tc", "/home/moi", "films"};
    std::string error;
    const std::shared_ptr<const ZipArchive> archive =
        ZipArchive::OpenBytes(ZipOf({{"images/a.png", "png"}}), error);
    ASSERT_TRUE(archive) << error;
    const auto held = std::make_shared<const std::string>("held bytes");
    using Kind = EntryPicture::Kind;
    std::vector<CollectionEntry> made(6);
    made[0].title = "Le Voyage";
    made[0].directors = {"Anne Martin", "Jean Roux"};
    made[0].years = {"1979", "12/05/1979"};
    made[0].countries = {"France"};
    made[0].genres = {"Aventure", ""};
    made[0].duration = "95 min";
    made[0].cast = {"Paul Durand", "Marie Leroy"};
    made[0].summary = std::string(300, 's') + "\n" + "deuxi\xC3\xA8me";
    made[0].picture = {Kind::kFile, "/home/moi/a.jpg", nullptr, {}};
    made[1].title = "Cent ans";
    made[1].picture = {Kind::kArchive, "images/a.png", nullptr, archive};
    made[2].title = "\xC3\x89t\xC3\xA9";
    made[2].picture = {Kind::kBytes, "id", held, {}};
    made[3].title = "Sur le web";
    made[3].picture = {Kind::kUrl, "https://example.org/a.jpg", nullptr, {}};
    made[4].title = "Sans affiche";
    for (std::size_t i = 0; i < 5; ++i) file.Name(made[i], i % 2 == 0, 1000 * i + 2);
    // Named otherwise than a reader names it (the tests' own entries).
    made[5].title = "Autre";
    made[5].source = "ailleurs: ligne 3";
    made[5].place = {true, 3, "Autre titre"};

    CollectionEntries entries(file.name);
    for (const CollectionEntry& entry : made) entries.push_back(entry);
    ASSERT_EQ(entries.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i].title);
        ExpectSame(entries[i], made[i]);
    }
    EXPECT_EQ(entries[0].source, "films.tc: line 2 \xC2\xAB Le Voyage \xC2\xBB");
    EXPECT_THROW(entries.at(made.size()), std::out_of_range);
}

TEST(CollectionEntries, ATellicoCoverIsFoundWhenTheEntryIsUnpacked) {
    std::string error;
    const std::shared_ptr<const ZipArchive> archive =
        ZipArchive::OpenBytes(ZipOf({{"images/zip.png", "png"}}), error);
    ASSERT_TRUE(archive) << error;
    CollectionEntries entries("films.tc");
    CollectionEntry entry;
    entry.title = "A";
    for (const char* id : {"held.png", "zip.png", "elsewhere.png"})
        entries.PushWithCover(entry, id);
    // Known only once the whole document is read: its images may follow its entries.
    CollectionEntries::Covers covers;
    covers.held["held.png"] = std::make_shared<const std::string>("held");
    covers.archive = archive;
    covers.filesFolder = "/home/moi/films_files";
    entries.SetCovers(covers);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::kBytes);
    EXPECT_EQ(*entries[0].picture.bytes, "held");
    EXPECT_EQ(entries[1].picture.kind, EntryPicture::Kind::kArchive);
    EXPECT_EQ(entries[1].picture.location, "images/zip.png");
    EXPECT_EQ(entries[1].picture.archive, archive);
    EXPECT_EQ(entries[2].picture.kind, EntryPicture::Kind::kFile);
    EXPECT_EQ(entries[2].picture.location, "/home/moi/films_files/elsewhere.png");
}

}  // namespace
}  // namespace velorine
