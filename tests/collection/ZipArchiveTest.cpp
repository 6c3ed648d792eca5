#include <fcntl.h>
#include <gtest/gtest.h>

#include "ZipFixture.h"
#include "collection/ZipArchive.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

TEST(ZipArchive, ReadsMembersByNameFromBytesAndFromAFile) {
    const std::string archive = ZipOf({{"tellico.xml", "<tellico/>"},
                                       {"images/a.jpeg", NoisyBytes(5000)},
                                       {"images/b.png", "stored", true}});
    ScratchDir dir;
    WriteBytes(dir.File("c.tc"), archive);
    std::string error;
    const std::shared_ptr<ZipArchive> fromBytes = ZipArchive::OpenBytes(archive, error);
    const std::shared_ptr<ZipArchive> fromFile =
        ZipArchive::OpenFile(::open(dir.File("c.tc").c_str(), O_RDONLY), error);
    for (const auto& zip : {fromBytes, fromFile}) {
        ASSERT_TRUE(zip) << error;
        std::string bytes;
        EXPECT_TRUE(zip->Read("images/a.jpeg", bytes, error)) << error;
        EXPECT_TRUE(bytes == NoisyBytes(5000));
        EXPECT_TRUE(zip->Read("images/b.png", bytes, error)) << error;
        EXPECT_EQ(bytes, "stored");
        EXPECT_TRUE(zip->Contains("tellico.xml"));
        EXPECT_FALSE(zip->Contains("images/c.jpeg"));
        EXPECT_FALSE(zip->Read("images/c.jpeg", bytes, error));
        EXPECT_EQ(error, "images/c.jpeg: not in the archive");
    }
}

TEST(ZipArchive, RefusesNamesThatLeaveTheFolder) {
    for (const char* name :
         {"../tellico.xml", "/etc/passwd", "images/../../x", "images\\..\\x", "C:\\x", ".."}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ZipArchive::OpenBytes(ZipOf({{"tellico.xml", "x"}, {name, "y"}}), error));
        EXPECT_EQ(error, "member name refused: " + std::string(name));
    }
    std::string error;
    EXPECT_TRUE(ZipArchive::OpenBytes(ZipOf({{"images/a..b.jpeg", "y"}}), error)) << error;
}

TEST(ZipArchive, CountsTheMembersOfAZip64RecordWhereverItsLocatorPutsIt) {
    const struct {
        const char* what;
        std::uint64_t members;
        std::size_t extensible, gap;
        bool opens;
    } cases[] = {
        {"declared", 100001, 0, 0, false},
        {"with an extensible data sector", 100001, 100, 0, false},
        {"with bytes before the locator", 100001, 0, 30, false},
        {"a valid archive with an extensible data sector", 1, 100, 0, true},
        {"a valid archive with bytes before the locator", 1, 0, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string archive = ZipOf({{"tellico.xml", "x"}});
        DeclareZip64MemberCount(archive, c.members, true, c.extensible, c.gap);
        std::string error, bytes;
        const auto zip = ZipArchive::OpenBytes(archive, error);
        EXPECT_EQ(bool(zip), c.opens) << error;
        if (!c.opens) {
            EXPECT_EQ(error, "more than 100000 members in the archive");
        } else if (zip) {
            EXPECT_TRUE(zip->Read("tellico.xml", bytes, error) && bytes == "x") << error;
        }
    }
    // A locator that leads to no record: libzip refuses the archive without counting anything.
    std::string archive = ZipOf({{"tellico.xml", "x"}});
    DeclareZip64MemberCount(archive, 100001, false);
    std::string error;
    EXPECT_FALSE(ZipArchive::OpenBytes(archive, error));
    EXPECT_FALSE(error.empty());
}

TEST(ZipArchive, RefusesTwoMembersOfOneNameAmongThoseRead) {
    // libzip writes no two members of one name: the second is renamed in the bytes.
    const auto twice = [](const std::string& name) {
        std::string other = name;
        other.back() = '#';
        std::string archive =
            ZipOf({{"tellico.xml", "x"}, {"images/a.jpeg", "y"}, {other, "z"}, {"notes", "n"}});
        for (std::size_t at = archive.find(other); at != std::string::npos;
             at = archive.find(other, at + 1))
            archive.replace(at, name.size(), name);
        return archive;
    };
    std::string error;
    for (const char* name : {"tellico.xml", "images/a.jpeg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ZipArchive::OpenBytes(twice(name), error));
        EXPECT_EQ(error, "two members named " + std::string(name) + " in the archive");
    }
    // A member that is never read may repeat.
    EXPECT_TRUE(ZipArchive::OpenBytes(twice("notes"), error)) << error;
}

TEST(ZipArchive, RefusesMembersOverTheLimitsDeclaredOrInflated) {
    std::string error, bytes;
    // Declared: a member that says it is larger than 64 MiB.
    std::string large = ZipOf({{"images/a.jpeg", "small", true}});
    DeclareUncompressedSize(large, (64u << 20) + 1);
    auto zip = ZipArchive::OpenBytes(large, error);
    ASSERT_TRUE(zip) << error;
    EXPECT_FALSE(zip->Read("images/a.jpeg", bytes, error));
    EXPECT_EQ(error, "images/a.jpeg: over 64 MiB uncompressed");
    // Declared: a ratio beyond 200 to 1.
    zip = ZipArchive::OpenBytes(ZipOf({{"images/z.jpeg", std::string(1 << 20, '\0')}}), error);
    ASSERT_TRUE(zip) << error;
    EXPECT_FALSE(zip->Read("images/z.jpeg", bytes, error));
    EXPECT_EQ(error, "images/z.jpeg: compressed more than 200 to 1");
    EXPECT_TRUE(bytes.empty());
    // Inflated: the same member lying about its size inflates past what it may.
    std::string lying = ZipOf({{"images/z.jpeg", std::string(1 << 20, '\0')}});
    DeclareUncompressedSize(lying, 100);
    zip = ZipArchive::OpenBytes(lying, error);
    ASSERT_TRUE(zip) << error;
    EXPECT_FALSE(zip->Read("images/z.jpeg", bytes, error));
    EXPECT_EQ(error, "images/z.jpeg: compressed more than 200 to 1");
    EXPECT_TRUE(bytes.empty());
}

TEST(ZipArchive, SaysWhyBytesAreNoArchiveOrAMemberIsDamaged) {
    std::string error, bytes;
    std::string damaged = ZipOf({{"images/a.png", "stored bytes", true}});
    damaged[damaged.find("stored bytes")] = 'S';
    const auto zip = ZipArchive::OpenBytes(damaged, error);
    ASSERT_TRUE(zip) << error;
    EXPECT_FALSE(zip->Read("images/a.png", bytes, error));
    EXPECT_EQ(error, "images/a.png: libzip: CRC error");

    EXPECT_FALSE(ZipArchive::OpenBytes("PK\x03\x04 not really", error));
    EXPECT_EQ(error.rfind("libzip: ", 0), 0u) << error;
    const std::string archive = ZipOf({{"tellico.xml", NoisyBytes(3000)}});
    for (std::size_t cut = 0; cut < archive.size(); cut += 97)
        ZipArchive::OpenBytes(archive.substr(0, cut), error);  // never crashes
}

}  // namespace
}  // namespace velorine
