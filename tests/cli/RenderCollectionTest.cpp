// velorine-render given collections as a user gives them: each entry drawn as the film that
// velorine-import writes of it, named as the collection names it, in its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "import/CollectionFixtures.h"
#include "support/Paths.h"
#include "support/PdfPages.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

namespace fs = std::filesystem;

ToolRun Render(const std::vector<std::string>& films, const std::string& out, int jobs,
               const ScratchDir& dir) {
    std::vector<std::string> args = {"--profile", SourcePath("examples/velorine.INI"),
                                     "--no-progress", "-j", std::to_string(jobs)};
    args.insert(args.end(), films.begin(), films.end());
    args.insert(args.end(), {"-o", out});
    return RunTool(VELORINE_RENDER, args, dir.Path());
}

// The films an import wrote, in the order it wrote them: its lines on standard output but the
// counts ("DIR/Titre.Film, poster DIR/Titre.jpg").
std::vector<std::string> FilmsWritten(const std::string& out) {
    std::vector<std::string> films;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = out.substr(at, end - at);
        if (const std::size_t film = line.find(".Film"); film != std::string::npos)
            films.push_back(line.substr(0, film + 5));
    }
    return films;
}

// The tool's own lines, without its name. (libpng prints its errors in a PNG that Qt's reader
// refuses as they happen, outside of the tool's order.)
std::vector<std::string> Said(const std::string& err) {
    const std::string name = "velorine-render: ";
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = err.find('\n', at)) != std::string::npos; at = end + 1)
        if (err.compare(at, name.size(), name) == 0)
            lines.push_back(err.substr(at + name.size(), end - at - name.size()));
    return lines;
}

// The round trip: importing the collections and rendering what was written gives the pages of
// rendering the collections themselves, pictures converted, scaled down, held in an archive or
// beside the file, on one worker and on several.
TEST(RenderCollection, EntriesAreDrawnAsTheFilmsTheirImportWrites) {
    if (!HasTool("pdftoppm", "/tmp")) GTEST_SKIP() << "needs pdftoppm";
    ScratchDir dir;
    WriteCollections(dir);
    const std::vector<std::string> collections = {dir.File("films.tc"), dir.File("films.gcs"),
                                                  dir.File("films.csv"), dir.File("tokyo.csv"),
                                                  SourcePath("examples/cassettes.csv")};
    std::vector<std::string> import = collections;
    import.insert(import.end(), {"--into", dir.File("out")});
    const ToolRun imported = RunTool(VELORINE_IMPORT, import, dir.Path());
    ASSERT_EQ(imported.status, 0) << imported.err;
    ASSERT_NE(imported.out.find("11 films, 7 posters, 3 skipped\n"), std::string::npos)
        << imported.out;
    const std::vector<std::string> films = FilmsWritten(imported.out);
    ASSERT_EQ(films.size(), 11u);

    std::vector<std::string> said;  // on one worker
    for (int jobs : {1, 4}) {
        const ToolRun direct = Render(collections, dir.File("c.trace"), jobs, dir);
        ASSERT_EQ(direct.status, 0) << direct.err;
        ASSERT_EQ(Render(films, dir.File("f.trace"), jobs, dir).status, 0);
        int posters = 0;
        for (std::size_t i = 1; i <= films.size(); ++i) {
            const std::string n = std::to_string(i);
            const std::string trace = ReadBytes(dir.File("c-" + n + ".trace"));
            EXPECT_TRUE(trace == ReadBytes(dir.File("f-" + n + ".trace")))
                << films[i - 1] << ", " << jobs << " jobs";
            posters += trace.find("StretchDIBits") != std::string::npos;
        }
        EXPECT_EQ(posters, 7) << jobs << " jobs";
        EXPECT_FALSE(fs::exists(dir.File("c-12.trace")));
        if (jobs == 1) said = Said(direct.err);
        EXPECT_EQ(Said(direct.err), said) << jobs << " jobs";

        ASSERT_EQ(Render(collections, dir.File("c.pdf"), jobs, dir).status, 0);
        ASSERT_EQ(Render(films, dir.File("f.pdf"), jobs, dir).status, 0);
        const std::vector<std::string> pages = PdfPages(dir.File("c.pdf"), dir.Path(), 40);
        EXPECT_EQ(pages.size(), films.size());
        EXPECT_TRUE(pages == PdfPages(dir.File("f.pdf"), dir.Path(), 40)) << jobs << " jobs";
    }
    // What the import says of the collections and their entries, the render says too, and
    // nothing is written beside them.
    for (const std::string& line :
         {dir.File("films.tc") + ": 1 entry without a title skipped",
          dir.File("films.tc") + ": entry 4 \xC2\xAB Le Long Dimanche \xC2\xBB: poster "
                                 "https://example.org/dimanche.jpg not shown: a URL, not fetched",
          dir.File("films.csv") + ": columns ignored: Note"})
        EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("out")), fs::directory_iterator()), 18);
}

// Each entry's lines on its own name in the batch's order, a collection's own at its first
// entry; a collection that cannot be read, and an entry that makes no film, fail as a film that
// cannot be read does, and take their number.
TEST(RenderCollection, WhatIsSaidNamesTheEntryInItsTurn) {
    ScratchDir dir;
    const std::string csv = dir.File("films.csv"), cut = dir.File("cut.csv"),
                      empty = dir.File("empty.csv"), missing = dir.File("missing.tc"),
                      film = SourcePath("examples/le-voyage.Film");
    fs::copy_file(TestDataPath("collection/films.csv"), csv);
    WriteBytes(empty, "titre;pays\r\n");
    const std::string jpeg = ReadBytes(SourcePath("examples/le-voyage.jpg"));
    WriteBytes(dir.File("coupe.jpg"), jpeg.substr(0, jpeg.size() / 2));
    WriteBytes(cut, "titre;affiche;r\xC3\xA9sum\xC3\xA9\nCoup\xC3\xA9;coupe.jpg;\n\xC3\x89norme;;" +
                        std::string(std::size_t(1) << 20, 'x') + "\n");
    const std::string entry = ": line ", open = " \xC2\xAB ", close = " \xC2\xBB: ";
    const std::vector<std::string> want = {
        missing + ": No such file or directory",
        csv + ": columns ignored: Note",
        csv + ": 1 entry without a title skipped",
        csv + entry + "2" + open + "Le Voyage" + close + "poster " +
            dir.File("affiches/voyage.jpg") + " not shown: No such file or directory",
        csv + entry + "6" + open + "Cent ans plus tard" + close +
            "poster https://example.org/cent.jpg not shown: a URL, not fetched",
        empty + ": no film in this collection",
        cut + entry + "2" + open + "Coup\xC3\xA9" + close + "poster " + dir.File("coupe.jpg") +
            " shown incomplete: libjpeg: Premature end of JPEG file",
        cut + entry + "3" + open + "\xC3\x89norme" + close +
            "the summary would make the film 22 bytes larger than the 1 MiB a film may hold",
    };
    for (int jobs : {1, 4}) {
        const ToolRun run =
            Render({film, missing, csv, empty, cut, film}, dir.File("c.trace"), jobs, dir);
        EXPECT_EQ(run.status, 1) << jobs << " jobs";
        EXPECT_EQ(Said(run.err), want) << jobs << " jobs";
        for (int i = 1; i <= 8; ++i) {
            const std::string out = dir.File("c-" + std::to_string(i) + ".trace");
            EXPECT_EQ(fs::exists(out), i != 2 && i != 5 && i != 7) << i << ", " << jobs << " jobs";
            fs::remove(out);
        }
    }
    // One entry is one film: its output is not numbered.
    WriteBytes(csv, "title\nSeul\n");
    const ToolRun one = Render({csv}, dir.File("seul.png"), 4, dir);
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(fs::exists(dir.File("seul.png")));
}

}  // namespace
}  // namespace velorine
