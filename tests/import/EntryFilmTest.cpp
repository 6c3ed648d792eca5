// An entry of a collection made into the bytes of its .Film file and its poster's JPEG.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ImportFixture.h"
#include "collection/EntryPictures.h"
#include "film/FilmReader.h"
#include "import/EntryFilm.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

TEST(EntryFilm, TextsAreWrittenAsAPersonTypesThem) {
    CollectionEntry entry = EntryTitled("Kate & Leopold");
    entry.directors = {"James Mangold"};
    entry.years = {"25/12/2001"};
    entry.countries = {"\xC3\x89tats-Unis"};
    entry.genres = {
        "Com\xC3\xA9"
        "die",
        "Romance"};
    entry.duration = "118 min";
    // One actor's cell holding two names, and the separator alone.
    entry.cast = {"Meg Ryan; Hugh Jackman", ";", "Liev Schreiber"};
    entry.summary = "Un duc de 1876\n\xC2\xAB tombe \xC2\xBB \xE2\x80\xA6";
    const EntryFilm film = MakeEntryFilm(entry);
    ASSERT_TRUE(film.Ok()) << film.refusal;
    EXPECT_EQ(film.film.bytes,
              "Kate && Leopold\r\nJames Mangold\r\n2001\r\n\xC9tats-Unis\r\nCom\xE9"
              "die\r\n118 mn\r\nMeg Ryan;Hugh Jackman;Liev Schreiber\r\n"
              "Un duc de 1876 \xAB tombe \xBB \x85\r\n");
    EXPECT_EQ(film.texts.title, "Kate & Leopold");
    EXPECT_EQ(film.film.record.m_strActeurs, "Avec...\nMeg Ryan\nHugh Jackman\nLiev Schreiber");
    EXPECT_EQ(
        film.warnings,
        (std::vector<std::string>{
            entry.source + ": cast name \xC2\xAB Meg Ryan; Hugh Jackman \xC2\xBB cut at ';', which "
                           "separates the actors",
            entry.source + ": cast name \xC2\xAB ; \xC2\xBB cut at ';', which separates the "
                           "actors"}));
    EXPECT_FALSE(film.HasPoster());

    // Beyond Windows-1252: UTF-8 after the mark, the cover showing '?'.
    const EntryFilm tokyo = MakeEntryFilm(EntryTitled("Tokyo \xE6\x9D\xB1\xE4\xBA\xAC"));
    ASSERT_TRUE(tokyo.Ok());
    EXPECT_EQ(tokyo.film.bytes,
              "\xEF\xBB\xBFTokyo \xE6\x9D\xB1\xE4\xBA\xAC\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(tokyo.film.replacedCharacters, 2u);
}

TEST(EntryFilm, WhatTheWriterRefusesMakesNoFilmAndSaysWhy) {
    CollectionEntry huge = EntryTitled("Long");
    huge.summary = std::string(kMaxFilmBytes, 'a');
    huge.picture = {EntryPicture::Kind::kUrl, "https://example.org/a.jpg", nullptr, nullptr};
    const struct {
        CollectionEntry entry;
        std::string refusal;
    } cases[] = {
        {huge, "the summary would make the film 20 bytes larger than the 1 MiB a film may hold"},
        {EntryTitled("Caf\xE9"), "the title holds bytes that are not UTF-8"},
    };
    for (const auto& c : cases) {
        const EntryFilm film = MakeEntryFilm(c.entry);
        EXPECT_EQ(film.refusal, c.refusal);
        EXPECT_TRUE(film.film.bytes.empty());
        // Nothing more is looked at: no word on the poster.
        EXPECT_TRUE(film.warnings.empty());
    }
}

TEST(EntryFilm, PosterIsThePictureOnlyRead) {
    ScratchDir dir;
    const std::string jpeg = PictureBytes(60, 90, "JPEG"), png = PictureBytes(30, 45, "PNG");
    WriteBytes(dir.File("a.jpg"), jpeg);
    ASSERT_EQ(::mkfifo(dir.File("fifo.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.jpg"));
    const CollectionFile file = CollectionFile::At(dir.File("films.csv"));
    const auto held = std::make_shared<const std::string>(png);
    const struct {
        EntryPicture picture;
        std::string jpeg;     // the poster; empty for none
        std::string warning;  // after "poster LOCATION not shown: "; empty for none
    } cases[] = {
        {PictureAt("a.jpg", file), jpeg, ""},
        {{EntryPicture::Kind::kBytes, "id.png", held, nullptr}, "converted", ""},
        {{}, "", ""},
        {PictureAt("https://example.org/a.jpg", file), "", "a URL, not fetched"},
        {PictureAt("absent.jpg", file), "", "No such file or directory"},
        {PictureAt("fifo.jpg", file), "", "not a regular file"},
        {PictureAt("folder.jpg", file), "", "Is a directory"},
        {{EntryPicture::Kind::kBytes, "text", std::make_shared<const std::string>("Titre\n"),
          nullptr},
         "",
         "not a picture of a kind this program reads"},
    };
    const Deadline deadline(30);  // a FIFO opened to be read would wait for ever
    for (const auto& c : cases) {
        CollectionEntry entry = EntryTitled("Le Voyage");
        entry.picture = c.picture;
        const EntryFilm film = MakeEntryFilm(entry);
        ASSERT_TRUE(film.Ok());
        const std::string what = c.picture.location;
        if (c.jpeg == "converted") {
            EXPECT_EQ(film.poster.jpeg.substr(0, 3), "\xFF\xD8\xFF") << what;
            EXPECT_EQ(film.poster.format, "PNG");
            EXPECT_EQ(film.poster.width, 30);
        } else {
            EXPECT_TRUE(film.poster.jpeg == c.jpeg) << what;  // a JPEG copied as it is
        }
        EXPECT_FALSE(film.poster.image) << "the importer needs no decoded picture";
        if (c.warning.empty()) {
            EXPECT_TRUE(film.warnings.empty()) << what;
        } else {
            ASSERT_EQ(film.warnings.size(), 1u) << what;
            const std::string said = entry.source + ": poster " + what + " not shown: ";
            EXPECT_EQ(film.warnings[0].substr(0, said.size() + c.warning.size()), said + c.warning);
        }
    }
    // The cover's picture on demand, for a renderer.
    CollectionEntry entry = EntryTitled("Le Voyage");
    entry.picture = PictureAt("a.jpg", file);
    const EntryFilm drawn = MakeEntryFilm(entry, PosterImage::Decoded);
    ASSERT_TRUE(drawn.poster.image);
    EXPECT_EQ(drawn.poster.image->GetWidth(), 60);
}

}  // namespace
}  // namespace velorine
