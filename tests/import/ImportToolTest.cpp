// velorine-import run as a user runs it: collections in, films and posters out, and the covers
// the same as those of films typed by hand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "CollectionFixtures.h"
#include "ImportFixture.h"
#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

extern char** environ;

namespace velorine {
namespace {

namespace fs = std::filesystem;

ToolRun Import(const std::vector<std::string>& args, const ScratchDir& dir) {
    return RunTool(VELORINE_IMPORT, args, dir.Path());
}

std::string Trace(const std::string& film) {
    ScratchDir out;
    const std::string trace = out.File("cover.trace");
    const ToolRun run =
        RunTool(VELORINE_RENDER,
                {"--profile", SourcePath("examples/velorine.INI"), film, "-o", trace}, out.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadBytes(trace);
}

bool Says(const ToolRun& run, const std::string& line) {
    return run.err.find("velorine-import: " + line + "\n") != std::string::npos;
}

TEST(ImportTool, CollectionsBecomeTheFilmsAPersonWouldType) {
    ScratchDir dir, hand;
    WriteCollections(dir);
    const std::string out = dir.File("cassettes");
    const ToolRun run = Import({dir.File("films.tc"), dir.File("films.gcs"), dir.File("films.csv"),
                                dir.File("tokyo.csv"), "--into", out},
                               dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto film = [&](const std::string& name, bool poster = false, bool scaled = false) {
        const std::string base = out + "/" + name;
        return base + ".Film" + (poster ? ", poster " + base + ".jpg" : "") +
               (scaled ? " (scaled down)" : "") + "\n";
    };
    const std::string tokyo = "Tokyo & \xE6\x9D\xB1\xE4\xBA\xAC";
    EXPECT_EQ(run.out, film("Le Voyage", true) + film("Cent ans plus tard") +
                           film("Le Long Dimanche") + film("Le Voyage-2", true) +
                           film("Cent ans plus tard-2") + film("Le Voyage-3", true) +
                           film("Cent ans plus tard-3") + film(tokyo, true, true) +
                           "8 films, 4 posters, 3 skipped\n");
    for (const std::string& line : {
             dir.File("films.tc") + ": 1 entry without a title skipped",
             dir.File("films.tc") +
                 ": entry 4 \xC2\xAB Le Long Dimanche \xC2\xBB: poster "
                 "https://example.org/dimanche.jpg not shown: a URL, not fetched",
             dir.File("films.gcs") +
                 ": entry 3 \xC2\xAB Cent ans plus tard \xC2\xBB: poster /nowhere/cent.jpg not "
                 "shown: No such file or directory",
             dir.File("films.csv") + ": columns ignored: Note",
         })
        EXPECT_TRUE(Says(run, line)) << line << "\n" << run.err;

    // The same films typed in an editor, in either encoding, with the posters beside them.
    const struct {
        std::string name, typed;
        std::string poster;  // the picture the person put beside it; empty for none
    } films[] = {
        {"Le Voyage",
         "Le Voyage\nAnne Martin, Jean Roux\n1979\nFrance\nCom\xC3\xA9"
         "die\n95 mn\n"
         "Paul Durand;Marie Leroy\nUn voyage inattendu && dr\xC3\xB4le. Deuxi\xC3\xA8me "
         "paragraphe \xE2\x80\xA6\n",
         SourcePath("examples/le-voyage.jpg")},
        {"Cent ans plus tard", "Cent ans plus tard\n\n\n\n\n102 mn\n", ""},
        {"Le Long Dimanche", "Le Long Dimanche\n", ""},
        {"Le Voyage-2",
         "Le Voyage\r\nAnne Martin\r\n1979\r\nFrance\r\nCom\xE9"
         "die\r\n95 mn\r\nPaul Durand;Marie Leroy\r\nUn voyage inattendu && dr\xF4le. Deuxi\xE8me "
         "ligne.\r\n",
         dir.File("films_pictures/voyage.jpg")},
        {"Cent ans plus tard-2",
         "Cent ans plus tard\r\nJean Roux\r\n1981\r\nItalie\r\n\r\n1 h 42\r\n", ""},
        {"Le Voyage-3",
         "Le Voyage\r\nAnne Martin\r\n1979\r\nFrance\r\nCom\xE9"
         "die\r\n95 mn\r\nPaul Durand;Marie Leroy\r\nUn voyage \"inattendu\". Deuxi\xE8me "
         "paragraphe.\r\n",
         out + "/Le Voyage-3.jpg"},  // a PNG converted: the importer's own JPEG
        {"Cent ans plus tard-3",
         "Cent ans plus tard\r\nJean Roux, Luc Petit\r\n1981\r\nItalie\r\nDrame\r\n102 mn\r\n"
         "Zo\xE9 Blanc;L\xE9o Noir\r\n",
         ""},
        {tokyo, "Tokyo && \xE6\x9D\xB1\xE4\xBA\xAC\n\n\n\n\n\nA;B\nUn r\xC3\xA9sum\xC3\xA9\n",
         out + "/" + tokyo + ".jpg"},
    };
    for (const auto& f : films) {
        const std::string typed = hand.File(f.name + ".Film");
        WriteBytes(typed, f.typed);
        if (!f.poster.empty()) {
            fs::copy_file(f.poster, hand.File(f.name + ".jpg"));
            // A JPEG is copied as it is.
            EXPECT_EQ(ReadBytes(out + "/" + f.name + ".jpg"), ReadBytes(f.poster)) << f.name;
        }
        const std::string made = Trace(out + "/" + f.name + ".Film");
        EXPECT_EQ(made, Trace(typed)) << f.name;
        EXPECT_EQ(made.find("StretchDIBits") != std::string::npos, !f.poster.empty()) << f.name;
    }
    EXPECT_NE(Trace(out + "/" + tokyo + ".Film").find("dib(4000x20x8)"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 12);
}

TEST(ImportTool, TheExampleCollectionGivesTheExampleFilms) {
    ScratchDir dir;
    const ToolRun run =
        Import({SourcePath("examples/cassettes.csv"), "--into", dir.File("out")}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::pair<const char*, const char*> films[] = {
        {"le-voyage", "Le Voyage"},
        {"cent-ans-plus-tard", "Cent ans plus tard"},
        {"le-chat-et-la-souris", "Le Chat & la Souris"},
    };
    for (const auto& [example, title] : films) {
        std::string typed = ReadBytes(SourcePath("examples/") + example + ".Film");
        // The example underlines by hand; an imported '&' is an ampersand.
        if (typed.rfind("Le Chat & ", 0) == 0) typed.replace(8, 1, "&&");
        const std::string made = dir.File("out/") + title;
        EXPECT_EQ(ReadBytes(made + ".Film"), typed) << title;
        EXPECT_TRUE(ReadBytes(made + ".jpg") ==
                    ReadBytes(SourcePath("examples/") + example + ".jpg"))
            << title;
    }
}

TEST(ImportTool, ImportingAgainWritesOnlyWhatIsNewAndForceReplaces) {
    ScratchDir dir;
    fs::copy_file(TestDataPath("collection/films.csv"), dir.File("films.csv"));
    const std::string out = dir.File("out"), voyage = out + "/Le Voyage.Film";
    const std::vector<std::string> args = {dir.File("films.csv"), "--into", out};
    ASSERT_EQ(Import(args, dir).out, voyage + "\n" + out + "/Cent ans plus tard.Film\n" +
                                         "2 films, 0 posters, 1 skipped\n");

    const ToolRun again = Import(args, dir);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "0 films, 0 posters, 3 skipped\n");
    EXPECT_TRUE(Says(again, dir.File("films.csv") +
                                ": line 2 \xC2\xAB Le Voyage \xC2\xBB: "
                                "skipped: " +
                                voyage + " already holds this film"))
        << again.err;

    // Edited by hand since: that film stays, the collection's goes beside it.
    const std::string edited = "Le Voyage\r\nAnne Martin\r\n1980\r\n";
    WriteBytes(voyage, edited);
    const ToolRun beside = Import(args, dir);
    EXPECT_EQ(beside.out, out + "/Le Voyage-2.Film\n1 films, 0 posters, 2 skipped\n");
    EXPECT_TRUE(Says(beside, dir.File("films.csv") + ": line 2 \xC2\xAB Le Voyage \xC2\xBB: " +
                                 voyage + " is taken: written as " + out + "/Le Voyage-2.Film"))
        << beside.err;
    EXPECT_EQ(ReadBytes(voyage), edited);

    std::vector<std::string> force = args;
    force.push_back("--force");
    const ToolRun forced = Import(force, dir);
    EXPECT_EQ(forced.out, voyage + "\n1 films, 0 posters, 2 skipped\n");
    EXPECT_EQ(ReadBytes(voyage), ReadBytes(out + "/Le Voyage-2.Film"));
}

TEST(ImportTool, ExitStatusSaysWhetherEverythingWasRead) {
    ScratchDir dir;
    fs::copy_file(TestDataPath("collection/films.csv"), dir.File("films.csv"));
    WriteBytes(dir.File("empty.csv"), "titre;acteurs\r\n");
    WriteBytes(dir.File("untitled.csv"), "titre;pays\n;France\n;Italie\n");
    WriteBytes(dir.File("notes.txt"), "Le Voyage\n");
    WriteBytes(dir.File("file"), "x");
    fs::create_symlink(dir.File("gone"), dir.File("nowhere"));
    const std::string films = dir.File("films.csv"), out = dir.File("a/b/out");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string counts;  // the last line of standard output
        std::string said;    // a line of standard error, after the program's name
    } cases[] = {
        {{dir.File("empty.csv"), "--into", out},
         0,
         "0 films, 0 posters, 0 skipped",
         dir.File("empty.csv") + ": no film in this collection"},
        {{dir.File("untitled.csv"), "--into", out},
         0,
         "0 films, 0 posters, 2 skipped",
         dir.File("untitled.csv") + ": 2 entries without a title skipped"},
        {{dir.File("missing.tc"), films, "--into", out},
         1,
         "2 films, 0 posters, 1 skipped",
         dir.File("missing.tc") + ": No such file or directory"},
        {{dir.File("notes.txt"), "--into", out},
         1,
         "0 films, 0 posters, 0 skipped",
         dir.File("notes.txt") + ": not a collection file (.tc, .gcs, .xml or .csv)"},
        {{films, "--into", dir.File("file")}, 1, "", dir.File("file") + ": not a folder"},
        {{films, "--into", dir.File("nowhere")},
         1,
         "",
         dir.File("nowhere") + ": a symbolic link to " + dir.File("gone") +
             ", which does not exist"},
        {{films}, 2, "", "no folder to import into: give --into DIR"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir.File("a"));
        const ToolRun run = Import(c.args, dir);
        EXPECT_EQ(run.status, c.status) << c.said << "\n" << run.err;
        const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
        EXPECT_EQ(run.out.empty() ? "" : run.out.substr(last + 1, run.out.size() - last - 2),
                  c.counts)
            << c.said;
        EXPECT_TRUE(Says(run, c.said)) << run.err;
    }
}

// Run as another user than root, whom no folder's permissions stop.
ToolRun ImportAsUser(std::vector<std::string> args, const ScratchDir& dir) {
    if (::geteuid() != 0) return Import(args, dir);
    args.insert(args.begin(),
                {"--reuid=65534", "--regid=65534", "--clear-groups", VELORINE_IMPORT});
    return RunTool("setpriv", args, dir.Path());
}

TEST(ImportTool, AFolderThatCannotBeWrittenStopsTheImport) {
    ScratchDir dir;
    fs::permissions(dir.Path(), fs::perms(0755));
    fs::copy_file(TestDataPath("collection/films.csv"), dir.File("films.csv"));
    fs::create_directory(dir.File("lecture"));
    fs::permissions(dir.File("lecture"), fs::perms(0555));
    const ToolRun run = ImportAsUser({dir.File("films.csv"), "--into", dir.File("lecture")}, dir);
    EXPECT_EQ(run.status, 1);
    // Failed and not written are told apart from skipped (the entry without a title): the first
    // entry failed, and the other failed on its way or was left.
    EXPECT_TRUE(run.out == "0 films, 0 posters, 1 skipped, 2 failed\n" ||
                run.out == "0 films, 0 posters, 1 skipped, 1 failed, 1 not written\n")
        << run.out;
    EXPECT_TRUE(Says(run, dir.File("lecture/Le Voyage.Film") + ": Permission denied")) << run.err;
    EXPECT_TRUE(Says(run, "import stopped: 2 entries of " + dir.File("films.csv") + " not written"))
        << run.err;
    EXPECT_TRUE(fs::is_empty(dir.File("lecture")));
}

TEST(ImportTool, AnInterruptedImportLeavesWholeFilesOnly) {
    ScratchDir dir;
    std::string csv = "titre;affiche\n";
    for (int i = 0; i < 400; ++i) csv += "Film " + std::to_string(i) + ";affiche.bmp\n";
    WriteBytes(dir.File("films.csv"), csv);
    WriteBytes(dir.File("affiche.bmp"), PictureBytes(600, 900, "BMP"));
    const std::string out = dir.File("out");
    fs::create_directory(out);

    std::vector<std::string> args = {VELORINE_IMPORT, dir.File("films.csv"), "--into", out};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string said = dir.File("stderr");
    posix_spawn_file_actions_addopen(&actions, 2, said.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, VELORINE_IMPORT, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Stopped once it has written a film.
    auto anyFilm = [&] {
        for (const auto& item : fs::directory_iterator(out))
            if (item.path().extension() == ".Film") return true;
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!anyFilm() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // It ends between two films, then by the signal, as the shell that sent it expects.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_NE(ReadBytes(said).find("velorine-import: import interrupted: "), std::string::npos)
        << ReadBytes(said);

    std::size_t films = 0;
    for (const auto& item : fs::directory_iterator(out)) {
        const std::string name = item.path().filename();
        ASSERT_NE(name.front(), '.') << "a temporary is left: " << name;
        const std::string bytes = ReadBytes(item.path());
        if (item.path().extension() == ".jpg") {
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\xFF\xD9") << name;
            continue;
        }
        ++films;
        FilmRecord record;
        ReadFilm(bytes, record);
        EXPECT_EQ(record.m_strTitre + ".Film", name);
        EXPECT_EQ(bytes, record.m_strTitre + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << name;
        // The poster goes first: a film always has its whole poster.
        EXPECT_TRUE(fs::exists(BuildPosterPath(item.path().string()))) << name;
    }
    EXPECT_GT(films, 0u);
}

}  // namespace
}  // namespace velorine
