// velorine-render from the outside: outputs, numbering, errors and page geometry.
#include <gtest/gtest.h>

#include <QImage>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

#include "support/GifWriter.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

class RenderTool : public testing::Test {
protected:
    ToolRun Render(std::vector<std::string> args) {
        args.insert(args.begin(), {"--profile", profile});
        return RunTool(VELORINE_RENDER, args, dir.Path());
    }
    std::string Example(const std::string& name) { return SourcePath("examples/" + name); }

    ScratchDir dir;
    std::string profile = dir.File("empty.INI");  // missing: the default look
};

TEST_F(RenderTool, HelpDescribesOutputsAndTrace) {
    const ToolRun run = RunTool(VELORINE_RENDER, {"--help"}, dir.Path());
    EXPECT_EQ(run.status, 0);
    for (const char* word : {".pdf", ".png", ".svg", ".trace", "--page", "--dpi", "--profile",
                             "--preset", "Exit status"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST_F(RenderTool, CommandLineMistakesAreUsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {Example("le-voyage.Film")},
             {"-o", dir.File("a.pdf")},
             {Example("le-voyage.Film"), "-o", dir.File("a.doc")},
             {Example("le-voyage.Film"), "-o", dir.File("a.pdf"), "--page", "B7"},
             {Example("le-voyage.Film"), "-o", dir.File("a.png"), "--dpi", "0"},
             {Example("le-voyage.Film"), "-o", dir.File("a.pdf"), "--frobnicate"}}) {
        const ToolRun run = Render(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_NE(run.err.find("velorine-render: "), std::string::npos);
    }
}

TEST_F(RenderTool, TraceShowsTheCoverAtItsPlace) {
    const std::string out = dir.File("voyage.trace");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out}).status, 0);
    const std::string trace = ReadBytes(out);
    EXPECT_NE(trace.find("\nRectangle 1850 -650 27850 -20350\n"), std::string::npos);
    EXPECT_NE(trace.find("\nTextOut 14150 -12550 \"Le Voyage\"\n"), std::string::npos);
    EXPECT_NE(trace.find("DrawText \"Film de H\\xE9l\\xE8ne Marchand\""), std::string::npos);
}

TEST_F(RenderTool, UnreadableFilmIsReportedAndTheOthersStillRendered) {
    const std::string missing = dir.File("absent.Film");
    const std::string out = dir.File("cover.png");
    const ToolRun run = Render({Example("le-voyage.Film"), missing,
                                Example("cent-ans-plus-tard.Film"), "-o", out, "--dpi", "30"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing + ": " + std::strerror(ENOENT)), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(dir.File("cover-1.png")));
    EXPECT_FALSE(fs::exists(dir.File("cover-2.png")));
    EXPECT_TRUE(fs::exists(dir.File("cover-3.png")));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderTool, PdfKeepsTheReadableFilmsAndNoneGivesNoFile) {
    const std::string out = dir.File("covers.pdf");
    ToolRun run =
        Render({dir.File("a.Film"), Example("le-voyage.Film"), dir.File("b.Film"), "-o", out});
    EXPECT_EQ(run.status, 1);
    const std::string pdf = ReadBytes(out);
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/MediaBox"); at != std::string::npos;
         at = pdf.find("/MediaBox", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);

    const std::string none = dir.File("none.pdf");
    run = Render({dir.File("a.Film"), "-o", none});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(none));
    EXPECT_EQ(run.err.find("no page"), std::string::npos)
        << "only the film is reported: " << run.err;
}

TEST_F(RenderTool, UnwritableOutputLeavesNoFile) {
    const std::string out = dir.File("no-such-folder/covers.pdf");
    const ToolRun run = Render({Example("le-voyage.Film"), "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(out), std::string::npos);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderTool, PdfHasOnePageOfTheRequestedSizePerFilmWithEmbeddedFonts) {
    struct Case {
        std::string page;
        const char* mediaBox;  // points, 72 per inch
    };
    // Qt's layout origin, the top-left corner, stays at Qt's whole-point height.
    for (const Case& c :
         {Case{"A4", "0 -0.27559 841.88976 595"}, Case{"210x297", "0 0.11024 595.27559 842"},
          Case{"letter", "0 0 792 612"}}) {
        const std::string out = dir.File("covers.pdf");
        ASSERT_EQ(Render({Example("le-voyage.Film"), Example("le-chat-et-la-souris.Film"), "-o",
                          out, "--page", c.page})
                      .status,
                  0);
        const std::string pdf = ReadBytes(out);
        const std::regex box(R"(/MediaBox \[([-0-9. ]+)\])");
        std::vector<std::string> boxes;
        for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box);
             it != std::sregex_iterator(); ++it)
            boxes.push_back((*it)[1]);
        ASSERT_EQ(boxes.size(), 2u) << c.page;
        for (const auto& b : boxes) {
            std::istringstream got(b), want(c.mediaBox);
            for (int i = 0; i < 4; ++i) {
                double g, w;
                got >> g;
                want >> w;
                EXPECT_NEAR(g, w, 0.00001) << c.page << ": " << b;
            }
        }
        // pdfinfo reads the file through its cross-reference table when it is installed.
        const ToolRun info = RunTool(
            "sh", {"-c", "command -v pdfinfo >/dev/null || exit 77; pdfinfo " + ShellQuote(out)},
            dir.Path());
        if (info.status != 77) {
            EXPECT_EQ(info.status, 0) << info.err;
            EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
            EXPECT_EQ(info.err.find("rror"), std::string::npos) << info.err;
        }
        EXPECT_NE(pdf.find("/FontFile2"), std::string::npos) << "fonts are embedded";
        // Every cross-reference entry leads to its object (readers may repair a broken table
        // silently, so this is checked here, not left to them).
        const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
        ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0) << c.page;
        std::istringstream table(pdf.substr(xref + 5, 32));
        unsigned first = 0, count = 0;
        table >> first >> count;
        const std::size_t entries = pdf.find('\n', xref + 5) + 1;
        ASSERT_GT(count, 3u);
        for (unsigned i = 0; i < count; ++i) {
            const std::string entry = pdf.substr(entries + 20 * std::size_t(i), 20);
            if (entry[17] != 'n') continue;
            const std::size_t object = std::stoul(entry.substr(0, 10));
            EXPECT_EQ(pdf.substr(object, std::to_string(first + i).size() + 6),
                      std::to_string(first + i) + " 0 obj")
                << c.page << ": object " << first + i;
        }
    }
}

TEST_F(RenderTool, PngIsTheWholePageOnWhitePaper) {
    const std::string out = dir.File("voyage.png");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out, "--dpi", "100"}).status, 0);
    const QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(1169, 827));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1160, 800), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 600), qRgb(0, 0, 0)) << "the default cover is black";
}

TEST_F(RenderTool, PresetChangesTheLook) {
    const std::string out = dir.File("blanc.trace");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out, "--preset", "blanc"}).status, 0);
    const std::string trace = ReadBytes(out);
    EXPECT_NE(trace.find(
                  "SelectObject brush 0x00FFFFFF\nSelectObject pen 0 0 0x00000000\nRectangle 1850"),
              std::string::npos);
    EXPECT_NE(trace.find("SetTextColor 0x00FF0000"), std::string::npos) << "blue summary";
}

// One 2 x 2 transparent GIF stretched over the whole cover: red, transparent / green, blue.
TEST_F(RenderTool, TransparentBackgroundShowsThePaperAndFoldMarksInPngAndPdf) {
    gifwriter::Picture gif;
    gif.width = gif.height = 2;
    gif.globalTable = {255, 0, 0, 9, 9, 9, 0, 255, 0, 0, 0, 255};
    gif.minCodeSize = 2;
    gif.pixels = {0, 1, 2, 3};
    gif.transparent = 1;
    const auto bytes = gifwriter::Encode(gif);
    const std::string picture = dir.File("fond.gif");
    WriteBytes(picture, std::string(bytes.begin(), bytes.end()));
    WriteBytes(profile, "[Settings]\nIsFondImage=1\nNbXMosaique=1\nNbYMosaique=1\nImageFondPath=" +
                            picture + "\n");

    const std::string film = dir.File("sans-affiche.Film");  // no poster beside it
    WriteBytes(film, ReadBytes(Example("le-voyage.Film")));
    const ToolRun hasPdftoppm = RunTool("sh", {"-c", "command -v pdftoppm"}, dir.Path());
    for (const std::string kind : {"png", "pdf"}) {
        if (kind == "pdf" && hasPdftoppm.status != 0) continue;
        const std::string out = dir.File("cover." + kind);
        ASSERT_EQ(Render({film, "-o", out, "--dpi", "100"}).status, 0);
        std::string png = out;
        if (kind == "pdf") {
            ASSERT_EQ(
                RunTool("pdftoppm", {"-r", "100", "-png", "-singlefile", out, dir.File("page")},
                        dir.Path())
                    .status,
                0);
            png = dir.File("page.png");
        }
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull()) << kind;
        auto at = [&](int x, int y) {
            return image.pixel(int(x * 100 / 2540.0), int(y * 100 / 2540.0));
        };
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 &&
                   std::abs(qBlue(a) - qBlue(b)) < 8;
        };
        // Quarters of the cover (1850..27850 by 650..20350 down the page), away from the texts.
        EXPECT_TRUE(near(at(4000, 1000), qRgb(255, 0, 0))) << kind;
        EXPECT_TRUE(near(at(27000, 19500), qRgb(0, 0, 255))) << kind;
        EXPECT_TRUE(near(at(4000, 19000), qRgb(0, 255, 0))) << kind;
        EXPECT_TRUE(near(at(20000, 8000), qRgb(255, 255, 255)))
            << kind << ": the paper shows through";
        // The spine/front fold mark at x 16450 shows through the transparent quarter.
        int dark = 0;
        for (int x = 16450 - 60; x <= 16450 + 60; x += 10) dark += qGray(at(x, 8000)) < 100;
        EXPECT_GT(dark, 0) << kind;
    }
}

}  // namespace
