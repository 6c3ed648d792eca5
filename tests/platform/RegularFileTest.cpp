// Every file the program reads is opened one way: a regular file only, without blocking, and
// read no further than its limit whatever size it reports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/RegularFile.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

TEST(RegularFile, OnlyRegularFilesOfBoundedSizeAreRead) {
    const Deadline deadline(30);
    ScratchDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    WriteBytes(dir.File("small"), "12345");
    struct Case {
        std::string path;
        int error;
    };
    for (const Case& c : {Case{fifo, kNotRegularFile}, Case{"/dev/zero", kNotRegularFile},
                          Case{dir.Path().string(), EISDIR}, Case{dir.File("absent"), ENOENT},
                          Case{dir.File("small"), EFBIG}}) {
        std::string bytes = "stale";
        EXPECT_EQ(ReadRegularFile(c.path, 4, bytes), c.error) << c.path;
        EXPECT_TRUE(bytes.empty()) << c.path;
        EXPECT_FALSE(SystemReason(c.error).empty());
        RegularFileInput file(c.path, 4);
        EXPECT_EQ(file.Error(), c.error) << c.path;
        EXPECT_EQ(file.Bytes().ReadByte(), -1) << "no bytes from a file that was not opened";
    }
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(dir.File("small"), 5, bytes), 0);
    EXPECT_EQ(bytes, "12345");
}

// /proc/self/pagemap reports no size and holds eight bytes for every page of the address space:
// hundreds of GiB that a reader trusting the reported size would take until the memory ran out.
TEST(RegularFile, AFileThatNeverEndsIsReadOnlyToTheLimit) {
    const Deadline deadline(30);
    const char* endless = "/proc/self/pagemap";
    {
        RegularFileInput probe(endless, 1 << 20);
        if (probe.Error() != 0 || probe.Bytes().ReadByte() < 0)
            GTEST_SKIP() << endless << " cannot be read here";
    }
    std::string bytes = "stale";
    EXPECT_EQ(ReadRegularFile(endless, 1 << 20, bytes), EFBIG);
    EXPECT_TRUE(bytes.empty());

    RegularFileInput file(endless, 100000);
    std::uint8_t buffer[4096];
    std::uint64_t total = 0;
    for (std::size_t n; (n = file.Bytes().ReadSome(buffer, sizeof buffer)) > 0;) total += n;
    EXPECT_EQ(total, 100000u) << "every byte up to the limit, none past it";
    EXPECT_EQ(file.Error(), EFBIG);
}

}  // namespace
