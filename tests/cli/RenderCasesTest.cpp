// velorine-render's cases from the outside: each cover at its size on paper, its folds, the CD's
// two pieces, the spine title on a narrow spine, texts made to fit, and a print shop's page.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

struct Case {
    const char* name;
    double widthMm, heightMm, spineMm;
};
const Case kCases[] = {{"vhs", 260, 197, 32},
                       {"dvd", 273, 184, 14},
                       {"dvd-slim", 265, 184, 7},
                       {"bluray", 270, 149, 14}};

std::string CastOf(int names) {
    std::string cast;
    for (int i = 1; i <= names; ++i) cast += (i > 1 ? ";Acteur " : "Acteur ") + std::to_string(i);
    return cast;
}

class RenderCases : public testing::Test {
protected:
    RenderCases() {
        WriteBytes(profile, "");
        // No poster: the front shows the black cover too.
        WriteBytes(film,
                   "Le Voyage\r\nFilm de H\xE9l\xE8ne Marchand\r\n1979\r\nFrance\r\nCom\xE9"
                   "die\r\n95 mn\r\nL\xE9"
                   "a Dufresne;\xC9tienne Roux\r\nDeux cousins.\r\n");
    }
    ToolRun Render(std::vector<std::string> args, const std::string& profileFile = {}) {
        args.insert(args.begin(),
                    {"--no-progress", "--profile", profileFile.empty() ? profile : profileFile});
        return RunTool(VELORINE_RENDER, args, dir.Path());
    }
    QImage Png(std::vector<std::string> args, const std::string& filmPath = {}) {
        const std::string out = dir.File("page.png");
        args.insert(args.end(), {"--dpi", "254", filmPath.empty() ? film : filmPath, "-o", out});
        const ToolRun run = Render(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return QImage(QString::fromStdString(out));
    }
    std::vector<std::string> Trace(std::vector<std::string> args, std::string* err = nullptr) {
        const std::string out = dir.File("page.trace");
        args.insert(args.end(), {"-o", out});
        const ToolRun run = Render(args);
        EXPECT_EQ(run.status, 0) << run.err;
        if (err) *err = run.err;
        std::vector<std::string> lines;
        std::istringstream in(ReadBytes(out));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    ScratchDir dir;
    std::string profile = dir.File("empty.INI");
    std::string film = dir.File("Voyage.Film");
};

bool Dark(QRgb p) { return qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64; }

// The dark runs along a row or a column of the page, as [first, last] pixel pairs.
std::vector<std::pair<int, int>> DarkRuns(const QImage& page, int at, bool row) {
    std::vector<std::pair<int, int>> runs;
    const int n = row ? page.width() : page.height();
    for (int i = 0; i < n; ++i) {
        const bool dark = Dark(row ? page.pixel(i, at) : page.pixel(at, i));
        if (dark && (runs.empty() || runs.back().second != i - 1))
            runs.push_back({i, i});
        else if (dark)
            runs.back().second = i;
    }
    return runs;
}

// At 254 dpi a pixel is 0.1 mm.
double Millimetres(const std::pair<int, int>& run) { return (run.second - run.first + 1) / 10.0; }

// The leftmost dark pixel: the cover's left edge (the fold marks lie within the cover's width).
int LeftEdge(const QImage& page) {
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0; y < page.height(); ++y)
            if (Dark(page.pixel(x, y))) return x;
    return -1;
}

TEST_F(RenderCases, EachCaseIsItsSizeOnPaperWithItsFoldsOneSpineApart) {
    for (const Case& c : kCases) {
        const QImage page = Png({"--case", c.name});
        ASSERT_FALSE(page.isNull()) << c.name;
        // Down a column 1 mm inside the back panel's left edge, and across a row 1 mm above the
        // cover's bottom edge: the margins where no text goes.
        const auto down = DarkRuns(page, LeftEdge(page) + 10, false);
        ASSERT_EQ(down.size(), 1u) << c.name;
        EXPECT_NEAR(Millimetres(down.front()), c.heightMm, 0.2) << c.name;
        const auto across = DarkRuns(page, down.front().second - 10, true);
        ASSERT_EQ(across.size(), 1u) << c.name;
        EXPECT_NEAR(Millimetres(across.front()), c.widthMm, 0.2) << c.name;

        const std::vector<std::string> trace = Trace({"--case", c.name, film});
        int x[2];
        ASSERT_EQ(std::sscanf(trace.at(4).c_str(), "MoveTo %d", &x[0]), 1) << trace.at(4);
        ASSERT_EQ(std::sscanf(trace.at(6).c_str(), "MoveTo %d", &x[1]), 1) << trace.at(6);
        EXPECT_EQ(x[1] - x[0], int(c.spineMm * 100)) << c.name;
    }
}

TEST_F(RenderCases, TheVideoCassetteIsTheDefault) {
    for (const char* kind : {"trace", "png", "svg"}) {
        const std::string a = dir.File(std::string("a.") + kind),
                          b = dir.File(std::string("b.") + kind);
        ASSERT_EQ(Render({film, "-o", a}).status, 0);
        ASSERT_EQ(Render({"--case", "vhs", film, "-o", b}).status, 0);
        EXPECT_EQ(ReadBytes(a), ReadBytes(b)) << kind;
    }
}

TEST_F(RenderCases, TheCdsTrayCardAndFrontInsertLieApartOnOnePage) {
    const QImage page = Png({"--case", "cd"});
    // Half a millimetre inside its strip, clear of the title along it.
    const auto tray = DarkRuns(page, LeftEdge(page) + 5, false);
    ASSERT_EQ(tray.size(), 1u);
    EXPECT_NEAR(Millimetres(tray.front()), 118, 0.2);
    // 1 mm above the tray card's bottom edge, in its margin and across the front insert.
    const auto across = DarkRuns(page, tray.front().second - 10, true);
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR(Millimetres(across[0]), 151, 0.2);
    EXPECT_NEAR(Millimetres(across[1]), 120, 0.2);
    EXPECT_GE(across[1].first - across[0].second, 100);  // 10 mm and more between the cuts
    const auto front = DarkRuns(page, across[1].first + 10, false);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_NEAR(Millimetres(front.front()), 120, 0.2);
}

// On the slim case's 7 mm spine the title is one line across the spine, never over its folds.
TEST_F(RenderCases, ANarrowSpinesTitleStaysInsideTheSpine) {
    const std::string red = dir.File("red.INI");
    WriteBytes(red, "[Settings]\nCouleurTitreTranche=255\n");
    const std::string out = dir.File("slim.png");
    ASSERT_EQ(Render({"--case", "dvd-slim", "--dpi", "254", film, "-o", out}, red).status, 0);
    const QImage page(QString::fromStdString(out));
    const int left = (page.width() - 70) / 2, right = (page.width() + 70) / 2;
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) < 160 || qGreen(p) > 80 || qBlue(p) > 80) continue;
            (x > left && x < right ? inside : outside)++;
        }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderCases, FittedTextsAreSmallerAndWholeOrSaidToBeLeftOut) {
    std::string text = ReadBytes(film);
    text.replace(text.find("L\xE9"
                           "a"),
                 text.find("\r\nDeux") - text.find("L\xE9"
                                                   "a"),
                 CastOf(12));
    WriteBytes(film, text);
    std::string err;
    const std::vector<std::string> dvd = Trace({"--fit-texts", "--case", "dvd", film}, &err);
    EXPECT_EQ(err, "");
    // The cast's font is the one selected before its text, smaller than the layout's 14 pt.
    const auto cast = std::find_if(dvd.begin(), dvd.end(), [](const std::string& line) {
        return line.rfind("DrawText \"Avec...", 0) == 0;
    });
    ASSERT_NE(cast, dvd.end());
    EXPECT_NE(cast->find("\\nActeur 12\""), std::string::npos) << *cast;
    int height = 0;
    ASSERT_EQ(std::sscanf((cast - 1)->c_str(), "SelectObject font %d", &height), 1);
    EXPECT_GT(height, -491);  // 14 pt at 300 dpi
    Trace({"--fit-texts", film}, &err);
    EXPECT_NE(err.find("cast too long even at 70 %: 4 names left out"), std::string::npos) << err;
}

TEST_F(RenderCases, APrintShopsPdfHasTheCoverAsTrimBoxAndItsBleedAround) {
    const std::string pdf = dir.File("shop.pdf");
    ASSERT_EQ(Render({"--case", "dvd", "--bleed", "3", "--crop-marks", film, "-o", pdf}).status, 0);
    const ToolRun info = RunTool("pdfinfo", {"-box", pdf}, dir.Path());
    ASSERT_EQ(info.status, 0) << info.err;
    auto box = [&](const std::string& name) {
        const std::string out = RunTool("pdfinfo", {"-box", pdf}, dir.Path()).out;
        const std::size_t at = out.find(name + ":");
        double b[4] = {};
        if (at != std::string::npos)
            std::sscanf(out.c_str() + at + name.size() + 1, "%lf %lf %lf %lf", &b[0], &b[1], &b[2],
                        &b[3]);
        return std::pair<double, double>((b[2] - b[0]) * 25.4 / 72, (b[3] - b[1]) * 25.4 / 72);
    };
    const auto trim = box("TrimBox"), bleed = box("BleedBox"), media = box("MediaBox");
    EXPECT_NEAR(trim.first, 273, 0.01);
    EXPECT_NEAR(trim.second, 184, 0.01);
    EXPECT_NEAR(bleed.first, 279, 0.01);
    EXPECT_NEAR(bleed.second, 190, 0.01);
    // Room for the marks around the bleed: the page is the cover's, not the paper.
    EXPECT_NEAR(media.first, 293, 0.01);
    EXPECT_NEAR(media.second, 204, 0.01);
    EXPECT_NE(ReadBytes(pdf).find("/TrimBox"), std::string::npos);
    // Without them, the paper as before, and no boxes but the page's.
    ASSERT_EQ(Render({"--case", "dvd", film, "-o", pdf}).status, 0);
    EXPECT_EQ(ReadBytes(pdf).find("/TrimBox"), std::string::npos);
    EXPECT_NEAR(box("MediaBox").first, 297, 0.01);
}

TEST_F(RenderCases, CommandLine) {
    const ToolRun list = Render({"--list-cases"});
    EXPECT_EQ(list.status, 0);
    for (const char* line : {"vhs       260x197 mm", "dvd       273x184 mm", "dvd-slim  265x184 mm",
                             "bluray    270x149 mm", "cd        283x120 mm", "custom "})
        EXPECT_NE(list.out.find(line), std::string::npos) << line;
    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"--case", "vhs2"}, "unknown case 'vhs2'"},
        {{"--case", "custom"}, "--case custom needs --case-size"},
        {{"--case", "dvd", "--case-size", "190,135,14"}, "does not go with --case dvd"},
        {{"--case-size", "190,135"}, "--case-size takes W,H,SPINE"},
        {{"--case-size", "30,135,14"}, "--case-size takes W,H,SPINE"},
        {{"--case-size", "100,135,70"}, "--case-size takes W,H,SPINE"},
        {{"--bleed", "6"}, "--bleed takes millimetres from 0 to 5"},
        {{"--bleed", "3", "--page", "A4"}, "they do not go with --page"},
    };
    for (const auto& [args, message] : wrong) {
        std::vector<std::string> line = args;
        line.insert(line.end(), {film, "-o", dir.File("x.pdf")});
        const ToolRun run = Render(line);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // A custom case takes its size, to the millimetre; the trace's folds stand one spine apart.
    const std::vector<std::string> trace = Trace({"--case-size", "190.4,135,25", film});
    EXPECT_EQ(trace.at(4), "MoveTo 13600 -3600");
    EXPECT_EQ(trace.at(6), "MoveTo 16100 -3600");
}

}  // namespace
