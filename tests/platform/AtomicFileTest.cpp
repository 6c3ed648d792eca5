// The atomic whole-file writer: the file appears whole or not at all, with either temporary.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "support/Deadline.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

namespace fs = std::filesystem;
using Temporary = AtomicFile::Temporary;

const Temporary kBoth[] = {Temporary::Unnamed, Temporary::Named};

const char* Name(Temporary t) { return t == Temporary::Unnamed ? "unnamed" : "named"; }

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplacesWholeKeepingPermissionsAndLeavesNothingElse) {
    for (Temporary t : kBoth) {
        ScratchDir dir;
        const std::string path = dir.File("cover.svg");
        WriteBytes(path, "old");
        fs::permissions(path, fs::perms(0640));
        // Larger than the buffer, in pieces of every size.
        std::string bytes;
        for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i) + ' ';
        AtomicFile file(path, t);
        ASSERT_TRUE(file.Open()) << Name(t) << ": " << file.ErrorText();
        EXPECT_EQ(ReadBytes(path), "old") << "untouched until Commit";
        for (std::size_t at = 0, piece = 1; at < bytes.size();
             at += piece, piece = piece * 3 % 70001)
            ASSERT_TRUE(file.Write(bytes.substr(at, piece)));
        ASSERT_TRUE(file.Commit()) << Name(t) << ": " << file.ErrorText();
        EXPECT_EQ(ReadBytes(path), bytes) << Name(t);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640)) << Name(t);
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"cover.svg"}) << Name(t);

        // A new file gets the usual permissions, less the umask.
        const mode_t mask = umask(027);
        AtomicFile fresh(dir.File("new.trace"), t);
        ASSERT_TRUE(fresh.Open() && fresh.Write("x") && fresh.Commit()) << fresh.ErrorText();
        umask(mask);
        EXPECT_EQ(fs::status(dir.File("new.trace")).permissions(), fs::perms(0640)) << Name(t);
    }
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
    for (Temporary t : kBoth) {
        ScratchDir dir;
        const std::string path = dir.File("cover.pdf");
        WriteBytes(path, "old");
        bool committed = true;
        int error = 0;
        {
            AtomicFile file(path, t);
            ASSERT_TRUE(file.Open()) << file.ErrorText();
            const FileSizeLimit limit(1000);
            // Buffered: the failure shows at the flush, in Commit at the latest.
            file.Write(std::string(5000, 'x'));
            file.Write("more");
            committed = file.Commit();
            error = file.Error();
        }
        EXPECT_FALSE(committed) << Name(t);
        EXPECT_EQ(error, EFBIG) << Name(t);
        EXPECT_EQ(ReadBytes(path), "old") << Name(t);
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"cover.pdf"}) << Name(t);
    }
}

TEST(AtomicFile, DroppedWithoutCommitLeavesNothing) {
    for (Temporary t : kBoth) {
        ScratchDir dir;
        {
            AtomicFile file(dir.File("a.png"), t);
            ASSERT_TRUE(file.Open());
            file.Write(std::string(100000, 'x'));
        }
        EXPECT_TRUE(Listing(dir.Path()).empty()) << Name(t);
    }
}

// Replacing a device through its name, or a link to it, would break the system for root.
TEST(AtomicFile, RefusesWhatIsNotARegularFile) {
    ScratchDir dir;
    const std::string fifo = dir.File("fifo.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, dir.File("to-fifo.png"));
    fs::create_directory(dir.File("folder.png"));
    fs::create_symlink("folder.png", dir.File("to-folder.png"));
    struct Case {
        const char* name;
        int error;
    };
    for (const Case& c : {Case{"fifo.png", kNotRegularFile}, Case{"to-fifo.png", kNotRegularFile},
                          Case{"folder.png", EISDIR}, Case{"to-folder.png", EISDIR}}) {
        for (Temporary t : kBoth) {
            AtomicFile file(dir.File(c.name), t);
            EXPECT_FALSE(file.Open()) << c.name;
            EXPECT_EQ(file.Error(), c.error) << c.name;
            EXPECT_FALSE(file.ErrorText().empty());
            EXPECT_FALSE(file.Write("x"));
            EXPECT_FALSE(file.Commit());
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir.File("to-fifo.png")));
    EXPECT_EQ(Listing(dir.Path()),
              (std::vector<std::string>{"fifo.png", "folder.png", "to-fifo.png", "to-folder.png"}));
}

TEST(AtomicFile, ALinkIsFollowedAndStays) {
    for (Temporary t : kBoth) {
        ScratchDir dir;
        fs::create_directory(dir.File("real"));
        WriteBytes(dir.File("real/cover.trace"), "old");
        fs::create_symlink("real/cover.trace", dir.File("link.trace"));
        fs::create_symlink("link.trace", dir.File("link2.trace"));
        fs::create_symlink("real/new.trace", dir.File("dangling.trace"));
        for (const char* link : {"link2.trace", "dangling.trace"}) {
            AtomicFile file(dir.File(link), t);
            ASSERT_TRUE(file.Open() && file.Write(link) && file.Commit()) << file.ErrorText();
            EXPECT_TRUE(fs::is_symlink(dir.File(link))) << Name(t) << " " << link;
        }
        EXPECT_EQ(ReadBytes(dir.File("real/cover.trace")), "link2.trace") << Name(t);
        EXPECT_EQ(ReadBytes(dir.File("real/new.trace")), "dangling.trace") << Name(t);
        EXPECT_EQ(Listing(dir.File("real")),
                  (std::vector<std::string>{"cover.trace", "new.trace"}));
    }
}

TEST(AtomicFile, OtherWritersReachTheTemporaryByName) {
    for (Temporary t : kBoth) {
        ScratchDir dir;
        const std::string path = dir.File("out.bmp");
        AtomicFile file(path, t);
        ASSERT_TRUE(file.Open());
        std::FILE* stdio = std::fopen(file.TemporaryPath().c_str(), "wb");
        ASSERT_NE(stdio, nullptr) << Name(t);
        std::fputs("through stdio", stdio);
        ASSERT_EQ(std::fclose(stdio), 0);
        EXPECT_FALSE(fs::exists(path));
        ASSERT_TRUE(file.Commit()) << file.ErrorText();
        EXPECT_EQ(ReadBytes(path), "through stdio") << Name(t);
        EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"out.bmp"}) << Name(t);
    }
}

// A process ended by a signal while writing large files leaves no temporary behind, however
// many it had open (a batch has one per worker).
TEST(AtomicFile, KilledWriterLeavesNoTemporary) {
    for (Temporary t : kBoth) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            ScratchDir dir;
            WriteBytes(dir.File("big.ppm"), "old");
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::vector<std::unique_ptr<AtomicFile>> files;
                for (int i = 0; i < 40; ++i) {
                    files.push_back(std::make_unique<AtomicFile>(
                        i == 0 ? dir.File("big.ppm") : dir.File(std::to_string(i) + ".ppm"), t));
                    if (!files.back()->Open() || !files.back()->Write(std::string(1 << 16, 'x')))
                        _exit(3);
                }
                // A name released and claimed again is still removed.
                files.pop_back();
                files.push_back(std::make_unique<AtomicFile>(dir.File("again.ppm"), t));
                if (!files.back()->Open()) _exit(3);
                (void)!write(ready[1], "r", 1);
                for (;;) pause();
            }
            close(ready[1]);
            char c = 0;
            ASSERT_EQ(read(ready[0], &c, 1), 1);
            close(ready[0]);
            kill(child, signal);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << Name(t);
            EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"big.ppm"})
                << Name(t) << ", signal " << signal;
            EXPECT_EQ(ReadBytes(dir.File("big.ppm")), "old");
        }
    }
}

TEST(AtomicFile, CommitNewPutsTheFileOnlyWhereNothingIs) {
    for (Temporary t : kBoth) {
        SCOPED_TRACE(Name(t));
        ScratchDir dir;
        WriteBytes(dir.File("taken.Film"), "the other's");
        WriteBytes(dir.File("precious.txt"), "kept");
        fs::create_symlink("precious.txt", dir.File("link.Film"));
        fs::create_symlink("nowhere.txt", dir.File("dangling.Film"));
        for (const char* name : {"taken.Film", "link.Film", "dangling.Film"}) {
            // Open as the other writer's file was put there after the name was looked at.
            AtomicFile file(dir.File(name), t, AtomicFile::Links::Replace);
            ASSERT_TRUE(file.Open() && file.Write("mine")) << name << ": " << file.ErrorText();
            EXPECT_FALSE(file.CommitNew()) << name;
            EXPECT_EQ(file.Error(), EEXIST) << name;
        }
        AtomicFile free(dir.File("free.Film"), t, AtomicFile::Links::Replace);
        ASSERT_TRUE(free.Open() && free.Write("mine") && free.CommitNew()) << free.ErrorText();
        EXPECT_EQ(ReadBytes(dir.File("free.Film")), "mine");
        EXPECT_EQ(ReadBytes(dir.File("taken.Film")), "the other's");
        EXPECT_EQ(ReadBytes(dir.File("precious.txt")), "kept");
        EXPECT_EQ(fs::read_symlink(dir.File("link.Film")), "precious.txt");
        EXPECT_EQ(fs::read_symlink(dir.File("dangling.Film")), "nowhere.txt");
        EXPECT_EQ(Listing(dir.Path()),
                  (std::vector<std::string>{"dangling.Film", "free.Film", "link.Film",
                                            "precious.txt", "taken.Film"}));
    }
}

TEST(AtomicFile, AFileOfItsNameReplacesALinkNeverWhatItLeadsTo) {
    for (Temporary t : kBoth) {
        SCOPED_TRACE(Name(t));
        ScratchDir dir;
        WriteBytes(dir.File("precious.txt"), "kept");
        fs::permissions(dir.File("precious.txt"), fs::perms(0600));
        fs::create_symlink("precious.txt", dir.File("A.jpg"));
        AtomicFile file(dir.File("A.jpg"), t, AtomicFile::Links::Replace);
        ASSERT_TRUE(file.Open() && file.Write("jpeg") && file.Commit()) << file.ErrorText();
        EXPECT_FALSE(fs::is_symlink(dir.File("A.jpg")));
        EXPECT_EQ(ReadBytes(dir.File("A.jpg")), "jpeg");
        EXPECT_EQ(ReadBytes(dir.File("precious.txt")), "kept");
        EXPECT_NE(fs::status(dir.File("A.jpg")).permissions(), fs::perms(0600));
        // A folder in the name's place is still refused.
        fs::create_directory(dir.File("B.jpg"));
        AtomicFile folder(dir.File("B.jpg"), t, AtomicFile::Links::Replace);
        EXPECT_FALSE(folder.Open());
        EXPECT_EQ(folder.Error(), EISDIR);
    }
}

// Killed at any moment (kill -9 runs no handler), a writer that puts new files in place with
// unnamed temporaries leaves whole files only: the file has no name until it has its own.
TEST(AtomicFile, AKilledWriterOfNewFilesLeavesNoName) {
    const Deadline deadline(60);
    for (int round = 0; round < 30; ++round) {
        ScratchDir dir;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                AtomicFile file(dir.File(std::to_string(i) + ".Film"), Temporary::Unnamed,
                                AtomicFile::Links::Replace);
                if (!file.Open() || !file.Write(std::string(100, 'x')) || !file.CommitNew())
                    _exit(3);
            }
        }
        ::usleep(useconds_t(1000 + round * 397 % 9000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed: " << status;
        for (const std::string& name : Listing(dir.Path())) {
            ASSERT_NE(name.front(), '.') << "a temporary is left, round " << round;
            EXPECT_EQ(ReadBytes(dir.File(name)), std::string(100, 'x')) << name;
        }
    }
}

}  // namespace
