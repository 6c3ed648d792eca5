// velorine-render's batches as a process meets them: limits on memory and threads that the
// same batch on one thread fits in, signals in the middle of a batch, the --jobs option.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/Paths.h"
#include "support/PdfPages.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

extern char** environ;

using namespace velorine;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // reserves terabytes of address space up front
#else
constexpr bool kAddressSanitizer = false;
#endif

class RenderBatch : public testing::Test {
protected:
    RenderBatch() {
        WriteBytes(profile, "");
        // Readable and writable by the unprivileged user some runs become.
        fs::permissions(dir.Path(), fs::perms::all);
        const std::vector<std::string> names = {"le-voyage", "le-long-dimanche",
                                                "le-chat-et-la-souris", "cent-ans-plus-tard"};
        for (int round = 0; round < 10; ++round)
            for (const auto& n : names) films.push_back(SourcePath("examples/" + n + ".Film"));
    }

    // The batch to out in a shell that sets its limits first (limit: shell commands).
    ToolRun Render(const std::string& out, int jobs, const std::string& limit = "",
                   const std::vector<std::string>& wrapper = {}) {
        std::vector<std::string> args = wrapper;
        args.insert(args.end(), {"bash", "-c", (limit.empty() ? "" : limit + "; ") + "exec \"$@\"",
                                 "bash", VELORINE_RENDER, "--profile", profile, "--no-progress",
                                 "--jobs", std::to_string(jobs), "-o", out});
        args.insert(args.end(), films.begin(), films.end());
        const std::string program = args.front();
        args.erase(args.begin());
        return RunTool(program, args, dir.Path());
    }

    ScratchDir dir;
    std::string profile = dir.File("empty.INI");
    std::vector<std::string> films;  // 40 films with their posters
};

// 16 threads once reserved more address space than the limit allowed (stacks and heaps), and
// crashed where one thread rendered the batch.
TEST_F(RenderBatch, AnAddressSpaceLimitThatOneThreadFitsInIsEnoughForMany) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs more address space";
    if (!HasTool("pdftoppm", dir.Path())) GTEST_SKIP() << "needs pdftoppm";
    const ToolRun one = Render(dir.File("one.pdf"), 1, "ulimit -v 400000");
    ASSERT_EQ(one.status, 0) << one.err;
    const std::vector<std::string> want = PdfPages(dir.File("one.pdf"), dir.Path());
    ASSERT_EQ(want.size(), films.size());
    const ToolRun many = Render(dir.File("many.pdf"), 16, "ulimit -v 400000");
    EXPECT_EQ(many.status, 0) << many.err;
    EXPECT_EQ(many.err, one.err);  // the examples' text notes, nothing more
    EXPECT_TRUE(PdfPages(dir.File("many.pdf"), dir.Path()) == want);

    // A collection's entries, whose pictures are all read to charge them before the threads
    // start, and made into posters on the threads.
    const std::string example = ReadBytes(SourcePath("examples/cassettes.csv"));
    const std::size_t header = example.find('\n') + 1;
    std::string csv = example.substr(0, header);
    for (int round = 0; round < 13; ++round) csv += example.substr(header);
    WriteBytes(dir.File("cassettes.csv"), csv);
    for (const std::string poster : {"le-voyage", "cent-ans-plus-tard", "le-chat-et-la-souris"})
        fs::copy_file(SourcePath("examples/" + poster + ".jpg"), dir.File(poster + ".jpg"));
    films = {dir.File("cassettes.csv")};
    const ToolRun entries = Render(dir.File("one.pdf"), 1, "ulimit -v 400000");
    ASSERT_EQ(entries.status, 0) << entries.err;
    const std::vector<std::string> pages = PdfPages(dir.File("one.pdf"), dir.Path());
    ASSERT_EQ(pages.size(), 39u);
    const ToolRun manyEntries = Render(dir.File("many.pdf"), 16, "ulimit -v 400000");
    EXPECT_EQ(manyEntries.status, 0) << manyEntries.err;
    EXPECT_EQ(manyEntries.err, entries.err);
    EXPECT_TRUE(PdfPages(dir.File("many.pdf"), dir.Path()) == pages);
}

// A JPEG that declares a picture of width x height pixels and holds the data of an 8 x 8 one:
// the decoder asks for the whole picture's memory before it finds the data short.
std::string HugeJpeg(int width, int height) {
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(qRgb(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!small.save(&buffer, "JPEG")) return {};
    // The frame header (SOF0: FF C0, length, precision) gives the height, then the width.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) return {};
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 255);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 255);
    return bytes.toStdString();
}

// A poster that memory is short for even when its film is drawn alone: the film fails with the
// reason and status 1, on one thread as on many, where its cover once came out without the
// poster and the batch said it succeeded; the other films are drawn.
TEST_F(RenderBatch, APosterMemoryIsShortForEvenAloneFailsItsFilm) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer needs more address space";
    const std::string jpeg = HugeJpeg(11000, 11000);
    ASSERT_FALSE(jpeg.empty());
    fs::copy_file(SourcePath("examples/le-voyage.Film"), dir.File("huge.Film"));
    WriteBytes(dir.File("huge.jpg"), jpeg);
    films = {SourcePath("examples/le-voyage.Film"), dir.File("huge.Film"),
             SourcePath("examples/cent-ans-plus-tard.Film")};
    for (int jobs : {1, 3}) {
        const ToolRun run = Render(dir.File("out.pdf"), jobs, "ulimit -v 400000");
        EXPECT_EQ(run.status, 1) << jobs << " jobs: " << run.err;
        EXPECT_NE(run.err.find("velorine-render: " + dir.File("huge.Film") + ": out of memory\n"),
                  std::string::npos)
            << jobs << " jobs: " << run.err;
        EXPECT_EQ(run.err.find("not shown"), std::string::npos) << jobs << " jobs: " << run.err;
        if (HasTool("pdftoppm", dir.Path())) {
            EXPECT_EQ(PdfPages(dir.File("out.pdf"), dir.Path()).size(), 2u) << jobs << " jobs";
        }
    }
}

// Threads the system refuses (a limit on the user's processes, which root is not held to: the
// run becomes nobody) mean fewer workers, said once, and the same document.
TEST_F(RenderBatch, ThreadsTheSystemRefusesMeanFewerWorkers) {
    if (::geteuid() != 0) GTEST_SKIP() << "a process limit of its own needs a user of its own";
    if (!HasTool("pdftoppm", dir.Path()) || !HasTool("setpriv", dir.Path()))
        GTEST_SKIP() << "needs pdftoppm and setpriv";
    const std::vector<std::string> nobody = {"setpriv", "--reuid=65534", "--regid=65534",
                                             "--clear-groups"};
    const ToolRun one = Render(dir.File("one.pdf"), 1, "", nobody);
    ASSERT_EQ(one.status, 0) << one.err;
    const ToolRun many = Render(dir.File("many.pdf"), 16, "ulimit -u 6", nobody);
    EXPECT_EQ(many.status, 0) << many.err;
    // The notice first, then the same notes as one thread's.
    const std::size_t notes = many.err.find('\n') + 1;
    EXPECT_EQ(many.err.substr(notes), one.err);
    // "rendering on N threads instead of 16: ...", N below 16.
    const std::string before = "velorine-render: rendering on ",
                      after = " threads instead of 16: no more could be started (" +
                              std::string(std::strerror(EAGAIN)) + ")\n";
    ASSERT_EQ(many.err.rfind(before, 0), 0u) << many.err;
    const std::size_t number = before.size(), end = many.err.find(after);
    ASSERT_NE(end, std::string::npos) << many.err;
    EXPECT_EQ(end + after.size(), notes) << many.err;
    const int threads = std::stoi(many.err.substr(number, end - number));
    EXPECT_GE(threads, 1);
    EXPECT_LT(threads, 16);
    EXPECT_TRUE(PdfPages(dir.File("many.pdf"), dir.Path()) ==
                PdfPages(dir.File("one.pdf"), dir.Path()));
}

// The tool started in the background, with every temporary a named one (as on a filesystem
// without unnamed files), its output and errors to files in scratch.
pid_t StartRender(const std::vector<std::string>& args, const fs::path& scratch) {
    std::vector<std::string> all = {VELORINE_RENDER};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"VELORINE_NAMED_TEMPORARIES=1", "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("VELORINE_", 0) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (scratch / "tool-stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (scratch / "tool-stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

std::vector<std::string> Hidden(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename());
    return names;
}

// Waits until at least count temporaries are there at once, or the tool has ended.
bool AwaitTemporaries(pid_t pid, const fs::path& folder, std::size_t count) {
    for (auto end = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < end;) {
        if (Hidden(folder).size() >= count) return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A signal in the middle of a batch leaves the old outputs, the files finished before it, and
// no temporary of any worker, however many workers there are.
TEST_F(RenderBatch, ASignalMidBatchLeavesTheOldOutputAndNothingElse) {
    const std::string out = dir.File("covers.pdf");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        WriteBytes(out, "old");
        std::vector<std::string> args = {"--profile", profile, "--no-progress", "-j", "8",
                                         "-o",        out};
        args.insert(args.end(), films.begin(), films.end());
        const pid_t pid = StartRender(args, dir.Path());
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(AwaitTemporaries(pid, dir.Path(), 1)) << "the batch ended too soon";
        std::this_thread::sleep_for(50ms);
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(ReadBytes(out), "old") << signal;
        EXPECT_EQ(Hidden(dir.Path()), std::vector<std::string>{}) << signal;
    }

    // More workers than the sixteen names the clean-up once held, each with its temporary.
    const fs::path pictures = dir.Path() / "pictures";
    fs::create_directory(pictures);
    std::vector<std::string> args = {"--profile", profile, "--no-progress",
                                     "-j",        "32",    "--dpi",
                                     "150",       "-o",    (pictures / "c.png").string()};
    for (int round = 0; round < 8; ++round) args.insert(args.end(), films.begin(), films.end());
    for (int i = 1; i <= 320; ++i)
        WriteBytes((pictures / ("c-" + std::to_string(i) + ".png")).string(), "old");
    const pid_t pid = StartRender(args, dir.Path());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(AwaitTemporaries(pid, pictures, 17)) << "never 17 films at once";
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(Hidden(pictures), std::vector<std::string>{});
    for (const auto& e : fs::directory_iterator(pictures)) {
        const std::string bytes = ReadBytes(e.path().string());
        EXPECT_TRUE(bytes == "old" || !QImage(QString::fromStdString(e.path().string())).isNull())
            << e.path() << ": the old file or a whole new one";
    }
}

TEST(RenderBatchOptions, JobsTakesAWholeNumberFromOneUp) {
    ScratchDir dir;
    const std::string film = SourcePath("examples/le-voyage.Film");
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--jobs", "0"}, {"--jobs", "1.5"}, {"-j", "many"}, {"--jobs"}}) {
        std::vector<std::string> args = {film, "-o", dir.File("a.trace")};
        args.insert(args.end(), bad.begin(), bad.end());
        const ToolRun run = RunTool(VELORINE_RENDER, args, dir.Path());
        EXPECT_EQ(run.status, 2) << bad.back();
        EXPECT_TRUE(run.err.find("--jobs ") != std::string::npos ||
                    run.err.find("-j ") != std::string::npos)
            << run.err;
    }
    const ToolRun help = RunTool(VELORINE_RENDER, {"--help"}, dir.Path());
    EXPECT_NE(help.out.find("--jobs N"), std::string::npos);
    EXPECT_EQ(
        RunTool(VELORINE_RENDER, {film, "-j", "3", "-o", dir.File("b.trace")}, dir.Path()).status,
        0);
}

}  // namespace
