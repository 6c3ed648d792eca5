// The batch renderer on any number of workers gives what one worker gives: the same pages in
// the order of the films, the same files, the same lines in the same order, the same outcome
// when films or the output fail.
#include <gtest/gtest.h>

#define POINTERHOLDER_TRANSITION 4

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <random>

#include "image/ImageObject.h"
#include "render/BatchRenderer.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"
#include "support/Paths.h"
#include "support/PdfPages.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace fs = std::filesystem;

namespace {

struct Batch {
    int status = -1;
    std::vector<std::string> lines;  // reports and notices, as they came
};

class BatchRendererTest : public testing::Test {
protected:
    void SetUp() override {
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
        UseProfile(SourcePath("examples/velorine.INI"));  // the default look
    }

    // The look of a profile, as velorine-render takes it.
    void UseProfile(const std::string& profile) {
        ASSERT_FALSE(LoadCoverStyle(profile)) << profile;
        job.style = CoverStyle;
        job.background = &BackgroundImage;
    }

    Batch Render(OutputKind kind, const std::vector<std::string>& batch, const std::string& out,
                 int jobs) {
        Batch result;
        std::mutex mutex;
        const BatchEvents events{[&](const std::string& path, const std::string& reason) {
                                     const std::lock_guard lock(mutex);
                                     result.lines.push_back(path + ": " + reason);
                                 },
                                 {},
                                 [&](const std::string& text) {
                                     const std::lock_guard lock(mutex);
                                     result.lines.push_back(text);
                                 }};
        result.status = RenderBatch(kind, FilmFiles(batch), out, job, jobs, events);
        return result;
    }

    ScratchDir dir;
    std::vector<std::string> films;
    CoverJob job;
};

TEST_F(BatchRendererTest, PdfPagesAreTheOneWorkerPagesInOrder) {
    if (!HasTool("pdftoppm", dir.Path()) || !HasTool("qpdf", dir.Path()))
        GTEST_SKIP() << "needs pdftoppm and qpdf";
    // The tiled background has a transparent colour: each worker draws its own copy.
    for (const std::string look : {"examples/velorine.INI", "examples/mosaique.INI"}) {
        UseProfile(SourcePath(look));
        const std::string one = dir.File("one.pdf");
        ASSERT_EQ(Render(OutputKind::Pdf, films, one, 1).status, 0);
        EXPECT_EQ(QpdfProblems(one, dir.Path()), "");
        const std::vector<std::string> want = PdfPages(one, dir.Path());
        ASSERT_EQ(want.size(), films.size());
        EXPECT_NE(want[0], want[1]);
        for (int jobs : {2, 3, 16}) {
            const std::string many = dir.File("many.pdf");
            const Batch run = Render(OutputKind::Pdf, films, many, jobs);
            ASSERT_EQ(run.status, 0) << look << ", " << jobs << " jobs";
            EXPECT_EQ(QpdfProblems(many, dir.Path()), "") << look << ", " << jobs << " jobs";
            const std::vector<std::string> got = PdfPages(many, dir.Path());
            ASSERT_EQ(got.size(), want.size()) << jobs << " jobs";
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_TRUE(got[i] == want[i]) << look << ", " << jobs << " jobs: page " << i + 1;
        }
    }
}

// What is said about the films comes on each film's line in the films' order, whichever worker
// drew them and whatever the output: warnings about films drawn all the same, then the films
// that cannot be read; a missing film's number is skipped.
TEST_F(BatchRendererTest, ReportsComeInTheFilmsOrderOnEveryRoad) {
    const std::string tokyo = dir.File("tokyo.Film");
    WriteBytes(tokyo, "\xE6\x97\xA5\xE6\x9C\xAC\nR\n");  // two characters Windows-1252 lacks
    const std::string broken = dir.File("broken.Film");
    WriteBytes(broken, ReadBytes(SourcePath("examples/le-voyage.Film")));
    WriteBytes(dir.File("broken.jpg"), "not a JPEG");  // a poster that is there but unreadable
    const std::string missing1 = dir.File("absent-1.Film"), missing2 = dir.File("absent-2.Film");
    std::vector<std::string> batch = {tokyo, missing1, films[0], broken};
    batch.insert(batch.end(), films.begin(), films.begin() + 5);
    batch.insert(batch.end(), {missing2, tokyo, films[1]});

    const std::string replaced = tokyo + ": 2 characters not in Windows-1252 replaced by ?";
    const std::string absent = ": " + std::string(std::strerror(ENOENT));
    for (const OutputKind kind : {OutputKind::Pdf, OutputKind::Trace, OutputKind::Png}) {
        const std::string out = dir.File(kind == OutputKind::Pdf     ? "c.pdf"
                                         : kind == OutputKind::Trace ? "c.trace"
                                                                     : "c.png");
        if (kind == OutputKind::Png) job.dpi = 30;
        for (int jobs : {1, 4}) {
            Batch run = Render(kind, batch, out, jobs);
            EXPECT_EQ(run.status, 1) << out << ", " << jobs << " jobs";
            // The notes of two examples' texts have a test of their own.
            std::erase_if(run.lines, [&](const std::string& line) {
                return line.rfind(films[1] + ": ", 0) == 0 || line.rfind(films[3] + ": ", 0) == 0;
            });
            ASSERT_EQ(run.lines.size(), 5u) << out << ", " << jobs << " jobs";
            EXPECT_EQ(run.lines[0], replaced);
            EXPECT_EQ(run.lines[1], missing1 + absent);
            EXPECT_EQ(
                run.lines[2].rfind(
                    broken + ": poster " + dir.File("broken.jpg") + " not shown: libjpeg: ", 0),
                0u)
                << run.lines[2];
            EXPECT_EQ(run.lines[3], missing2 + absent);
            EXPECT_EQ(run.lines[4], replaced);
        }
        if (kind == OutputKind::Pdf) continue;
        for (std::size_t i = 0; i < batch.size(); ++i)
            EXPECT_EQ(fs::exists(NumberedPath(out, int(i + 1))),
                      batch[i] != missing1 && batch[i] != missing2)
                << out << " " << i + 1;
    }
}

// Texts a cover does not show whole are named on their film's line, after what reading it
// found, on every road: the page's own drawing tells them, and a trace's are laid out apart.
TEST_F(BatchRendererTest, TextsTheCoverCutAreNamedOnTheirFilmsLine) {
    const std::string dimanche = films[1], cent = films[3];
    const std::vector<std::string> want = {
        dimanche + ": title too long for the spine: not drawn",
        dimanche + ": title clipped after 3 lines",
        dimanche + ": cast clipped after 6 lines",
        dimanche + ": summary clipped after 14 lines",
        cent + ": genre clipped at the sides: a word wider than its box",
    };
    const std::vector<std::string> batch = {films[0], dimanche, films[2], cent};
    for (const std::string ext : {"pdf", "png", "svg", "trace"})
        for (int jobs : {1, 4}) {
            const Batch run = Render(*OutputKindOf("x." + ext), batch, dir.File("t." + ext), jobs);
            EXPECT_EQ(run.status, 0) << ext << ", " << jobs << " jobs";
            EXPECT_EQ(run.lines, want) << ext << ", " << jobs << " jobs";
        }
}

TEST_F(BatchRendererTest, FilesPerFilmAreTheOneWorkerFiles) {
    job.dpi = 40;
    for (const std::string ext : {"png", "svg", "trace"}) {
        const OutputKind kind = *OutputKindOf("x." + ext);
        ASSERT_EQ(Render(kind, films, dir.File("one." + ext), 1).status, 0);
        ASSERT_EQ(Render(kind, films, dir.File("many." + ext), 4).status, 0);
        for (std::size_t i = 1; i <= films.size(); ++i) {
            const std::string n = std::to_string(i);
            EXPECT_TRUE(ReadBytes(dir.File("one-" + n + "." + ext)) ==
                        ReadBytes(dir.File("many-" + n + "." + ext)))
                << ext << " " << n;
        }
    }
}

TEST_F(BatchRendererTest, AnOutputThatCannotBeMadeIsToldAloneAndKeepsTheOldFile) {
    // A folder that does not exist: nothing can be written, the films are not the cause.
    const std::string nowhere = dir.File("no-such-folder/covers.pdf");
    for (int jobs : {1, 3}) {
        const Batch run = Render(OutputKind::Pdf, films, nowhere, jobs);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.lines, std::vector<std::string>{nowhere + ": " + std::strerror(ENOENT)});
    }
    // Every film failing leaves an earlier document as it was, and nothing beside it.
    const std::string out = dir.File("covers.pdf");
    WriteBytes(out, "earlier");
    const std::vector<std::string> none = {dir.File("a.Film"), dir.File("b.Film")};
    for (int jobs : {1, 3}) {
        const Batch run = Render(OutputKind::Pdf, none, out, jobs);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.lines.size(), 2u) << "only the films are told";
        EXPECT_EQ(ReadBytes(out), "earlier");
    }
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "covers.pdf" || name == "sans-affiche.Film") << "left: " << name;
    }
}

// A 24-bit BMP of noise, small enough to be stored losslessly: the PDF writer's compressor
// keeps noise as it is, so the picture's pixels are in the file as they are, here spelling
// page boxes. Pixel colours are red, green, blue in the PDF; blue, green, red in the BMP.
std::string PictureSpelling(const std::vector<std::pair<int, std::string>>& rowsAndTexts) {
    const int side = 128;
    std::mt19937 random(5);
    std::vector<std::string> rows(side);
    for (std::string& row : rows)
        for (int i = 0; i < side * 3; ++i) row += char(random() & 255);
    for (auto [y, text] : rowsAndTexts) {
        while (text.size() % 3) text += ' ';
        for (std::size_t i = 0; i < text.size(); i += 3)
            for (int c = 0; c < 3; ++c)
                rows[std::size_t(y)][i + 2 - std::size_t(c)] = text[i + std::size_t(c)];
    }
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 255);
        return s;
    };
    const std::uint32_t pixels = side * side * 3;  // rows of 384 bytes need no padding
    std::string bmp = "BM" + le(54 + pixels, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(side, 4) +
                      le(side, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(pixels, 4) + le(2835, 4) +
                      le(2835, 4) + le(0, 4) + le(0, 4);
    for (int y = side - 1; y >= 0; --y) bmp += rows[std::size_t(y)];  // bottom row first
    return bmp;
}

TEST_F(BatchRendererTest, APictureThatSpellsPageBoxesLeavesEveryPdfSound) {
    if (!HasTool("qpdf", dir.Path())) GTEST_SKIP() << "needs qpdf";
    const std::string picture = dir.File("fond.bmp");
    WriteBytes(picture,
               PictureSpelling({{10, "/MediaBox [hello]"}, {60, "/MediaBox [0 0 842 595]"}}));
    const std::string profile = dir.File("fond.INI");
    WriteBytes(profile, "[Settings]\nIsFondImage=1\nNbXMosaique=2\nNbYMosaique=2\nImageFondPath=" +
                            picture + "\n");
    UseProfile(profile);
    const std::vector<std::string> two = {films[0], films[2]};
    for (int jobs : {1, 2}) {
        const std::string out = dir.File("c.pdf");
        const Batch run = Render(OutputKind::Pdf, two, out, jobs);
        ASSERT_EQ(run.status, 0) << jobs << " jobs: " << testing::PrintToString(run.lines);
        EXPECT_NE(ReadBytes(out).find("/MediaBox [hello]"), std::string::npos)
            << "the picture's bytes are in the file as they are";
        EXPECT_EQ(QpdfProblems(out, dir.Path()), "") << jobs << " jobs";
        QPDF pdf;
        pdf.processFile(out.c_str());
        const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
        ASSERT_EQ(pages.size(), 2u);
        for (QPDFObjectHandle page : pages) {
            std::vector<double> box;
            for (QPDFObjectHandle n : page.getKey("/MediaBox").aitems())
                box.push_back(n.getNumericValue());
            ASSERT_EQ(box.size(), 4u);
            // A4 landscape to the micrometre, laid out from Qt's top-left corner at 595 points.
            EXPECT_NEAR(box[0], 0, 1e-6);
            EXPECT_NEAR(box[1], 595 - 210 * 72 / 25.4, 1e-5);
            EXPECT_NEAR(box[2], 297 * 72 / 25.4, 1e-5);
            EXPECT_NEAR(box[3], 595, 1e-6);
        }
    }
}

// The poster is in the PDF with every pixel of the picture drawn: its colour table and
// indices, not a JPEG approximation of them.
TEST_F(BatchRendererTest, PostersAreStoredWithEveryPixel) {
    const std::string out = dir.File("voyage.pdf");
    ASSERT_EQ(Render(OutputKind::Pdf, {films[0]}, out, 1).status, 0);
    CImageObject poster(SourcePath("examples/le-voyage.jpg"), IMAGE_JPEG);
    ASSERT_EQ(poster.GetWidth(), 600);
    QPDF pdf;
    pdf.processFile(out.c_str());
    int found = 0;
    QPDFObjectHandle page = pdf.getAllPages().at(0);
    for (auto& [name, image] : page.getKey("/Resources").getKey("/XObject").ditems()) {
        QPDFObjectHandle dict = image.getDict();
        if (dict.getKey("/Width").getIntValue() != 600) continue;
        ++found;
        ASSERT_EQ(dict.getKey("/Height").getIntValue(), 900) << name;
        QPDFObjectHandle space = dict.getKey("/ColorSpace");
        ASSERT_TRUE(space.isArray() && space.getArrayItem(0).isNameAndEquals("/Indexed")) << name;
        const std::string table = space.getArrayItem(3).getStringValue();
        const auto data = image.getStreamData(qpdf_dl_generalized);
        ASSERT_EQ(data->getSize(), 600u * 900u);
        int wrong = 0;
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 600; ++x) {
                const std::size_t i = data->getBuffer()[std::size_t(y) * 600 + std::size_t(x)];
                std::uint8_t r = 0, g = 0, b = 0;
                poster.GetPixelRGB(x, 899 - y, r, g, b);  // the image's rows go bottom up
                wrong += std::uint8_t(table[3 * i]) != r || std::uint8_t(table[3 * i + 1]) != g ||
                         std::uint8_t(table[3 * i + 2]) != b;
            }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(found, 1) << "one picture for the poster's two places";
}

}  // namespace
