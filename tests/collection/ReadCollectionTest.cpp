/*
 * Checks what is settled before a collection is parsed: IsCollectionPath judges the name alone,
 * and ReadCollection refuses a wrong name, a missing file or a special file with a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "collection/Collection.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

TEST(ReadCollection, KnowsCollectionsByTheirExtension) {
    for (const char* path : {"a.tc", "b/A.TC", "c.gcs", "d.xml", "e.Csv", "f.film.csv"})
        EXPECT_TRUE(IsCollectionPath(path)) << path;
    // Only the last extension counts, and a dot in a folder's name gives none: .tc.bak and b.tc/c
    // fail, while f.film.csv passes.
    for (const char* path : {"a.Film", "b.tc/c", "csv", "d.tsv", "e.jpg", ".tc.bak"})
        EXPECT_FALSE(IsCollectionPath(path)) << path;
}

TEST(ReadCollection, RefusesWhatIsNoCollectionFileWithoutWaiting) {
    const Deadline deadline(30);
    ScratchDir dir;
    // Nothing writes to these FIFOs, so a plain opening for reading would hang. Both a .csv and a
    // .tc are tried, as they hold different formats.
    ASSERT_EQ(::mkfifo(dir.File("fifo.csv").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.File("fifo.tc").c_str(), 0600), 0);
    WriteBytes(dir.File("films.Film"), "Titre\n");
    const struct {
        std::string path;
        const char* error;
    } cases[] = {
        {dir.File("fifo.csv"), "not a regular file"},
        {dir.File("fifo.tc"), "not a regular file"},
        {dir.File("missing.gcs"), "No such file or directory"},
        {dir.File("films.Film"), "not a collection file (.tc, .gcs, .xml or .csv)"},
    };
    for (const auto& c : cases) {
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadCollection(c.path, collection, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace velorine
