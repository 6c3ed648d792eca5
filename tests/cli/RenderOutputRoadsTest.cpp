// Whatever the number of threads, velorine-render writes through the same atomic writer: what
// one thread refuses, keeps or reports, several threads refuse, keep and report in the same
// words.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace fs = std::filesystem;

namespace {

// What a run left: its status and words, and what stands at the output's place.
struct Outcome {
    int status = -1;
    std::string err;
    fs::file_type type = fs::file_type::none;
    unsigned mode = 0;
    uid_t owner = 0;
    std::string bytes;  // of a regular file; "" otherwise
    std::vector<std::string> listing;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "status " << o.status << ", type " << int(o.type) << ", mode " << std::oct << o.mode
        << std::dec << ", owner " << o.owner << ", " << o.bytes.size() << " bytes, " << o.err;
    for (const std::string& name : o.listing) out << " [" << name << "]";
    return out;
}

class RenderOutputRoads : public testing::Test {
protected:
    RenderOutputRoads() { WriteBytes(profile, ""); }

    // Two films to one PDF, in a shell that may set a limit first.
    Outcome Render(const std::string& out, int jobs, const std::string& limit = "") {
        const std::string script = (limit.empty() ? "" : limit + "; ") + "exec \"$@\"";
        const ToolRun run = RunTool(
            "timeout",
            {"60", "sh", "-c", script, "sh", VELORINE_RENDER, "--profile", profile, "--jobs",
             std::to_string(jobs), "--no-progress", SourcePath("examples/le-voyage.Film"),
             SourcePath("examples/le-chat-et-la-souris.Film"), "-o", out},
            dir.Path());
        Outcome o;
        o.status = run.status;
        o.err = run.err;
        struct stat st {};
        if (::lstat(out.c_str(), &st) == 0) {
            o.type = fs::symlink_status(out).type();
            o.mode = st.st_mode & 07777;
            o.owner = st.st_uid;
            if (S_ISREG(st.st_mode)) o.bytes = ReadBytes(out).substr(0, 5);
        }
        for (const auto& e : fs::directory_iterator(fs::path(out).parent_path()))
            o.listing.push_back(e.path().filename());
        std::sort(o.listing.begin(), o.listing.end());
        return o;
    }

    ScratchDir dir;
    std::string profile = dir.File("empty.INI");
};

std::string Words(const std::string& out, int error) {
    return "velorine-render: " + out + ": " + std::strerror(error) + "\n";
}

TEST_F(RenderOutputRoads, OneThreadAndManyRefuseKeepAndReportAlike) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        std::function<void(const std::string& out)> prepare;  // makes what stands at out
        std::string limit;                                    // shell commands before the run
        int status;
        std::function<std::string(const std::string& out)> err;
        fs::file_type type;
        unsigned mode;
    };
    const auto refused = [](const std::string& out) {
        return "velorine-render: " + out + ": not a regular file, so it is not replaced\n";
    };
    const auto none = [](const std::string&) { return std::string(); };
    const std::string nullDevice = dir.File("null");
    std::vector<Case> cases = {
        {"a FIFO", [](const std::string& out) { ASSERT_EQ(mkfifo(out.c_str(), 0644), 0); }, "", 1,
         refused, fs::file_type::fifo, 0644},
        {"a link to itself",
         [](const std::string& out) { fs::create_symlink(fs::path(out).filename(), out); }, "", 1,
         [](const std::string& out) { return Words(out, ELOOP); }, fs::file_type::symlink, 0777},
        {"a file of mode 0444",
         [](const std::string& out) {
             WriteBytes(out, "old");
             fs::permissions(out, fs::perms(0444));
         },
         "", 0, none, fs::file_type::regular, 0444},
        {"a file of mode 4755",
         [](const std::string& out) {
             WriteBytes(out, "old");
             ASSERT_EQ(::chmod(out.c_str(), 04755), 0);
         },
         "", 0, none, fs::file_type::regular, 04755},
        // A file-size limit fails the writes as a full disk does (SIGXFSZ ignored: EFBIG).
        {"a file-size limit",
         [](const std::string& out) {
             WriteBytes(out, "old");
             fs::permissions(out, fs::perms(0600));
         },
         "trap '' XFSZ; ulimit -f 8", 1, [](const std::string& out) { return Words(out, EFBIG); },
         fs::file_type::regular, 0600},
    };
    // A node with /dev/null's numbers, made where replacing it would do no harm (only root).
    if (root && mknod(nullDevice.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.push_back({"a link to a device",
                         [&](const std::string& out) { fs::create_symlink(nullDevice, out); }, "",
                         1, refused, fs::file_type::symlink, 0777});
    for (const Case& c : cases) {
        Outcome first;
        for (int jobs : {1, 4}) {
            const std::string folder = dir.File(std::string(c.name) + "-" + std::to_string(jobs));
            fs::create_directory(folder);
            const std::string out = folder + "/covers.pdf";
            c.prepare(out);
            Outcome o = Render(out, jobs, c.limit);
            EXPECT_EQ(o.status, c.status) << c.name << ", " << jobs << " jobs: " << o.err;
            EXPECT_EQ(o.err, c.err(out)) << c.name << ", " << jobs << " jobs";
            EXPECT_EQ(o.type, c.type) << c.name << ", " << jobs << " jobs";
            EXPECT_EQ(o.mode, c.mode) << c.name << ", " << jobs << " jobs";
            EXPECT_EQ(o.listing, std::vector<std::string>{"covers.pdf"})
                << c.name << ", " << jobs << " jobs: nothing else is left";
            if (c.type == fs::file_type::regular) {
                EXPECT_EQ(o.bytes, c.status == 0 ? "%PDF-" : "old") << c.name << ", " << jobs;
            }
            // The same outcome in the same words, the folder aside.
            o.err = o.err.empty() ? "" : o.err.substr(o.err.find("/covers.pdf"));
            if (jobs == 1)
                first = o;
            else
                EXPECT_EQ(o, first) << c.name;
        }
    }
}

// Only root may give a file away, so only root sees whether the owner is kept.
TEST_F(RenderOutputRoads, TheOldFilesOwnerIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file that another user owns";
    for (int jobs : {1, 4}) {
        const std::string out = dir.File("owned-" + std::to_string(jobs) + ".pdf");
        WriteBytes(out, "old");
        ASSERT_EQ(::chown(out.c_str(), 65534, 65534), 0);
        ASSERT_EQ(Render(out, jobs).status, 0);
        struct stat st {};
        ASSERT_EQ(::stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u) << jobs << " jobs";
        EXPECT_EQ(st.st_gid, 65534u) << jobs << " jobs";
    }
}

// A real full disk: a small memory filesystem, which only root can mount.
TEST_F(RenderOutputRoads, AFullDiskKeepsTheOldFileAndSaysSo) {
    const std::string disk = dir.File("disk");
    fs::create_directory(disk);
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small filesystem needs root";
    const std::string out = disk + "/covers.pdf";
    WriteBytes(out, "old");
    for (int jobs : {1, 4}) {
        const Outcome o = Render(out, jobs);
        EXPECT_EQ(o.status, 1) << jobs << " jobs";
        EXPECT_EQ(o.err, Words(out, ENOSPC)) << jobs << " jobs";
        EXPECT_EQ(ReadBytes(out), "old") << jobs << " jobs";
        EXPECT_EQ(o.listing, std::vector<std::string>{"covers.pdf"}) << jobs << " jobs";
    }
    ::umount(disk.c_str());
}

}  // namespace
