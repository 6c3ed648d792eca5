// The folder films are imported into: their names, and what is already there.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "ImportFixture.h"
#include "import/FilmFolder.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

namespace fs = std::filesystem;

using Outcome = FolderEntry::Outcome;

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(dir)) names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilmFolder, FilmsAreNamedAfterTheirTitlesRepeatedOnesNumbered) {
    ScratchDir dir;
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Le Voyage", "Le Voyage"},
        {"LE VOYAGE", "LE VOYAGE-2"},  // systems that ignore case would see one file
        {"Le Voyage", "Le Voyage-3"},
        {"Le Voyage-2", "Le Voyage-2-2"},
        {"../../etc/passwd", "-..-etc-passwd"},
        {"Alien: la r\xC3\xA9surrection", "Alien- la r\xC3\xA9surrection"},
        {" .cache ", "cache"},
        {"", "Sans titre"},
        {"..", "Sans titre-2"},
        // Case folded in full: one name where case is ignored.
        {"Stra\xC3\x9F"
         "e",
         "Stra\xC3\x9F"
         "e"},
        {"STRASSE", "STRASSE-2"},
        // Controls that turn text around make a name look like another: they go.
        {"Affiche\xE2\x80\xAEgpj.exe", "Affichegpj.exe"},
        {"\xE2\x81\xA6"
         "Affichegpj.exe\xE2\x81\xA9",
         "Affichegpj.exe-2"},
    };
    FilmFolder folder(dir.Path().string() + "/", false);
    for (const auto& c : cases) {
        const EntryFilm film = FilmOf(c.title, "", c.title[0] == 'L' ? "jpeg" : "");
        const FolderEntry entry = folder.Add(c.title, film);
        ASSERT_EQ(entry.outcome, Outcome::Written) << entry.error;
        EXPECT_EQ(entry.film, dir.File(std::string(c.name) + ".Film"));
        EXPECT_EQ(ReadBytes(entry.film), film.film.bytes);
        EXPECT_EQ(entry.poster, film.HasPoster() ? dir.File(std::string(c.name) + ".jpg") : "");
        EXPECT_TRUE(entry.passedOver.empty());
    }
    // Nothing anywhere but in the folder, films and their posters alone.
    EXPECT_EQ(Names(dir.Path()).size(), std::size(cases) + 4);
}

TEST(FilmFolder, WhatIsThereIsNeverReplacedWithoutForce) {
    ScratchDir dir, outside;
    const EntryFilm voyage = FilmOf("Le Voyage", "Un voyage.", "new poster");
    WriteBytes(dir.File("Le Voyage.Film"), "Le Voyage\r\nQuelqu'un d'autre\r\n");
    WriteBytes(dir.File("Affiche.jpg"), "a picture of the person's");
    WriteBytes(outside.File("target"), "kept");
    fs::create_symlink(outside.File("target"), dir.File("Lien.Film"));
    fs::create_directory(dir.File("Dossier.Film"));
    FilmFolder folder(dir.Path().string(), false);
    for (const char* title : {"Le Voyage", "Affiche", "Lien", "Dossier"}) {
        const FolderEntry entry = folder.Add(title, FilmOf(title));
        ASSERT_EQ(entry.outcome, Outcome::Written) << title << ": " << entry.error;
        EXPECT_EQ(entry.passedOver, dir.File(std::string(title) + ".Film"));
        EXPECT_EQ(entry.film, dir.File(std::string(title) + "-2.Film"));
    }
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage.Film")), "Le Voyage\r\nQuelqu'un d'autre\r\n");
    EXPECT_EQ(ReadBytes(dir.File("Affiche.jpg")), "a picture of the person's");
    EXPECT_EQ(ReadBytes(outside.File("target")), "kept");

    // The same film again is already there, whatever poster the person gave it since.
    FilmFolder again(dir.Path().string(), false);
    const FolderEntry first = again.Add("Le Voyage", voyage);
    ASSERT_EQ(first.outcome, Outcome::Written);
    EXPECT_EQ(first.film, dir.File("Le Voyage-3.Film"));
    WriteBytes(dir.File("Le Voyage-3.jpg"), "another poster");
    const FolderEntry second = FilmFolder(dir.Path().string(), false).Add("Le Voyage", voyage);
    EXPECT_EQ(second.outcome, Outcome::AlreadyThere);
    EXPECT_EQ(second.film, dir.File("Le Voyage-3.Film"));
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage-3.jpg")), "another poster");
    // A name passed over stays one to look at: a later film may be the one there.
    EXPECT_EQ(again.Add("Le Voyage", FilmOf("Le Voyage")).film, dir.File("Le Voyage-2.Film"));
    EXPECT_EQ(again.Add("Le Voyage", FilmOf("Le Voyage")).film, dir.File("Le Voyage-4.Film"));
}

TEST(FilmFolder, ForceReplacesRegularFilesAndNothingThroughALink) {
    ScratchDir dir, outside;
    const std::string old = "Le Voyage\r\nQuelqu'un d'autre\r\n";
    WriteBytes(dir.File("Le Voyage.Film"), old);
    WriteBytes(dir.File("Le Voyage.jpg"), "old poster");
    WriteBytes(dir.File("Cent.Film"), old);
    WriteBytes(dir.File("Cent.jpg"), "old poster");
    WriteBytes(outside.File("target.jpg"), "kept");
    WriteBytes(dir.File("Lien.Film"), old);
    fs::create_symlink(outside.File("target.jpg"), dir.File("Lien.jpg"));
    FilmFolder folder(dir.Path().string(), true);

    const EntryFilm voyage = FilmOf("Le Voyage", "", "new poster");
    const FolderEntry replaced = folder.Add("Le Voyage", voyage);
    ASSERT_EQ(replaced.outcome, Outcome::Written) << replaced.error;
    EXPECT_EQ(replaced.film, dir.File("Le Voyage.Film"));
    EXPECT_EQ(ReadBytes(replaced.film), voyage.film.bytes);
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage.jpg")), "new poster");

    // A film without a poster does not keep the old one's, which its cover would show.
    const FolderEntry bare = folder.Add("Cent", FilmOf("Cent"));
    ASSERT_EQ(bare.outcome, Outcome::Written);
    EXPECT_TRUE(bare.oldPosterRemoved);
    EXPECT_FALSE(fs::exists(dir.File("Cent.jpg")));

    const FolderEntry linked = folder.Add("Lien", FilmOf("Lien", "", "new poster"));
    ASSERT_EQ(linked.outcome, Outcome::Written);
    EXPECT_EQ(linked.film, dir.File("Lien-2.Film"));
    EXPECT_EQ(ReadBytes(outside.File("target.jpg")), "kept");
    EXPECT_EQ(ReadBytes(dir.File("Lien.Film")), old);

    // Replacing again: the same film and poster are left alone; another poster is written.
    EXPECT_EQ(FilmFolder(dir.Path().string(), true).Add("Le Voyage", voyage).outcome,
              Outcome::AlreadyThere);
    const EntryFilm repainted = FilmOf("Le Voyage", "", "newer poster");
    EXPECT_EQ(FilmFolder(dir.Path().string(), true).Add("Le Voyage", repainted).outcome,
              Outcome::Written);
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage.jpg")), "newer poster");
}

// Two imports into one folder at once, as two programs: each named its films when the folder
// was empty; whatever the other put there since is never replaced.
TEST(FilmFolder, ANameTakenMeanwhileIsPassedOverNeverReplaced) {
    const struct {
        const char* what;
        std::string firstPoster, secondPoster;
        bool sameFilm;
    } cases[] = {
        {"film and poster taken", "poster A", "poster B", false},
        {"the film's name alone taken", "", "poster B", false},
        {"the poster's name alone taken", "poster A", "", false},
        {"the very same film there", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        FilmFolder first(dir.Path().string(), false), second(dir.Path().string(), false);
        const EntryFilm a = FilmOf("X", "par A", c.firstPoster);
        const EntryFilm b = FilmOf("X", c.sameFilm ? "par A" : "par B", c.secondPoster);
        FolderEntry one = first.Claim("X", a), two = second.Claim("X", b);
        ASSERT_EQ(two.film, dir.File("X.Film"));
        first.Write(one, a);
        second.Write(two, b);
        ASSERT_EQ(one.outcome, Outcome::Written) << one.error;
        EXPECT_EQ(ReadBytes(dir.File("X.Film")), a.film.bytes);
        if (c.sameFilm) {
            EXPECT_EQ(two.outcome, Outcome::AlreadyThere);
            EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"X.Film"});
            continue;
        }
        ASSERT_EQ(two.outcome, Outcome::Written) << two.error;
        EXPECT_EQ(two.film, dir.File("X-2.Film"));
        EXPECT_EQ(two.passedOver, dir.File("X.Film"));
        EXPECT_EQ(ReadBytes(dir.File("X-2.Film")), b.film.bytes);
        if (!c.firstPoster.empty()) {
            EXPECT_EQ(ReadBytes(dir.File("X.jpg")), c.firstPoster);
        }
        if (!c.secondPoster.empty()) {
            EXPECT_EQ(ReadBytes(dir.File("X-2.jpg")), c.secondPoster);
        }
        // No poster left in a name the second gave up.
        EXPECT_EQ(fs::exists(dir.File("X.jpg")), !c.firstPoster.empty());
    }
}

TEST(FilmFolder, AFailedFilmLeavesTheOldPairAsItWas) {
    ScratchDir dir;
    const std::string old = "Le Voyage\r\nQuelqu'un d'autre\r\n";
    WriteBytes(dir.File("Le Voyage.Film"), old);
    WriteBytes(dir.File("Le Voyage.jpg"), "old poster");
    FilmFolder folder(dir.Path().string(), true);
    // The disk fills up after the poster: a film larger than a file may be here.
    const EntryFilm film = FilmOf("Le Voyage", std::string(20000, 's'), "new poster");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FolderEntry entry = folder.Add("Le Voyage", film);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, ignored);
    EXPECT_EQ(entry.outcome, Outcome::Failed);
    EXPECT_EQ(entry.error, dir.File("Le Voyage.Film") + ": File too large");
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage.Film")), old);
    EXPECT_EQ(ReadBytes(dir.File("Le Voyage.jpg")), "old poster");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"Le Voyage.Film", "Le Voyage.jpg"}));
}

TEST(FilmFolder, AFailedWriteSaysWhichFileAndWhy) {
    ScratchDir dir;
    FilmFolder folder(dir.File("gone"), false);
    const FolderEntry entry = folder.Add("Le Voyage", FilmOf("Le Voyage", "", "poster"));
    EXPECT_EQ(entry.outcome, Outcome::Failed);
    EXPECT_EQ(entry.error, dir.File("gone/Le Voyage.jpg") + ": No such file or directory");
    EXPECT_TRUE(entry.poster.empty());
}

TEST(FilmFolder, TheFolderIsMadeWhenMissing) {
    ScratchDir dir;
    WriteBytes(dir.File("file"), "x");
    fs::create_symlink(dir.File("gone"), dir.File("nowhere"));
    const struct {
        std::string dir;
        std::string error;  // empty: a folder to import into
    } cases[] = {
        {dir.Path().string(), ""},
        {dir.File("a/b/c"), ""},
        {dir.File("file"), "not a folder"},
        {dir.File("file/sub"), "Not a directory"},
        {dir.File("nowhere"), "a symbolic link to " + dir.File("gone") + ", which does not exist"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(PrepareFilmFolder(c.dir, error), c.error.empty()) << c.dir;
        EXPECT_EQ(error, c.error) << c.dir;
    }
    EXPECT_TRUE(fs::is_directory(dir.File("a/b/c")));
    EXPECT_FALSE(fs::exists(dir.File("gone")));
}

}  // namespace
}  // namespace velorine
