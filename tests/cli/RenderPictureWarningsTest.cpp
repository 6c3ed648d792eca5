// velorine-render on pictures it cannot use whole, and on films in UTF-16: the cover is drawn
// all the same, the film's line says what was left out or cut short, and the status stays 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "support/GifWriter.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

class RenderPictureWarnings : public testing::Test {
protected:
    // Within a time limit: a reader that blocks on a FIFO fails the test instead of hanging it.
    ToolRun Render(const std::vector<std::string>& films, const std::string& out, int jobs) {
        std::vector<std::string> args = {"60",     VELORINE_RENDER,      "--profile", profile,
                                         "--jobs", std::to_string(jobs), "-o",        out};
        args.insert(args.end(), films.begin(), films.end());
        return RunTool("timeout", args, dir.Path());
    }
    // A copy of an example film with the given poster bytes beside it.
    std::string Film(const std::string& name, const std::string& poster) {
        WriteBytes(dir.File(name + ".Film"), ReadBytes(SourcePath("examples/le-voyage.Film")));
        WriteBytes(dir.File(name + ".jpg"), poster);
        return dir.File(name + ".Film");
    }
    std::string Line(const std::string& film, const std::string& note) {
        return "velorine-render: " + film + ": " + note + "\n";
    }

    ScratchDir dir;
    std::string profile = dir.File("fond.INI");
    const std::string poster = ReadBytes(SourcePath("examples/le-voyage.jpg"));
};

TEST_F(RenderPictureWarnings, AnUnusableBackgroundIsNamedOnEachFilmsLine) {
    gifwriter::Picture p;
    p.width = 2;
    p.height = 2;
    p.pixels = {0, 1, 1, 0};
    std::vector<std::uint8_t> huge = gifwriter::Encode(p);
    huge[18] = huge[19] = huge[20] = huge[21] = 0xFF;  // 65535 x 65535
    WriteBytes(dir.File("immense.gif"), std::string(huge.begin(), huge.end()));
    ASSERT_EQ(mkfifo(dir.File("tube.gif").c_str(), 0644), 0);
    const std::vector<std::string> films = {Film("a", poster), Film("b", poster)};
    const struct {
        std::string background;
        std::string note;
    } cases[] = {
        {dir.File("immense.gif"),
         "not shown: over the pixel limit: 65535 x 65535 pixels (at "
         "most 134217728)"},
        {dir.File("tube.gif"), "not shown: not a regular file"},
    };
    for (const auto& c : cases) {
        WriteBytes(profile, "[Settings]\nIsFondImage=1\nImageFondPath=" + c.background + "\n");
        const std::string note = "background " + c.background + " " + c.note;
        for (const int jobs : {1, 4}) {
            const ToolRun run = Render(films, dir.File("c.trace"), jobs);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, Line(films[0], note) + Line(films[1], note)) << jobs << " jobs";
        }
        // A plain cover does not use the picture: nothing to say.
        WriteBytes(profile, "[Settings]\nIsFondImage=0\nImageFondPath=" + c.background + "\n");
        const ToolRun run = Render(films, dir.File("c.trace"), 1);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
}

// The example poster cut at 10 000 of its 27 593 bytes: drawn with the rows the library made up,
// and named with the library's words.
TEST_F(RenderPictureWarnings, APosterCutShortIsDrawnAndNamed) {
    WriteBytes(profile, "");
    const std::string film = Film("coupe", poster.substr(0, 10000));
    for (const int jobs : {1, 4}) {
        const ToolRun run = Render({film, film}, dir.File("c.pdf"), jobs);
        const std::string line = Line(film, "poster " + dir.File("coupe.jpg") +
                                                " shown incomplete: libjpeg: Premature end of "
                                                "JPEG file");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, line + line) << jobs << " jobs";
    }
    const ToolRun whole = Render({Film("entier", poster)}, dir.File("w.trace"), 1);
    EXPECT_EQ(whole.err, "");
}

// A film saved in UTF-16 with its mark is drawn exactly as its Windows-1252 twin, with the
// character that has no Windows-1252 byte counted in the warning.
TEST_F(RenderPictureWarnings, AUtf16FilmIsDrawnAsItsWindows1252Twin) {
    WriteBytes(profile, "");
    const std::string cp1252 = ReadBytes(SourcePath("examples/le-voyage.Film"));
    const std::string twin = dir.File("twin.Film");
    WriteBytes(twin, "? " + cp1252);
    ASSERT_EQ(Render({twin}, dir.File("twin.trace"), 1).status, 0);
    for (const bool big : {false, true}) {
        std::u16string units = u"\uFEFF\u65E5 ";
        for (const char c : cp1252) units += char16_t(Cp1252ToUnicode(std::uint8_t(c)));
        std::string bytes;
        for (const char16_t u : units) {
            const char high = char(u >> 8), low = char(u & 0xFF);
            bytes += big ? std::string{high, low} : std::string{low, high};
        }
        const std::string film = dir.File(big ? "be.Film" : "le.Film");
        WriteBytes(film, bytes);
        const std::string out = dir.File(big ? "be.trace" : "le.trace");
        const ToolRun run = Render({film}, out, 1);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, Line(film, "1 character not in Windows-1252 replaced by ?"));
        EXPECT_EQ(ReadBytes(out), ReadBytes(dir.File("twin.trace"))) << (big ? "BE" : "LE");
    }
    const ToolRun help = RunTool(VELORINE_RENDER, {"--help"}, dir.Path());
    EXPECT_NE(help.out.find("UTF-16"), std::string::npos);
}

}  // namespace
