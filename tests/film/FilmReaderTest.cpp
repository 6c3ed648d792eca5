#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "film/FilmReader.h"
#include "film/PosterPath.h"
#include "film/VelorineDoc.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

namespace {

using namespace std::string_literals;  // fixtures hold NUL bytes

// The eight fields as held after reading, prefixes included.
using Fields = std::array<std::string, 8>;

Fields Read(const std::string& bytes) {
    FilmRecord film;
    film.m_strTitre = "stale";  // every field must be overwritten
    ReadFilm(bytes, film);
    return {film.m_strTitre, film.m_strRealisateur, film.m_strAnnee,   film.m_strPays,
            film.m_strType,  film.m_strDuree,       film.m_strActeurs, film.m_strResume};
}

// The sample film, in Windows-1252: "réalisateur", "Comédie", "Résumé".
const std::array<std::string, 8> kLines = {"Le Voyage",
                                           "Nom du r\xE9"
                                           "alisateur",
                                           "1979",
                                           "France",
                                           "Com\xE9"
                                           "die",
                                           "95 mn",
                                           "Acteur 1;Acteur 2;Acteur 3",
                                           "R\xE9sum\xE9 du film."};
const Fields kSample = {"Le Voyage",
                        "Film de Nom du r\xE9"
                        "alisateur",
                        "1979",
                        "France",
                        "Com\xE9"
                        "die",
                        "95 mn",
                        "Avec...\nActeur 1\nActeur 2\nActeur 3",
                        "R\xE9sum\xE9 du film."};

std::string Joined(const std::string& end, bool lastEnded = true) {
    std::string bytes;
    for (std::size_t i = 0; i < kLines.size(); ++i)
        bytes += kLines[i] + (i + 1 < kLines.size() || lastEnded ? end : "");
    return bytes;
}

TEST(FilmReader, LineRules) {
    const std::string longLine(700, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        Fields expected;
    };
    const Case cases[] = {
        {"CR LF", Joined("\r\n"), kSample},
        {"LF", Joined("\n"), kSample},
        {"no terminator after the last line", Joined("\r\n", false), kSample},
        {"lines after the eighth are never read", Joined("\n") + "Ligne 9\nLigne 10\n", kSample},
        {"empty file", "", {"", "Film de ", "", "", "", "", "Avec...\n", ""}},
        {"seven lines",
         "T\nD\n1\nP\nG\n9\nA\n",
         {"T", "Film de D", "1", "P", "G", "9", "Avec...\nA", ""}},
        {"lone CR takes the next line's first byte",
         "Titre\rRealisateur\rAnnee",
         {"TitreR", "Film de ealisateurA", "nnee", "", "", "", "Avec...\n", ""}},
        {"CR as the last byte is dropped",
         "Titre\r",
         {"Titre", "Film de ", "", "", "", "", "Avec...\n", ""}},
        {"CR CR LF keeps the second CR, the LF ends an empty line",
         "T\r\r\nX\nY",
         {"T\r", "Film de ", "X", "Y", "", "", "Avec...\n", ""}},
        {"empty lines", "T\n\n\r\n\nG", {"T", "Film de ", "", "", "G", "", "Avec...\n", ""}},
        {"cast with trailing ';'",
         "\n\n\n\n\n\nA;B;\n",
         {"", "Film de ", "", "", "", "", "Avec...\nA\nB\n", ""}},
        {"cast without ';' is kept",
         "\n\n\n\n\n\nUn seul acteur\n",
         {"", "Film de ", "", "", "", "", "Avec...\nUn seul acteur", ""}},
        {"a long line is read whole",
         longLine + "\n" + longLine,
         {longLine, "Film de " + longLine, "", "", "", "", "Avec...\n", ""}},
        {"bytes above 0x7F kept as they are",
         "\x80\x9C\xE9\xFF\nD\xE8s\n",
         {"\x80\x9C\xE9\xFF", "Film de D\xE8s", "", "", "", "", "Avec...\n", ""}},
        {"NUL ends the field, the rest of its line is dropped",
         "Ti\0tle\nDir\0\r\nAn"s,
         {"Ti", "Film de Dir", "An", "", "", "", "Avec...\n", ""}},
        {"NUL swallowed after a CR adds nothing",
         "A\r\0B\nC"s,
         {"A", "Film de B", "C", "", "", "", "Avec...\n", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.bytes), c.expected) << c.name;
}

TEST(FilmReader, OpenDocumentFromFile) {
    ScratchDir dir;
    const std::string path = dir.File("Le Voyage.Film");
    WriteBytes(path, Joined("\r\n"));

    CVelorineDoc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_strTitre, kSample[0]);
    EXPECT_EQ(doc.m_strActeurs, kSample[6]);
    EXPECT_EQ(doc.m_strResume, kSample[7]);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.m_pAffiche, nullptr);
}

TEST(FilmReader, UnreadableFileReportsWhyAndLeavesTheDocument) {
    const Deadline deadline(30);
    ScratchDir dir;
    const std::string folder = dir.File("dossier.Film");
    std::filesystem::create_directory(folder);
    // Neither may block or run for ever: a FIFO without a writer, a device without an end.
    const std::string fifo = dir.File("tube.Film");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.Film"));
    // Far beyond any film: a single summary line that would take the memory to lay out.
    const std::string huge = dir.File("huge.Film");
    WriteBytes(huge, "T\nD\n2000\nF\nC\n90\nA\n" + std::string(kMaxFilmBytes, 'x') + "\n");
    struct Case {
        std::string path;
        std::string reason;  // the system's text, in the user's language
    };
    for (const Case& c :
         {Case{dir.File("absent.Film"), std::strerror(ENOENT)}, Case{folder, std::strerror(EISDIR)},
          Case{fifo, "not a regular file"}, Case{dir.File("zero.Film"), "not a regular file"},
          Case{huge, std::strerror(EFBIG) + std::string(" (a film has at most 1 MiB)")}}) {
        CVelorineDoc doc;
        doc.m_strTitre = "avant";
        std::string error;
        EXPECT_FALSE(doc.OnOpenDocument(c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(doc.m_strTitre, "avant");
        EXPECT_EQ(doc.GetPathName(), "");
    }
}

TEST(FilmReader, AFilmUpToTheLimitIsRead) {
    ScratchDir dir;
    const std::string path = dir.File("long.Film");
    const std::string head = "T\nD\n2000\nF\nC\n90\nA\n";
    WriteBytes(path, head + std::string(kMaxFilmBytes - head.size(), 'x'));
    CVelorineDoc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_strResume.size(), kMaxFilmBytes - head.size());
}

TEST(PosterPath, CutsFourCharactersAndAppendsJpg) {
    const std::pair<std::string, std::string> cases[] = {
        {"D:\\x\\Film1.Film", "D:\\x\\Film1.jpg"},
        {"D:\\x\\a.film", "D:\\x\\a.jpg"},
        {"D:\\x\\abc.txt", "D:\\x\\abcjpg"},
        {"/films/Le Voyage.Film", "/films/Le Voyage.jpg"},
        {"/films/No\xC3\xABl", "/films/jpg"},               // four UTF-8 characters, five bytes
        {"/films/a.\xC3\x89t\xC3\xA9", "/films/ajpg"},      // ".Été"
        {"/films/abc\xE9", "/films/jpg"},                   // a lone Windows-1252 byte is one
        {"/films/\x80\x80\x80\x80\x80", "/films/\x80jpg"},  // stray continuation bytes too
        {"abcd", "jpg"},
        {"ab", "jpg"},
        {"", "jpg"},
    };
    for (const auto& [film, poster] : cases) EXPECT_EQ(BuildPosterPath(film), poster) << film;
}

}  // namespace
