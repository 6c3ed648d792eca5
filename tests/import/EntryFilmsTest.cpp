// Films made on several threads are handed over, named and written as by one.
#include <gtest/gtest.h>

#include <filesystem>

#include "ImportFixture.h"
#include "collection/EntryPictures.h"
#include "collection/FilmFields.h"
#include "film/FilmReader.h"
#include "import/EntryFilms.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

namespace fs = std::filesystem;

// Titles repeated here and there, and posters, so that threads finish out of order.
std::vector<CollectionEntry> Entries(const ScratchDir& dir) {
    WriteBytes(dir.File("big.png"), PictureBytes(300, 450, "PNG"));
    WriteBytes(dir.File("small.png"), PictureBytes(20, 30, "PNG"));
    const CollectionFile file = CollectionFile::At(dir.File("films.csv"));
    std::vector<CollectionEntry> entries;
    for (int i = 0; i < 120; ++i) {
        CollectionEntry entry = EntryTitled(i % 7 == 0 ? "Le Voyage" : "Film " + std::to_string(i));
        entry.picture = PictureAt(i % 3 == 0 ? "big.png" : "small.png", file);
        if (i == 50) entry.summary = std::string(kMaxFilmBytes, 'a');  // makes no film
        entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> ImportedNames(const std::vector<CollectionEntry>& entries, int threads,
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
    const std::vector<CollectionEntry> entries = Entries(dir);
    fs::create_directory(dir.File("one"));
    fs::create_directory(dir.File("many"));
    const std::vector<std::string> one = ImportedNames(entries, 1, dir.File("one"));
    ASSERT_EQ(one.size(), entries.size());
    EXPECT_EQ(one[7], "Le Voyage-2.Film");
    EXPECT_EQ(ImportedNames(entries, 8, dir.File("many")), one);
}

TEST(EntryFilms, AfterAStopOnlyWhatWasClaimedIsWrittenAndTaken) {
    ScratchDir dir;
    const std::vector<CollectionEntry> entries = Entries(dir);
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

}  // namespace
}  // namespace velorine
