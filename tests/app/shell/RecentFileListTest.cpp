// The recent-file list: its order, its limit, the profile keys and the names shown in the menu.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/shell/RecentFileList.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

// Checks the list in memory, its trip through a profile and the texts it gives to the menu. Add
// puts a path in front, WriteList and ReadList carry the order through numbered keys, and MenuText
// and AbbreviatePath make the shown names. The tests need no running window, and the current
// directory is passed in, so results do not depend on where they run.
TEST(RecentFileListTest, NewestFirstWithoutDuplicatesUpToItsSize) {
    RecentFileList list(3);
    // With room for three, the second "/a" moves to the front and gives "/a", "/c", "/b"; "/d"
    // then pushes out "/b".
    for (const char* path : {"/a", "/b", "/c", "/a", "/d"}) list.Add(path);
    EXPECT_EQ(list.Files(), QStringList({"/d", "/a", "/c"}));
    list.Remove(1);
    // An index past the end is ignored.
    list.Remove(7);
    EXPECT_EQ(list.Files(), QStringList({"/d", "/c"}));
}

TEST(RecentFileListTest, ProfileKeysRoundTripAndShrink) {
    ProfileFile profile = ProfileFile::FromText(
        "[Recent File List]\nFile1=/un.Film\nFile2=\nFile3=/trois.Film\nFile4=/un.Film\n"
        "File11=/onze.Film\n");
    RecentFileList list;
    list.ReadList(profile);
    // Empty keys and repeats are skipped; keys past the size are not read.
    EXPECT_EQ(list.Files(), QStringList({"/un.Film", "/trois.Film"}));

    list.Remove(0);
    list.WriteList(profile);
    RecentFileList again;
    again.ReadList(profile);
    EXPECT_EQ(again.Files(), QStringList({"/trois.Film"}));
    EXPECT_EQ(profile.GetString("Recent File List", "File1", ""), "/trois.Film");
    // The asked default is "x", so an empty answer shows that the old key was blanked and not left
    // with its former path.
    EXPECT_EQ(profile.GetString("Recent File List", "File3", "x"), "");
}

// Blanks and quotes at either end of a name are kept through the profile.
TEST(RecentFileListTest, ExactPathsRoundTripThroughTheProfile) {
    const QStringList paths = {"/films/voyage.Film ", "/films/ voyage.Film", "/films/\"voyage\"",
                               "/films/'voyage.Film'", "/films/voyage.Film\t"};
    RecentFileList list;
    // Each Add goes to the front, so adding from the last to the first leaves the list in the
    // order of paths.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) list.Add(*it);
    ProfileFile profile;
    list.WriteList(profile);
    RecentFileList again;
    // Reading back from the text puts the parser to work, where blanks and quotes could be lost.
    again.ReadList(ProfileFile::FromText(profile.Text()));
    EXPECT_EQ(again.Files(), paths);
}

TEST(RecentFileListTest, MenuNamesAreShortenedToThirtyCharacters) {
    struct Case {
        const char* path;
        const char* currentDir;
        const char* shown;
    };
    // The path with "2024" has 32 characters; its shown form has 27, and keeping "/lea" as well
    // would make 31.
    const Case cases[] = {
        {"/films/voyage.Film", "/ailleurs", "/films/voyage.Film"},
        {"/films/voyage.Film", "/films", "voyage.Film"},
        {"/home/lea/films/2024/voyage.Film", "/", "/.../films/2024/voyage.Film"},
        {"/home/lea/films/drames/longs/voyage.Film", "/", "/.../drames/longs/voyage.Film"},
        {"/home/lea/un-tres-long-dossier/voyage.Film", "/", "/.../voyage.Film"},
        {"/x/un-nom-de-film-bien-trop-long-pour-le-menu.Film", "/",
         "un-nom-de-film-bien-trop-long-pour-le-menu.Film"},
        {"films/anciens/muets/et/courts/voyage.Film", "/", ".../et/courts/voyage.Film"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString shown = AbbreviatePath(c.path, 30, c.currentDir);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        // A file name is never cut, so one longer than 30 by itself is let off the limit.
        if (QString(c.path).section('/', -1).size() <= 30) {
            EXPECT_LE(shown.size(), 30);
        }
    }
}

TEST(RecentFileListTest, MenuTextNumbersEntriesAndKeepsAmpersands) {
    RecentFileList list;
    // Counting down leaves number 1 in front. Ampersands are doubled because a menu takes a single
    // one as a mnemonic mark, and the tenth entry uses 0 as its key.
    for (int i = 10; i >= 1; --i) list.Add(QStringLiteral("/f/%1 & co.Film").arg(i));
    EXPECT_EQ(list.MenuText(0, "/"), "&1 /f/1 && co.Film");
    EXPECT_EQ(list.MenuText(8, "/"), "&9 /f/9 && co.Film");
    EXPECT_EQ(list.MenuText(9, "/"), "1&0 /f/10 && co.Film");
}

}  // namespace
