// Films made on several threads are handed over, named and written as by one.
#include <gtest/gtest.h>

#include <filesystem>

#include "ImportFixture.h"
#include "collection/EntryPictures.h"
#include "collection/FilmFields.h"
#include "collection/ZipArchive.h"
#include "collection/ZipFixture.h"
#include "film/FilmReader.h"
#include "import/EntryFilms.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

namespace fs = std::filesystem;

// Titles repeated here and there, and posters, so that threads finish out of order.
CollectionEntries Entries(const ScratchDir& dir) {
    WriteBytes(dir.File("big.png"), PictureBytes(300, 450, "PNG"));
    WriteBytes(dir.File("small.png"), PictureBytes(20, 30, "PNG"));
    const CollectionFile file = CollectionFile::At(dir.File("films.csv"));
    CollectionEntries entries;
    for (int i = 0; i < 120; ++i) {
        CollectionEntry entry = EntryTitled(i % 7 == 0 ? "Le Voyage" : "Film " + std::to_string(i));
        entry.picture = PictureAt(i % 3 == 0 ? "big.png" : "small.png", file);
        if (i == 50) entry.summary = std::string(kMaxFilmBytes, 'a');  // makes no film
        entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> ImportedNames(const CollectionEntries& entries, int threads,
                                       const fs::path& out, std::size_t stopAt = SIZE_MAX) {
    FilmFolder folder(out.string(), false);
    std::vector<std::string> names;
    const std::size_t taken = ForEachEntryFilm(
        entries, threads,
        [&](std::size_t i, const EntryFilm& film, const FolderEntry* placed) {
            EXPECT_EQ(i, names.size());
            EXPECT_EQ(film.texts.title, FilmFieldsOf(entries[i]).title);
            EXPECT_EQ(placed == nullptr, i == 50);
            if (placed) {
                EXPECT_EQ(placed->outcome, FolderEntry::Outcome::Written) << placed->error;
                EXPECT_EQ(ReadBytes(placed->film), film.film.bytes);
                EXPECT_EQ(ReadBytes(placed->poster), film.poster.jpeg);
            }
            names.push_back(placed ? fs::path(placed->film).filename().string() : "");
            return i < stopAt;
        },
        &folder);
    EXPECT_EQ(taken, names.size());
    return names;
}

TEST(EntryFilms, ThreadsNameAndWriteAsOneThreadDoes) {
    ScratchDir dir;
    const CollectionEntries entries = Entries(dir);
    fs::create_directory(dir.File("one"));
    fs::create_directory(dir.File("many"));
    const std::vector<std::string> one = ImportedNames(entries, 1, dir.File("one"));
    ASSERT_EQ(one.size(), entries.size());
    EXPECT_EQ(one[7], "Le Voyage-2.Film");
    EXPECT_EQ(ImportedNames(entries, 8, dir.File("many")), one);
}

TEST(EntryFilms, AfterAStopOnlyWhatWasClaimedIsWrittenAndTaken) {
    ScratchDir dir;
    const CollectionEntries entries = Entries(dir);
    const fs::path out = dir.File("out");
    fs::create_directory(out);
    const std::vector<std::string> names = ImportedNames(entries, 8, out, 10);
    ASSERT_GE(names.size(), 11u);
    ASSERT_LT(names.size(), entries.size());
    // Every file in the folder is one that was handed over: nothing written unsaid.
    std::size_t files = 0;
    for (const auto& item : fs::directory_iterator(out)) {
        ++files;
        if (item.path().extension() == ".Film") {
            EXPECT_NE(std::find(names.begin(), names.end(), item.path().filename()), names.end());
        }
    }
    EXPECT_EQ(files, 2 * names.size());
}

TEST(EntryFilms, AnImportAgainDecidesByTheFilmsAndMakesNoPoster) {
    ScratchDir dir;
    const CollectionEntries entries = Entries(dir);
    fs::create_directory(dir.File("out"));
    std::size_t already = 0;
    for (const int round : {1, 2}) {
        FilmFolder folder(dir.File("out"), false);
        EntryPosters posters(0);
        ForEachEntryFilm(
            entries, 8,
            [&](std::size_t, const EntryFilm&, const FolderEntry* placed) {
                if (placed && placed->outcome == FolderEntry::Outcome::AlreadyThere) ++already;
                return true;
            },
            &folder, &posters);
        // Each picture made once, however many entries show it; the second time, none.
        EXPECT_EQ(posters.MadeCount(), round == 1 ? 2u : 0u);
    }
    EXPECT_EQ(already, entries.size() - 1);
}

// A Tellico archive whose every entry names one stored cover.
TEST(EntryPosters, AStoredCoverIsMadeOnceForAllItsEntries) {
    ScratchDir dir;
    std::string error;
    const auto archive =
        ZipArchive::OpenBytes(ZipOf({{"images/c.png", PictureBytes(300, 450, "PNG")}}), error);
    ASSERT_TRUE(archive) << error;
    CollectionEntries entries;
    for (int i = 0; i < 50; ++i) {
        CollectionEntry entry = EntryTitled("Film " + std::to_string(i));
        entry.picture = {EntryPicture::Kind::kArchive, "images/c.png", nullptr, archive};
        entries.push_back(entry);
    }
    FilmFolder folder(dir.Path().string(), false);
    EntryPosters posters(1000);
    std::string first;
    ForEachEntryFilm(
        entries, 8,
        [&](std::size_t i, const EntryFilm& film, const FolderEntry* placed) {
            EXPECT_EQ(placed->outcome, FolderEntry::Outcome::Written) << placed->error;
            if (i == 0) first = ReadBytes(placed->poster);
            EXPECT_EQ(ReadBytes(placed->poster), first);
            EXPECT_TRUE(film.HasPoster());
            return true;
        },
        &folder, &posters);
    EXPECT_EQ(posters.MadeCount(), 1u);
}

TEST(EntryPosters, TheCollectionsOwnPicturesCostWithinItsAllowance) {
    // PNG headers that declare 25000 x 25000 pixels each, and nothing after them.
    const auto header = [](char id) {
        return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x61\xA8\0\0\x61\xA8", 24) + id;
    };
    EntryPosters posters(1000);
    const auto held = [](std::string bytes) {
        return EntryPicture{EntryPicture::Kind::kBytes,
                            bytes.substr(24),
                            std::make_shared<const std::string>(bytes),
                            {}};
    };
    // The first is charged and decoded (and is no picture); the second would go past the
    // allowance, and is not decoded at all.
    EXPECT_NE(posters.Of(held(header('a'))).why.code, CollectionCode::kPictureWorkRefused);
    const CollectionReason refused = posters.Of(held(header('b'))).why;
    EXPECT_EQ(EnglishText(refused),
              "the collection's own pictures would take more than 1073 million pixels to decode");
    // Bytes written from them: the same.
    const EntryPicture picture = held(header('c'));
    CollectionReason why;
    EXPECT_TRUE(posters.Write(picture, 600 << 20, why));
    EXPECT_FALSE(posters.Write(picture, 600 << 20, why));
    EXPECT_EQ(EnglishText(why),
              "the posters of the collection's own pictures would take more than 1024 MiB");
    // A file of its own answers for itself.
    EXPECT_TRUE(posters.Write({EntryPicture::Kind::kFile, "/a.jpg", nullptr, {}}, 600 << 20, why));
}

}  // namespace
}  // namespace velorine
