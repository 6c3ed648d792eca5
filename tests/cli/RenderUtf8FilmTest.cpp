// velorine-render on films written in UTF-8: drawn as their Windows-1252 twins, with a warning
// for what the code page cannot hold.
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

class RenderUtf8Film : public testing::Test {
protected:
    ToolRun Render(const std::string& film, const std::string& out) {
        return RunTool(VELORINE_RENDER, {"--profile", SourcePath("examples/velorine.INI"), film, "-o", out},
                       dir.Path());
    }

    ScratchDir dir;
};

TEST_F(RenderUtf8Film, ExampleShowsItsAccentsOnTheCover) {
    const std::string out = dir.File("comedie.trace");
    const ToolRun run = Render(SourcePath("examples/comedie-a-l-ete.Film"), out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string trace = ReadBytes(out);
    EXPECT_NE(trace.find("DrawText \"Com\\xE9die \\xE0 l'\\xE9t\\xE9\""), std::string::npos);
    EXPECT_NE(trace.find("H\\xE9l\\xE8ne B\\x9Cuf"), std::string::npos);
}

TEST_F(RenderUtf8Film, DrawnExactlyAsTheWindows1252FilmWithAWarningForEachReplacement) {
    // A spine title whose UTF-8 bytes outnumber its letters, with an underlined letter.
    const std::string utf8Head =
        "L'\xC3\x89t\xC3\xA9 \xC3\xA0 Ch\xC3\xA2teaurenard, &\xC5\x92uvre compl\xC3\xA8te\n"
        "No\xC3\xA9mie Lef\xC3\xA8vre\n1987\nFrance\nCom\xC3\xA9"
        "die\n102 mn\n"
        "H\xC3\xA9l\xC3\xA8ne B\xC5\x93uf;Zo\xC3\xA9 Mercier\n";
    const std::string cp1252Head =
        "L'\xC9t\xE9 \xE0 Ch\xE2teaurenard, &\x8Cuvre compl\xE8te\r\n"
        "No\xE9mie Lef\xE8vre\r\n1987\r\nFrance\r\nCom\xE9"
        "die\r\n102 mn\r\n"
        "H\xE9l\xE8ne B\x9Cuf;Zo\xE9 Mercier\r\n";
    struct Case {
        const char* utf8Summary;
        const char* cp1252Summary;
        const char* warning;
    };
    const Case cases[] = {
        {"\xC2\xAB Un c\xC5\x93ur l\xC3\xA9ger\xE2\x80\xA6 \xC2\xBB \xE2\x80\x94 50 \xE2\x82\xAC",
         "\xAB Un c\x9Cur l\xE9ger\x85 \xBB \x97 50 \x80", ""},
        {"Tokyo \xE6\x9D\xB1", "Tokyo ?", "1 character not in Windows-1252 replaced by ?"},
        {"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAC", "?? ?",
         "3 characters not in Windows-1252 replaced by ?"},
    };
    for (const Case& c : cases) {
        const std::string utf8 = dir.File("utf8.Film"), cp1252 = dir.File("cp1252.Film");
        WriteBytes(utf8, utf8Head + c.utf8Summary + "\n");
        WriteBytes(cp1252, cp1252Head + c.cp1252Summary + "\r\n");
        const ToolRun run = Render(utf8, dir.File("utf8.trace"));
        EXPECT_EQ(run.status, 0) << c.warning;
        EXPECT_EQ(run.err, *c.warning ? "velorine-render: " + utf8 + ": " + c.warning + "\n" : "");
        ASSERT_EQ(Render(cp1252, dir.File("cp1252.trace")).status, 0);
        const std::string trace = ReadBytes(dir.File("utf8.trace"));
        EXPECT_NE(trace.find("Ch\\xE2teaurenard"), std::string::npos);
        EXPECT_EQ(trace, ReadBytes(dir.File("cp1252.trace"))) << c.warning;
    }
}

TEST_F(RenderUtf8Film, HelpNamesBothEncodings) {
    const ToolRun run = RunTool(VELORINE_RENDER, {"--help"}, dir.Path());
    EXPECT_NE(run.out.find("Windows-1252 or in UTF-8"), std::string::npos);
}

}  // namespace
