// velorine-render from the outside: outputs, numbering, errors and page geometry.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/GifWriter.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace fs = std::filesystem;

namespace {

// Runs velorine-render as a separate process and judges it by its exit status, its error text and
// the files it leaves. Status 2 stands for a mistake on the command line, 1 for a film or an
// output that failed, and 0 for a cover made, even if a profile or picture had to be left out.
// Traces and PDFs are searched as bytes, while images are loaded and sampled at known points.
// Tests share a scratch folder and an initially empty profile, which some rewrite before they run
// the tool.
class RenderTool : public testing::Test {
protected:
    RenderTool() { WriteBytes(profile, ""); }
    ToolRun Render(std::vector<std::string> args) {
        // The fixture's profile goes first, so a test can still name another one later on the
        // line; TheProfilesCoverWordsReachTheTrace counts on the later one being used.
        args.insert(args.begin(), {"--profile", profile});
        return RunTool(VELORINE_RENDER, args, dir.Path());
    }
    // For runs that once blocked or ran without end: a time limit turns a hang into a failure.
    ToolRun RenderWithin(std::vector<std::string> args) {
        // The limit is 60 seconds. On a hang timeout ends with status 124, which none of the tests
        // expects, so they fail. Unlike Render this adds no --profile: callers pass their own.
        args.insert(args.begin(), {"60", VELORINE_RENDER});
        return RunTool("timeout", args, dir.Path());
    }
    std::string Example(const std::string& name) { return SourcePath("examples/" + name); }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            names.push_back(e.path().filename());
        // A directory is read in no fixed order, so the names are sorted before they are compared
        // with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir dir;
    // Needs dir to be built already, so it must stay below it.
    std::string profile = dir.File("empty.INI");  // no keys: the default look
};

TEST_F(RenderTool, HelpDescribesOutputsAndTrace) {
    const ToolRun run = RunTool(VELORINE_RENDER, {"--help"}, dir.Path());
    EXPECT_EQ(run.status, 0);
    for (const char* word : {".pdf", ".png", ".svg", ".trace", "--page", "--dpi", "--fit",
                             "--profile", "--preset", "Trace format", "Exit status"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST_F(RenderTool, CommandLineMistakesAreUsageErrors) {
    // One mistake to a line: no output, no film, an unknown extension, an unknown page size, a
    // resolution of 0, an unknown option. Keep them single, or a status of 2 no longer shows which
    // mistake was caught.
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
    // Units are hundredths of a millimetre, with y negative down the page. The cover is 26000 by
    // 19700 and sits in the middle of a landscape A4 sheet of 29700 by 21000: (29700 - 26000) / 2
    // = 1850 and (21000 - 19700) / 2 = 650.
    EXPECT_NE(trace.find("\nRectangle 1850 -650 27850 -20350\n"), std::string::npos);
    EXPECT_NE(trace.find("\nTextOut 14150 -12550 \"Le Voyage\"\n"), std::string::npos);
    // The trace spells the byte E9 as the four characters \xE9, so the backslash is doubled here
    // to search for that spelling and not for the byte itself.
    EXPECT_NE(trace.find("DrawText \"Film de H\\xE9l\\xE8ne Marchand\""), std::string::npos);
}

// The cover's words of a profile reach the page; a profile without them gives the reader's.
TEST_F(RenderTool, TheProfilesCoverWordsReachTheTrace) {
    // Hides the fixture's member in this test only. Render still puts the member's empty profile
    // first, so the command line holds two --profile options and the second has to win.
    const std::string profile = dir.File("english.INI");
    // The quotes keep the space at the end of the first prefix, without which the name would
    // follow "by" directly in the trace.
    WriteBytes(profile,
               "[Jaquette]\nPrefixeRealisateur=\"Directed by \"\nPrefixeActeurs=Starring\n");
    const std::string out = dir.File("english.trace");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out, "--profile", profile}).status, 0);
    const std::string trace = ReadBytes(out);
    EXPECT_NE(trace.find("DrawText \"Directed by H\\xE9l\\xE8ne Marchand\""), std::string::npos);
    EXPECT_NE(trace.find("DrawText \"Starring\\nL\\xE9a Dufresne\\n"), std::string::npos);
    // The default words must be gone, not merely joined by the new ones.
    EXPECT_EQ(trace.find("Film de "), std::string::npos);
    EXPECT_EQ(trace.find("Avec..."), std::string::npos);
}

TEST_F(RenderTool, UnreadableFilmIsReportedAndTheOthersStillRendered) {
    const std::string missing = dir.File("absent.Film");
    const std::string out = dir.File("cover.png");
    const ToolRun run = Render({Example("le-voyage.Film"), missing,
                                Example("cent-ans-plus-tard.Film"), "-o", out, "--dpi", "30"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing + ": " + std::strerror(ENOENT)), std::string::npos) << run.err;
    // The number is the film's place on the command line, not a count of the covers made: the
    // second film fails, so cover-2.png is missing and the third still becomes cover-3.png. With
    // several films the plain name cover.png is not used at all.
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
    // Each page carries one /MediaBox, so counting them counts the pages. Of the three films only
    // the middle one exists, which must give a PDF of one page and still a status of 1.
    for (std::size_t at = pdf.find("/MediaBox"); at != std::string::npos;
         at = pdf.find("/MediaBox", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u);

    const std::string none = dir.File("none.pdf");
    // With no readable film at all there is nothing to put in a PDF, so no file may appear, and
    // the missing film must be the only complaint.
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
    // The expected boxes follow from the paper's size. A4 lying down is 210 mm high, or 595.27559
    // points; its top stays at 595, so its bottom lies at 595 - 595.27559 = -0.27559. Upright it
    // is 841.88976 points high under a top of 842, which leaves 0.11024. Letter is 792 by 612
    // points exactly and starts at 0.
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
        const std::string key = "/MediaBox [";
        std::vector<std::string> boxes;
        for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
            const std::size_t open = at + key.size();
            boxes.push_back(pdf.substr(open, pdf.find(']', open) - open));
        }
        ASSERT_EQ(boxes.size(), 2u) << c.page;
        for (const auto& b : boxes) {
            // Compared as four numbers and not as text, so the way a number is written does not
            // matter, only its value to within 0.00001 of a point.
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
        // 77 is the shell line's own sign that pdfinfo is not installed. Only this block is then
        // left out; the checks below need no outside tool.
        if (info.status != 77) {
            EXPECT_EQ(info.status, 0) << info.err;
            EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
            // Without its first letter the word matches both "Error" and "error".
            EXPECT_EQ(info.err.find("rror"), std::string::npos) << info.err;
        }
        // /FontFile2 is the key under which a PDF holds an embedded TrueType font.
        EXPECT_NE(pdf.find("/FontFile2"), std::string::npos) << "fonts are embedded";
        // Every cross-reference entry leads to its object (readers may repair a broken table
        // silently, so this is checked here, not left to them).
        const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
        // The number after the last "startxref" is the byte offset of the table, so the word
        // "xref" must stand exactly there. The 9 added above is the length of "startxref"; stoul
        // skips the line break after it.
        ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0) << c.page;
        std::istringstream table(pdf.substr(xref + 5, 32));
        unsigned first = 0, count = 0;
        table >> first >> count;
        // The line after "xref" gives the first object's number and the count of entries; the
        // entries begin just after that line's end.
        const std::size_t entries = pdf.find('\n', xref + 5) + 1;
        ASSERT_GT(count, 3u);
        for (unsigned i = 0; i < count; ++i) {
            // An entry is 20 bytes long: a ten-digit offset, a space, a five-digit generation, a
            // space, then the type at index 17 (10 + 1 + 5 + 1) and a two-byte line end. The fixed
            // length is what lets entry i be found by multiplication.
            const std::string entry = pdf.substr(entries + 20 * std::size_t(i), 20);
            // Only entries in use, marked 'n', point at an object; free ones are marked 'f' and
            // have no place to check.
            if (entry[17] != 'n') continue;
            const std::size_t object = std::stoul(entry.substr(0, 10));
            // The 6 is the length of " 0 obj". For object 12 the length is 2 + 6 = 8 and the text
            // must be "12 0 obj".
            EXPECT_EQ(pdf.substr(object, std::to_string(first + i).size() + 6),
                      std::to_string(first + i) + " 0 obj")
                << c.page << ": object " << first + i;
        }
    }
}

TEST_F(RenderTool, TheCoversFaceIsLiberationSerifWithoutFontconfigsAliases) {
    // The fonts without the configuration that makes "Times New Roman" Liberation Serif, as a
    // thumbnailer's sandbox may have them: the face must not change with it.
    const std::string config = dir.File("fonts.conf");
    // This file takes the place of the system's configuration for the one run, through
    // FONTCONFIG_FILE. It names the font folder but holds no alias rules, and its cache lies in
    // the scratch folder so that the run does not depend on the machine's own.
    WriteBytes(config,
               "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir><cachedir>" +
                   dir.File("fontconfig") + "</cachedir></fontconfig>\n");
    const std::string out = dir.File("voyage.pdf");
    const ToolRun run = RunTool("env",
                                {"FONTCONFIG_FILE=" + config, VELORINE_RENDER, "--no-progress",
                                 "--profile", profile, Example("le-voyage.Film"), "-o", out},
                                dir.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string pdf = ReadBytes(out);
    EXPECT_NE(pdf.find("/BaseFont /LiberationSerif-Bold"), std::string::npos);
    EXPECT_EQ(pdf.find("DejaVu"), std::string::npos);
}

TEST_F(RenderTool, PngIsTheWholePageOnWhitePaper) {
    const std::string out = dir.File("voyage.png");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out, "--dpi", "100"}).status, 0);
    const QImage image(QString::fromStdString(out));
    // A4 lying down at 100 dpi: 297 / 25.4 * 100 = 1169.3 and 210 / 25.4 * 100 = 826.8, rounded to
    // whole pixels.
    ASSERT_EQ(image.size(), QSize(1169, 827));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1160, 800), qRgb(255, 255, 255));
    // Pixel (100, 600) is 25.4 mm from the left and 152.4 mm down, well inside the cover. The two
    // points above lie in the margins, about 2.5 mm from the left edge and from the right.
    EXPECT_EQ(image.pixel(100, 600), qRgb(0, 0, 0)) << "the default cover is black";
}

TEST_F(RenderTool, PresetChangesTheLook) {
    const std::string out = dir.File("blanc.trace");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out, "--preset", "blanc"}).status, 0);
    const std::string trace = ReadBytes(out);
    EXPECT_NE(trace.find(
                  "SelectObject brush 0x00FFFFFF\nSelectObject pen 0 0 0x00000000\nRectangle 1850"),
              std::string::npos);
    // Colours in a trace have blue in the high byte and red in the low one, so 0x00FF0000 is pure
    // blue, not red.
    EXPECT_NE(trace.find("SetTextColor 0x00FF0000"), std::string::npos) << "blue summary";
}

// One 2 x 2 transparent GIF stretched over the whole cover: red, transparent / green, blue.
TEST_F(RenderTool, TransparentBackgroundShowsThePaperAndFoldMarksInPngAndPdf) {
    gifwriter::Picture gif;
    gif.width = gif.height = 2;
    // Four entries of three bytes each, which the pixels 0 to 3 pick in turn. Entry 1, the
    // transparent one, is nearly black on purpose for the check: if transparency were ignored, its
    // quarter would come out dark instead of white.
    gif.globalTable = {255, 0, 0, 9, 9, 9, 0, 255, 0, 0, 0, 255};
    gif.minCodeSize = 2;
    gif.pixels = {0, 1, 2, 3};
    gif.transparent = 1;
    const auto bytes = gifwriter::Encode(gif);
    const std::string picture = dir.File("fond.gif");
    WriteBytes(picture, std::string(bytes.begin(), bytes.end()));
    WriteBytes(profile, "[Settings]\nIsFondImage=1\nNbXMosaique=1\nNbYMosaique=1\nImageFondPath=" +
                            picture + "\n");

    // The film is copied away from the examples because a poster is looked for next to the film
    // under the same name, and there le-voyage.jpg would be found and cover part of the
    // background.
    const std::string film = dir.File("sans-affiche.Film");  // no poster beside it
    WriteBytes(film, ReadBytes(Example("le-voyage.Film")));
    const ToolRun hasPdftoppm = RunTool("sh", {"-c", "command -v pdftoppm"}, dir.Path());
    for (const std::string kind : {"png", "pdf"}) {
        // A PDF can be sampled only after pdftoppm has turned it into an image. Without that tool
        // the PNG half of the test still runs.
        if (kind == "pdf" && hasPdftoppm.status != 0) continue;
        const std::string out = dir.File("cover." + kind);
        ASSERT_EQ(Render({film, "-o", out, "--dpi", "100"}).status, 0);
        std::string png = out;
        if (kind == "pdf") {
            // The same 100 dpi as the PNG run, so one set of coordinates serves both kinds. With
            // -singlefile the image is named page.png, with no page number added.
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
            // Turns hundredths of a millimetre into pixels at 100 dpi, 2540 of them to the inch: x
            // = 4000 gives 157 and y = 1000 gives 39.
            return image.pixel(int(x * 100 / 2540.0), int(y * 100 / 2540.0));
        };
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 &&
                   std::abs(qBlue(a) - qBlue(b)) < 8;
        };
        // Quarters of the cover (1850..27850 by 650..20350 down the page), away from the texts.
        EXPECT_TRUE(near(at(4000, 1000), qRgb(255, 0, 0))) << kind;
        // The cover's middle is at (14850, 10500), so this point is in the lower right quarter,
        // the GIF's fourth pixel. The point (20000, 8000) below is in the upper right one, which
        // is the transparent pixel.
        EXPECT_TRUE(near(at(27000, 19500), qRgb(0, 0, 255))) << kind;
        EXPECT_TRUE(near(at(4000, 19000), qRgb(0, 255, 0))) << kind;
        EXPECT_TRUE(near(at(20000, 8000), qRgb(255, 255, 255)))
            << kind << ": the paper shows through";
        // The spine/front fold mark at x 16450 shows through the transparent quarter.
        int dark = 0;
        // Steps of 0.1 mm over 1.2 mm. A pixel is 0.254 mm wide at this resolution, so no pixel on
        // the way is jumped over, and one dark sample is enough wherever rounding puts the thin
        // line.
        for (int x = 16450 - 60; x <= 16450 + 60; x += 10) dark += qGray(at(x, 8000)) < 100;
        EXPECT_GT(dark, 0) << kind;
    }
}

// A full disk, played by a file-size limit (SIGXFSZ ignored, so writes fail with EFBIG): every
// output kind fails with the system's reason and the path, and the old file stays as it was.
TEST_F(RenderTool, FailedWritesAreReportedAndKeepTheOldFile) {
    for (const char* kind : {"trace", "svg", "png", "pdf"}) {
        const std::string out = dir.File(std::string("cover.") + kind);
        WriteBytes(out, "old");
        // The first "sh" after the script becomes $0, so "$@" starts with the tool itself. The
        // trap and the limit must come before exec: an ignored signal and a limit both pass on to
        // the program that replaces the shell. Without the trap SIGXFSZ would kill the tool before
        // it could report anything.
        const ToolRun run =
            RunTool("sh",
                    {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$@\"", "sh", VELORINE_RENDER,
                     "--profile", profile, Example("le-voyage.Film"), "-o", out, "--dpi", "30"},
                    dir.Path());
        EXPECT_EQ(run.status, 1) << kind;
        EXPECT_NE(run.err.find(out + ": " + std::strerror(EFBIG)), std::string::npos)
            << kind << ": " << run.err;
        EXPECT_EQ(ReadBytes(out), "old") << kind;
        // Once the old file is gone, the folder should hold just the profile and the two tool-
        // files a run leaves there, so a forgotten temporary shows up as an extra name. It also
        // gives the next kind a clean start.
        fs::remove(out);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"empty.INI", "tool-stderr", "tool-stdout"}))
            << kind << ": no temporary left";
    }
}

// As root, writing through a link to /dev/null would replace /dev/null itself.
TEST_F(RenderTool, OutputThatIsNotARegularFileIsRefusedAndLeftAlone) {
    const std::string fifo = dir.File("fifo.trace");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // The path given to -o and the node it leads to. They differ for links, where the message must
    // name the path as given while the node behind it is what must survive.
    std::vector<std::pair<std::string, std::string>> outs = {{fifo, fifo}};  // out, node
    fs::create_symlink(fifo, dir.File("to-fifo.svg"));
    outs.push_back({dir.File("to-fifo.svg"), fifo});
    // A node with /dev/null's numbers, made where replacing it would do no harm.
    const std::string device = dir.File("null.png");
    // Making a device node needs privileges. Where mknod fails, the two device cases are simply
    // left out and the FIFO ones remain.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        outs.push_back({device, device});
        fs::create_symlink(device, dir.File("to-null.pdf"));
        outs.push_back({dir.File("to-null.pdf"), device});
    }
    for (const auto& [out, node] : outs) {
        // Taken before the run to compare with afterwards. A FIFO or device replaced by an
        // ordinary file would change its type.
        const auto type = fs::symlink_status(node).type();
        const ToolRun run =
            RenderWithin({"--profile", profile, Example("le-voyage.Film"), "-o", out});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find(out + ": not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(node).type(), type) << node << " is untouched";
    }
}

TEST_F(RenderTool, LinkedOutputReplacesTheFileItLeadsTo) {
    fs::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/cover.trace"), "old");
    // The target is relative, so it has to be resolved from the folder the link is in, not from
    // the tool's working directory.
    fs::create_symlink("real/cover.trace", dir.File("cover.trace"));
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", dir.File("cover.trace")}).status, 0);
    // A rename onto the path as given would turn the link into a file and leave real/cover.trace
    // old. Both must hold: the link is still a link, and the new trace is behind it.
    EXPECT_TRUE(fs::is_symlink(dir.File("cover.trace")));
    EXPECT_NE(ReadBytes(dir.File("real/cover.trace")).find("\nRectangle 1850 -650 27850 -20350\n"),
              std::string::npos);
}

// Inputs that once blocked, spun or took the memory: each ends at once, with a cover or a
// reason.
TEST_F(RenderTool, InputsThatNeverEndAreRefused) {
    // Nothing ever opens the other end of this FIFO, so a plain open for reading would wait for
    // ever. The same node later serves as a poster and as a background.
    const std::string fifo = dir.File("tube");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string huge = dir.File("huge.Film");
    // The last line alone is 3 * 1048576 = 3145728 bytes, well over the 1 MiB that a film may
    // have.
    WriteBytes(huge, "T\nD\n2000\nF\nC\n90\nA\n" + std::string(3 << 20, 'x') + "\n");
    struct Case {
        std::string film, reason;
    };
    for (const Case& c :
         {Case{"/dev/zero", "not a regular file"}, Case{fifo, "not a regular file"},
          Case{huge, std::strerror(EFBIG) + std::string(" (a film has at most 1 MiB)")}}) {
        const ToolRun run =
            RenderWithin({"--profile", profile, c.film, "-o", dir.File("cover.trace")});
        EXPECT_EQ(run.status, 1) << c.film;
        EXPECT_NE(run.err.find(c.film + ": " + c.reason), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir.File("cover.trace")));

    // A poster or a background that never ends is no picture; the cover is drawn without it.
    const std::string film = dir.File("affiche.Film");
    WriteBytes(film, ReadBytes(Example("le-voyage.Film")));
    // The poster is found by the film's name, so a link called affiche.jpg is enough to put the
    // FIFO in its place. It stays there for both backgrounds, and each run meets two unusable
    // pictures.
    fs::create_symlink(fifo, dir.File("affiche.jpg"));
    for (const std::string& background : {fifo, std::string("/dev/zero")}) {
        WriteBytes(profile, "[Settings]\nIsFondImage=1\nImageFondType=2\nImageFondPath=" +
                                background + "\n");
        const std::string out = dir.File("cover.png");
        const ToolRun run = RenderWithin({"--profile", profile, film, "-o", out, "--dpi", "30"});
        EXPECT_EQ(run.status, 0) << background << ": " << run.err;
        EXPECT_FALSE(QImage(QString::fromStdString(out)).isNull()) << background;
    }
}

TEST_F(RenderTool, PngTooLargeForMemoryIsRefusedBeforeDrawing) {
    const std::string out = dir.File("x.png");
    // 3000 mm at 300 dpi is 35433 pixels a side, about 5 GB at four bytes a pixel. The suggested
    // 138 agrees with a bound of 1 GiB: it gives 16299 pixels a side and 1062629604 bytes, while
    // 139 would give 1078071556, over 1073741824.
    const ToolRun run = RenderWithin({"--profile", profile, Example("le-voyage.Film"), "--page",
                                      "3000x3000", "--dpi", "300", "-o", out});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("lower --dpi (at most 138 for this page) or --page"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(out));
}

// A profile named on the command line that gives nothing is worth a word; the user's own
// profile may simply not exist yet.
TEST_F(RenderTool, UnreadableProfileIsReportedAndTheDefaultLookUsed) {
    const std::string folder = dir.File("folder.INI");
    fs::create_directory(folder);
    const std::string fifo = dir.File("fifo.INI");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string big = dir.File("big.INI");
    // 2 MiB of semicolons, twice the size allowed, so the size alone is the reason for the
    // refusal.
    WriteBytes(big, std::string(2 << 20, ';'));
    struct Case {
        std::string profile, reason;
    };
    for (const Case& c :
         {Case{dir.File("absent.INI"), std::strerror(ENOENT)}, Case{folder, std::strerror(EISDIR)},
          Case{fifo, "not a regular file"}, Case{"/dev/zero", "not a regular file"},
          Case{big, std::strerror(EFBIG) + std::string(" (a profile has at most 1 MiB)")}}) {
        const std::string out = dir.File("cover.trace");
        const ToolRun run =
            RenderWithin({"--profile", c.profile, Example("le-voyage.Film"), "-o", out});
        EXPECT_EQ(run.status, 0) << c.profile;
        // The whole error text is compared, not searched, so any second message would fail the
        // test too.
        EXPECT_EQ(run.err,
                  "velorine-render: " + c.profile + ": " + c.reason + "; using the default look\n");
        EXPECT_NE(ReadBytes(out).find("SelectObject brush 0x00000000"), std::string::npos)
            << "the default black cover";
    }
    // The user's own profile: silent when there is none, reported when it is not a file.
    const std::string config = dir.File("config");
    fs::create_directory(config);
    // Absent first, then present: the folder made in the second round stays. velorine.INI is made
    // as a directory, so something is there but cannot be read as a profile. No --profile is
    // given, which is what sends the tool to XDG_CONFIG_HOME.
    for (bool present : {false, true}) {
        if (present) fs::create_directory(config + "/velorine.INI");
        const ToolRun run = RunTool("env",
                                    {"XDG_CONFIG_HOME=" + config, VELORINE_RENDER,
                                     Example("le-voyage.Film"), "-o", dir.File("user.trace")},
                                    dir.Path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err.empty(), !present) << run.err;
    }
}

// Options as every Qt tool takes them: "--name=value", and "--" before names that start with
// '-'. Film names are bytes, in any encoding.
TEST_F(RenderTool, EveryFormOfTheCommandLineGivesTheSameCover) {
    const std::string film = ReadBytes(Example("le-voyage.Film"));
    const std::string poster = ReadBytes(Example("le-voyage.jpg"));
    // The poster is copied under each name as well, since the trace must equal that of the
    // example, which has its poster beside it.
    for (const std::string name : {"-voyage", "caf\xE9"}) {  // "café" in Windows-1252, no UTF-8
        WriteBytes(dir.File(name + ".Film"), film);
        WriteBytes(dir.File(name + ".jpg"), poster);
    }
    const std::string out = dir.File("cover.trace");
    ASSERT_EQ(Render({Example("le-voyage.Film"), "-o", out}).status, 0);
    const std::string expected = ReadBytes(out);
    // Besides the spelling, these lines give values such as A4, a4 and noir, and each must leave
    // the trace as it is with no option at all.
    const std::vector<std::vector<std::string>> lines = {
        {"--output=" + out, "--page=A4", "--dpi=300", "--preset=noir", "caf\xE9.Film"},
        {"-o" + out, "--no-progress", "--", "-voyage.Film"},
        {"--output", out, "--page", "a4", "--", "caf\xE9.Film"},
    };
    for (const auto& line : lines) {
        // Without this a run that wrote nothing would pass on the trace left by the one before.
        fs::remove(out);
        // The shell goes to the scratch folder first so that the films can be named without a
        // path: only a bare "-voyage.Film" starts with a dash. $1 is the folder, and shift drops
        // it so that "$@" is the tool and its arguments.
        std::vector<std::string> args = {"-c",
                                         "cd \"$1\" && shift && exec \"$@\"",
                                         "sh",
                                         dir.Path().string(),
                                         VELORINE_RENDER,
                                         "--profile",
                                         profile};
        args.insert(args.end(), line.begin(), line.end());
        const ToolRun run = RunTool("sh", args, dir.Path());
        EXPECT_EQ(run.status, 0) << line[0] << ": " << run.err;
        EXPECT_TRUE(ReadBytes(out) == expected) << line[0];
    }
    struct Wrong {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string voyage = Example("le-voyage.Film");
    for (const Wrong& w : {
             Wrong{{voyage, "-o", out, "--frobnicate=3"}, "unknown option '--frobnicate=3'"},
             Wrong{{voyage, "-q", "-o", out}, "unknown option '-q'"},
             Wrong{{voyage, "-o"}, "-o needs a file name"},
             Wrong{{voyage, "-o", out, "--page"}, "--page needs a size"},
             Wrong{{voyage, "-o", out, "--dpi=0"}, "--dpi takes a whole number from 30 to 2400"},
             Wrong{{voyage, "-o", out, "--no-progress=yes"}, "--no-progress takes no value"},
             Wrong{{"-o", out, "--", "--dpi", "100"}, ""},  // films, not options: not found
         }) {
        const ToolRun run = Render(w.args);
        // An empty message marks the one line that is well formed. After "--" both "--dpi" and
        // "100" are film names, so the run fails with 1 for missing files and not with 2 for a
        // mistake in usage.
        if (w.message.empty()) {
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find("--dpi: " + std::string(std::strerror(ENOENT))),
                      std::string::npos)
                << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 2) << w.message;
        EXPECT_NE(run.err.find("velorine-render: " + w.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'velorine-render --help'."), std::string::npos);
    }
}

// A file manager's thumbnailer: the page scaled to fit N x N pixels.
TEST_F(RenderTool, FitScalesThePageIntoASquare) {
    // The longer side takes the whole of N and the other follows the page's shape: for A4, 256 *
    // 210 / 297 = 181 and 2000 * 210 / 297 = 1414.
    struct Case {
        std::string page;
        int fit;
        QSize size;
    };
    for (const Case& c :
         {Case{"A4", 256, QSize(256, 181)}, Case{"A4-portrait", 256, QSize(181, 256)},
          Case{"100x100", 128, QSize(128, 128)}, Case{"A4", 2000, QSize(2000, 1414)}}) {
        const std::string out = dir.File("thumb.png");
        const ToolRun run = Render({"--fit", std::to_string(c.fit), "--no-progress", "--page",
                                    c.page, Example("le-voyage.Film"), "-o", out});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image(QString::fromStdString(out));
        EXPECT_EQ(image.size(), c.size) << c.page << " " << c.fit;
        if (c.page == "A4") {
            EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)) << "the paper";
            // The point (100, 600) of the 1169 by 827 page, which lies on the black cover, carried
            // over to this size: for 256 by 181 it becomes (21, 131).
            const QPoint cover(image.width() * 100 / 1169, image.height() * 600 / 827);
            EXPECT_LT(qGray(image.pixel(cover)), 40) << "the black cover, " << c.fit;
        }
    }
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--fit", "8"}, {"--fit", "256", "--dpi", "100"}, {"--fit", "abc"}}) {
        const ToolRun run = Render({Example("le-voyage.Film"), "-o", dir.File("a.png")});
        std::vector<std::string> line = args;
        line.insert(line.end(), {Example("le-voyage.Film"), "-o", dir.File("a.png")});
        EXPECT_EQ(Render(line).status, 2) << args[1];
    }
    // --fit counts pixels, and with a PDF output it is refused as a usage error.
    EXPECT_EQ(Render({"--fit", "256", Example("le-voyage.Film"), "-o", dir.File("a.pdf")}).status,
              2);
}

}  // namespace
