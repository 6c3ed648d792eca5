// velorine-render on several threads: the covers of one thread, in the order given, and the
// same outcome when films or the output fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "film/VelorineDoc.h"
#include "platform/ProfileFile.h"
#include "render/BatchRenderer.h"
#include "render/CoverFiles.h"
#include "settings/CoverStyleProfile.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace fs = std::filesystem;

namespace {

class RenderBatch : public testing::Test {
protected:
    void SetUp() override {
        if (RunTool("sh", {"-c", "command -v pdftoppm"}, dir.Path()).status != 0) pdftoppm = false;
        // Ten films, each page different: the examples (posters beside them) and a copy without
        // its poster, in two orders.
        const std::vector<std::string> names = {"le-voyage", "le-long-dimanche",
                                                "le-chat-et-la-souris", "cent-ans-plus-tard"};
        const std::string bare = dir.File("sans-affiche.Film");
        WriteBytes(bare, ReadBytes(SourcePath("examples/le-voyage.Film")));
        for (const auto& n : names) films.push_back(SourcePath("examples/" + n + ".Film"));
        films.push_back(bare);
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            films.push_back(SourcePath("examples/" + *it + ".Film"));
        films.push_back(bare);
    }

    ToolRun Render(const std::vector<std::string>& films, const std::string& out, int jobs,
                   std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--profile",          profile, "--jobs",
                                         std::to_string(jobs), "-o",    out};
        args.insert(args.end(), more.begin(), more.end());
        args.insert(args.end(), films.begin(), films.end());
        return RunTool(VELORINE_RENDER, args, dir.Path());
    }

    // Every page as pixels, in order.
    std::vector<std::string> Pages(const std::string& pdf) {
        const std::string prefix = dir.File(fs::path(pdf).stem().string() + "-page");
        const ToolRun run = RunTool("pdftoppm", {"-r", "12", pdf, prefix}, dir.Path());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << pdf;
        std::vector<std::string> pages;
        for (int i = 1;; ++i) {
            std::string name;
            for (int width = 1; width <= 3 && name.empty(); ++width) {
                std::string number = std::to_string(i);
                number.insert(0, std::size_t(std::max<int>(0, width - int(number.size()))), '0');
                if (fs::exists(prefix + "-" + number + ".ppm"))
                    name = prefix + "-" + number + ".ppm";
            }
            if (name.empty()) break;
            pages.push_back(ReadBytes(name));
            fs::remove(name);
        }
        return pages;
    }

    ScratchDir dir;
    std::string profile = SourcePath("examples/velorine.INI");  // the default look
    std::vector<std::string> films;
    bool pdftoppm = true;
};

TEST_F(RenderBatch, ParallelPdfHasTheSerialPagesInOrder) {
    if (!pdftoppm) GTEST_SKIP() << "pdftoppm is not installed";
    // The tiled background has a transparent colour: each thread draws its own copy.
    for (const std::string look : {"", "examples/mosaique.INI"}) {
        if (!look.empty()) profile = SourcePath(look);
        const std::string serial = dir.File("serial.pdf");
        ASSERT_EQ(Render(films, serial, 1).status, 0);
        const std::vector<std::string> want = Pages(serial);
        ASSERT_EQ(want.size(), films.size());
        EXPECT_NE(want[0], want[1]);
        for (int jobs : {2, 3, 16}) {
            const std::string parallel = dir.File("parallel.pdf");
            const ToolRun run = Render(films, parallel, jobs);
            ASSERT_EQ(run.status, 0) << run.err;
            const std::vector<std::string> got = Pages(parallel);
            ASSERT_EQ(got.size(), want.size()) << jobs << " jobs";
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_TRUE(got[i] == want[i]) << look << ", " << jobs << " jobs: page " << i + 1;
        }
    }
}

TEST_F(RenderBatch, FailedFilmsAreReportedInOrderAndTheOthersRendered) {
    const std::string missing1 = dir.File("absent-1.Film"), missing2 = dir.File("absent-2.Film");
    std::vector<std::string> some = films;
    some.insert(some.begin() + 6, missing2);
    some.insert(some.begin() + 1, missing1);
    const std::string serial = dir.File("serial.pdf");
    const ToolRun one = Render(some, serial, 1);
    EXPECT_EQ(one.status, 1);
    const std::string reason = std::strerror(ENOENT);
    const std::string reports = "velorine-render: " + missing1 + ": " + reason +
                                "\nvelorine-render: " + missing2 + ": " + reason + "\n";
    EXPECT_EQ(one.err, reports);
    for (int jobs : {2, 5}) {
        const std::string parallel = dir.File("parallel.pdf");
        const ToolRun run = Render(some, parallel, jobs);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, reports) << jobs << " jobs";
        if (pdftoppm) {
            EXPECT_TRUE(Pages(parallel) == Pages(serial)) << jobs << " jobs";
        }
    }
    // Numbered files: the missing films' numbers are skipped.
    const ToolRun png = Render(some, dir.File("cover.png"), 4, {"--dpi", "30"});
    EXPECT_EQ(png.status, 1);
    EXPECT_EQ(png.err, reports);
    for (std::size_t i = 0; i < some.size(); ++i)
        EXPECT_EQ(fs::exists(dir.File("cover-" + std::to_string(i + 1) + ".png")),
                  some[i] != missing1 && some[i] != missing2)
            << i + 1;
}

TEST_F(RenderBatch, FilesPerFilmAreTheSerialOnes) {
    for (const std::string kind : {"png", "svg", "trace"}) {
        ASSERT_EQ(Render(films, dir.File("one." + kind), 1, {"--dpi", "40"}).status, 0);
        ASSERT_EQ(Render(films, dir.File("many." + kind), 4, {"--dpi", "40"}).status, 0);
        for (std::size_t i = 1; i <= films.size(); ++i) {
            const std::string n = std::to_string(i);
            EXPECT_TRUE(ReadBytes(dir.File("one-" + n + "." + kind)) ==
                        ReadBytes(dir.File("many-" + n + "." + kind)))
                << kind << " " << n;
        }
    }
}

TEST_F(RenderBatch, FailedOutputLeavesNoFileAndKeepsTheOldOne) {
    // A folder that does not exist: nothing can be written, the films are not the cause.
    const std::string nowhere = dir.File("no-such-folder/covers.pdf");
    ToolRun run = Render(films, nowhere, 3);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(nowhere + ": "), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(nowhere));

    // Every film failing leaves an earlier document as it was, and nothing beside it.
    const std::string out = dir.File("covers.pdf");
    WriteBytes(out, "earlier");
    run = Render({dir.File("a.Film"), dir.File("b.Film"), dir.File("c.Film")}, out, 3);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadBytes(out), "earlier");
    EXPECT_EQ(run.err.find("no page"), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "covers.pdf" ||
                    (name[0] != '.' && name.find("covers") == std::string::npos))
            << "left behind: " << name;
    }
}

}  // namespace

namespace {

// Warnings about films rendered all the same come on each film's line, in the films' order,
// whichever thread drew them and whatever the output.
TEST_F(RenderBatch, WarningsComeOnTheFilmsLinesInOrder) {
    const std::string tokyo = dir.File("tokyo.Film");
    WriteBytes(tokyo, "\xE6\x97\xA5\xE6\x9C\xAC\nR\n");  // two characters Windows-1252 lacks
    const std::string broken = dir.File("broken.Film");
    WriteBytes(broken, ReadBytes(SourcePath("examples/le-voyage.Film")));
    WriteBytes(dir.File("broken.jpg"), "not a JPEG");  // a poster that is there but unreadable
    const std::vector<std::string> batch = {tokyo, films[0], broken, tokyo};
    const std::string want =
        "velorine-render: " + tokyo + ": 2 characters not in Windows-1252 replaced by ?\n" +
        "velorine-render: " + broken + ": poster " + dir.File("broken.jpg") + " not shown: ";
    for (const char* out : {"c.pdf", "c.trace"}) {
        for (int jobs : {1, 4}) {
            const ToolRun run = Render(batch, dir.File(out), jobs);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err.rfind(want, 0), 0u) << out << ", " << jobs << " jobs:\n" << run.err;
            EXPECT_NE(run.err.find("\nvelorine-render: " + tokyo + ": 2 characters", want.size()),
                      std::string::npos)
                << run.err;
        }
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
