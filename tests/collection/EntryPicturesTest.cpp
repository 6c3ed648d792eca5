/*
 * Checks the two steps of a cover's way in: PictureAt turns the text an entry gives into a kind
 * and a location, and LoadEntryPicture later turns these into bytes or a reason. The first step is
 * tested on text alone. The second is tested on real files in a scratch folder, with each
 * EntryPicture filled in by hand, so its results do not depend on how references are read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "collection/EntryPictures.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

TEST(EntryPictures, ReferencesBecomeAbsolutePathsOrStayUrls) {
    const CollectionFile file{"films.gcs", "/home/moi/films", "films"};
    const struct {
        const char* reference;
        EntryPicture::Kind kind;
        const char* location;
    } cases[] = {
        {"voyage.jpg", EntryPicture::Kind::kFile, "/home/moi/films/voyage.jpg"},
        {"./images/../affiches/voyage.jpg", EntryPicture::Kind::kFile,
         "/home/moi/films/affiches/voyage.jpg"},
        {"../voyage.jpg", EntryPicture::Kind::kFile, "/home/moi/voyage.jpg"},
        {"/srv/affiches/voyage.jpg", EntryPicture::Kind::kFile, "/srv/affiches/voyage.jpg"},
        {"file:///srv/mes%20affiches/v.jpg", EntryPicture::Kind::kFile, "/srv/mes affiches/v.jpg"},
        // localhost is this machine; another host is not, and its path means nothing here.
        {"file://localhost/srv/v.jpg", EntryPicture::Kind::kFile, "/srv/v.jpg"},
        {"file://LocalHost/srv/v.jpg", EntryPicture::Kind::kFile, "/srv/v.jpg"},
        {"file://serveur/srv/v.jpg", EntryPicture::Kind::kUrl, "file://serveur/srv/v.jpg"},
        {"https://example.org/v.jpg", EntryPicture::Kind::kUrl, "https://example.org/v.jpg"},
        {"ftp://example.org/v.jpg", EntryPicture::Kind::kUrl, "ftp://example.org/v.jpg"},
        {"", EntryPicture::Kind::kNone, ""},
    };
    for (const auto& c : cases) {
        // Relative references start at the file's folder and dot segments are folded:
        // ../voyage.jpg from /home/moi/films gives /home/moi/voyage.jpg. A reference that stays a
        // URL keeps its text unchanged as the location.
        const EntryPicture picture = PictureAt(c.reference, file);
        EXPECT_EQ(picture.kind, c.kind) << c.reference;
        EXPECT_EQ(picture.location, c.location) << c.reference;
    }
}

TEST(EntryPictures, OnlyRegularFilesAreReadAndNeverWaitedFor) {
    const Deadline deadline(30);
    ScratchDir dir;
    WriteBytes(dir.File("a.jpg"), "jpeg bytes");
    // Opening a FIFO to read normally blocks until a writer comes, and none does here, so the kind
    // of file has to be found out without that wait.
    ASSERT_EQ(::mkfifo(dir.File("fifo.jpg").c_str(), 0600), 0);
    WriteBytes(dir.File("large.jpg"), "x");
    // One byte over the limit; truncate grows the file without the test having to write 64 MiB.
    ASSERT_EQ(::truncate(dir.File("large.jpg").c_str(), off_t(kMaxPictureBytes) + 1), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.File("fifo.jpg"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.Path().string(), "Is a directory"},
        {dir.File("missing.jpg"), "No such file or directory"},
        {dir.File("large.jpg"), "File too large (a picture has at most 64 MiB)"},
    };
    for (const auto& c : cases) {
        EntryPicture picture;
        picture.kind = EntryPicture::Kind::kFile;
        picture.location = c.path;
        // Starting from "old" shows that a failed load empties the bytes instead of leaving
        // earlier ones.
        std::string bytes = "old", reason;
        EXPECT_FALSE(LoadEntryPicture(picture, bytes, reason)) << c.path;
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(bytes.empty());
    }
    EntryPicture picture;
    picture.kind = EntryPicture::Kind::kFile;
    picture.location = dir.File("a.jpg");
    std::string bytes, reason;
    EXPECT_TRUE(LoadEntryPicture(picture, bytes, reason)) << reason;
    EXPECT_EQ(bytes, "jpeg bytes");
    EXPECT_FALSE(LoadEntryPicture(EntryPicture{}, bytes, reason));
    EXPECT_EQ(reason, "no picture");
}

}  // namespace
}  // namespace velorine
