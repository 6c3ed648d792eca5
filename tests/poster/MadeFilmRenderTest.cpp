// A film made from the texts as printed, with a poster chosen from a picture, renders exactly as
// the same film typed by hand in a text editor with its JPEG beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "film/FilmWriter.h"
#include "poster/PosterImport.h"
#include "support/Paths.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

std::string Trace(const ScratchDir& dir, const std::string& film) {
    const std::string out = film + ".trace";
    const ToolRun run =
        RunTool(VELORINE_RENDER,
                {"--profile", SourcePath("examples/velorine.INI"), film, "-o", out}, dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadBytes(out);
}

TEST(MadeFilm, RendersAsTheFilmTypedByHand) {
    FilmTexts texts;
    texts.title = "Kate & Leopold";
    texts.director = "James Mangold";
    texts.year = "2001";
    texts.country = "\xC3\x89tats-Unis";
    texts.genre =
        "Com\xC3\xA9"
        "die";
    texts.duration = "118 mn";
    texts.cast = {"Meg Ryan", "Hugh Jackman", "Liev Schreiber"};
    texts.summary =
        "Un duc de 1876 \xC2\xAB tombe \xC2\xBB dans le New York d'aujourd'hui\xE2\x80\xA6";
    const std::string typedByHand =
        "Kate && Leopold\r\nJames Mangold\r\n2001\r\n\xC9tats-Unis\r\nCom\xE9"
        "die\r\n"
        "118 mn\r\nMeg Ryan;Hugh Jackman;Liev Schreiber\r\n"
        "Un duc de 1876 \xAB tombe \xBB dans le New York d'aujourd'hui\x85\r\n";

    // Beyond Windows-1252, against the same film as a Linux text editor writes it.
    FilmTexts tokyo = texts;
    tokyo.title = "Tokyo & \xE6\x9D\xB1\xE4\xBA\xAC";
    const std::string tokyoByHand =
        "Tokyo && \xE6\x9D\xB1\xE4\xBA\xAC\nJames Mangold\n2001\n\xC3\x89tats-Unis\n"
        "Com\xC3\xA9"
        "die\n118 mn\nMeg Ryan;Hugh Jackman;Liev Schreiber\n"
        "Un duc de 1876 \xC2\xAB tombe \xC2\xBB dans le New York d'aujourd'hui\xE2\x80\xA6\n";

    const std::pair<FilmTexts, std::string> cases[] = {{texts, typedByHand}, {tokyo, tokyoByHand}};
    for (const auto& [made, byHand] : cases) {
        ScratchDir madeDir, handDir;
        // The same name in both folders: nothing but the content differs.
        const std::string madeFilm = madeDir.File("Film.Film"),
                          handFilm = handDir.File("Film.Film");
        const FilmWrite write = WriteFilm(made);
        ASSERT_TRUE(write.Ok());
        std::string error;
        ASSERT_TRUE(SaveFilmFile(madeFilm, write.bytes, error)) << error;
        Poster poster;
        ASSERT_TRUE(ImportPoster(SourcePath("examples/le-voyage.jpg"), poster, error)) << error;
        ASSERT_TRUE(WritePoster(madeFilm, poster.jpeg, error)) << error;

        WriteBytes(handFilm, byHand);
        std::filesystem::copy_file(SourcePath("examples/le-voyage.jpg"), handDir.File("Film.jpg"));

        const std::string trace = Trace(madeDir, madeFilm);
        EXPECT_NE(trace.find("StretchDIBits"), std::string::npos);
        EXPECT_EQ(trace, Trace(handDir, handFilm)) << made.title;
    }
}

}  // namespace
