// velorine-render --offset and --scale: a printer's correction applied to the files it makes.
#include <gtest/gtest.h>

#include <QImage>

#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// Runs velorine-render on one example film with a page correction and checks the result. One test
// renders PNGs at 254 dpi through Png and compares a corrected page with a plain one, by whole
// regions for the offset and by the cover's edges for the scale. The other gives bad values and
// expects status 2, a fitting message and no output. Each run goes through Render, which puts the
// same empty profile and the same film before the test's own options.
class RenderCorrection : public testing::Test {
protected:
    RenderCorrection() { WriteBytes(profile, ""); }
    ToolRun Render(std::vector<std::string> args) {
        args.insert(args.begin(), {"--profile", profile, SourcePath("examples/le-voyage.Film")});
        return RunTool(VELORINE_RENDER, args, dir.Path());
    }
    QImage Png(const std::vector<std::string>& options, const std::string& name) {
        std::vector<std::string> args = {"--dpi", "254", "-o", dir.File(name)};
        args.insert(args.end(), options.begin(), options.end());
        const ToolRun run = Render(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(QString::fromStdString(dir.File(name)));
    }

    ScratchDir dir;
    // Its initialiser calls dir.File, so it must stay declared after dir: members are built in the
    // order of their declaration.
    std::string profile = dir.File("empty.INI");
};

TEST_F(RenderCorrection, OffsetMovesThePageAndScaleScalesItAboutItsCentre) {
    const QImage plain = Png({}, "plain.png");
    ASSERT_FALSE(plain.isNull());
    // 254 dpi: 0.1 mm a pixel. 1.5 mm to the right, 2 mm down.
    const QImage moved = Png({"--offset", "1.5,-2"}, "moved.png");
    ASSERT_EQ(moved.size(), plain.size());
    // 1.5 mm is 15 pixels and 2 mm is 20, and a negative DY moves the page down. The part compared
    // is smaller than the page by just these amounts, since what the shift pushes past the right
    // and bottom edges has no counterpart in the moved image.
    const int w = plain.width() - 15, h = plain.height() - 20;
    EXPECT_EQ(moved.copy(15, 20, w, h), plain.copy(0, 0, w, h));
    EXPECT_EQ(Png({"--offset=1.5,-2"}, "joined.png"), moved);

    // The black cover, 260 mm wide about the page's centre: 2 % more puts its left edge 2.6 mm
    // further left, its right edge 2.6 mm further right.
    const QImage scaled = Png({"--scale", "102"}, "scaled.png");
    const int middle = plain.height() / 2, centre = plain.width() / 2;
    // Walks along the middle row from one side until the first pixel that is not pure white, so it
    // finds the cover's edge only if that row crosses the cover and the margin is blank.
    const auto edge = [&](const QImage& image, int from, int step) {
        int x = from;
        while (image.pixel(x, middle) == qRgb(255, 255, 255)) x += step;
        return x;
    };
    EXPECT_NEAR(edge(plain, 0, 1) - edge(scaled, 0, 1), 26, 1);
    EXPECT_NEAR(edge(scaled, plain.width() - 1, -1) - edge(plain, plain.width() - 1, -1), 26, 1);
    EXPECT_NEAR(edge(plain, 0, 1) + edge(plain, plain.width() - 1, -1), 2 * centre, 2);
}

TEST_F(RenderCorrection, ValuesOutOfRangeAndTracesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case's arguments come last on the command line, so the lone --offset really has nothing
    // after it, and the trace case gives a second -o after that of out.pdf.
    const Case cases[] = {
        {{"--offset", "25,0"},
         "--offset takes DX,DY in millimetres, each from -20 to 20, not '25,0'"},
        {{"--offset", "1.5"}, "--offset takes DX,DY"},
        {{"--scale", "110"}, "--scale takes a percentage from 95 to 105, not '110'"},
        {{"--scale", "abc"}, "--scale takes a percentage"},
        {{"--offset", "1,1", "-o", "x.trace"}, "a .trace lists the cover's own calls"},
        {{"--offset"}, "--offset needs DX,DY in millimetres"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-o", dir.File("out.pdf")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = Render(args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.pdf")));
}

}  // namespace
