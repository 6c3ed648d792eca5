/*
 * Checks how the bytes of a film become eight text fields and a count of replaced characters, and
 * how a document opens such a file or refuses it. Joined builds the sample film, and Utf8 and
 * Utf16 re-encode it, so that the encodings are held against the same kSample in Windows-1252.
 * Read runs the reader on bytes in memory and lists the fields in file order; the later tests go
 * through OnOpenDocument and real files, where the size limit and the kind of file matter as well.
 * The poster path built from a film's path is checked last, on strings alone.
 */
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
#include "platform/Cp1252.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using namespace std::string_literals;  // fixtures hold NUL bytes

// The eight fields as held after reading, prefixes included.
using Fields = std::array<std::string, 8>;

// The return value, the number of characters replaced, is dropped here; the tests that need it
// call ReadFilm themselves. The order below must match the lines of the file, because expected
// values are compared by position.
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
// The reader puts "Film de " before the second field and "Avec..." with a line break before the
// seventh, where each ';' between names becomes a line break. Literals are split after an escape
// such as \xE9 when the next letter is a hexadecimal digit, since that letter would otherwise be
// read as part of the escape.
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
    // A CR is dropped and takes the next byte with it: an LF disappears, and anything else joins
    // the line before the line ends. So "Titre\rRealisateur" gives "TitreR", and the next line
    // starts at "ealisateur". In "T\r\r\nX" the first CR takes the second, and the LF left over
    // ends an empty line. Missing lines still get their prefixes, which is why an empty file
    // yields "Film de " and "Avec...".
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

// The same text in UTF-8: the sample's only letter beyond ASCII is "é".
std::string Utf8(std::string text) {
    // Only 0xE9 is converted. Another letter above 0x7F added to the sample would pass through as
    // a single byte, and the text would no longer be UTF-8 throughout.
    for (std::size_t at = 0; (at = text.find('\xE9', at)) != std::string::npos; at += 2)
        text.replace(at, 1, "\xC3\xA9");
    return text;
}

Fields Utf8(Fields fields) {
    for (std::string& field : fields) field = Utf8(field);
    return fields;
}

Fields TitleOnly(const std::string& title) {
    return {title, "Film de ", "", "", "", "", "Avec...\n", ""};
}

TEST(FilmReader, Utf8FilesAreReadAsWindows1252) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string bytes;
        Fields expected;
        std::size_t replaced;
    };
    // Without the mark, one malformed sequence anywhere makes the whole file count as single
    // bytes. The two films that end line eight with a CR show it: in valid UTF-8 the CR takes all
    // four bytes of the next character, giving "8?" and one replacement, while a stray 0xE9 on
    // line nine makes it take only 0xF0, giving "8\xF0" and none. With the mark the file stays
    // UTF-8 and a broken sequence becomes one '?': 0xE2 0x82 before '!' counts once, not twice.
    const Case cases[] = {
        {"CR LF", Utf8(Joined("\r\n")), kSample, 0},
        {"LF", Utf8(Joined("\n")), kSample, 0},
        {"the mark is skipped", mark + Utf8(Joined("\r\n")), kSample, 0},
        {"the mark alone is an empty film", mark, TitleOnly(""), 0},
        {"the mark makes ASCII UTF-8 too", mark + "Titre\n", TitleOnly("Titre"), 0},
        {"the mark anywhere else is a character", "Titre \xC3\xA9" + mark, TitleOnly("Titre \xE9?"),
         1},
        {"Windows-1252 bytes that spell UTF-8 are read as UTF-8", "Caf\xC3\xA9",
         TitleOnly("Caf\xE9"), 0},
        {"the code page's letters and signs beyond Latin-1",
         "\xC5\x92uvre \xE2\x82\xAC\xE2\x80\x94\xE2\x80\xA6\xC5\x93",
         TitleOnly("\x8Cuvre \x80\x97\x85\x9C"), 0},
        {"characters outside the code page", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAC",
         TitleOnly("?? ?"), 3},
        {"C1 controls: the code page's five undefined bytes, the others '?'",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\xC2\x80\xC2\x9F",
         TitleOnly("\x81\x8D\x8F\x90\x9D??"), 2},
        {"a lone CR takes the next character along, not its first byte",
         "Titre\r\xC3\x89t\xC3\xA9",
         {"Titre\xC9", "Film de t\xE9", "", "", "", "", "Avec...\n", ""},
         0},
        {"NUL still ends the field",
         "Ti\0tl\xC3\xA9\nD\xC3\xA9"s,
         {"Ti", "Film de D\xE9", "", "", "", "", "Avec...\n", ""},
         0},
        {"in a marked file, bytes that are not UTF-8 become '?'", mark + "Caf\xE9 \xE2\x82!",
         TitleOnly("Caf? ?!"), 2},
        {"characters after the eighth line are never read nor counted",
         Utf8(Joined("\n")) + "\xE6\x97\xA5\n", kSample, 0},
        {"a CR ending the eighth line takes a whole character along",
         "1\n2\n3\n4\n5\n6\n7\n8\r\xF0\x9F\x8E\xAC\n9",
         {"1", "Film de 2", "3", "4", "5", "6", "Avec...\n7", "8?"},
         1},
        // Not UTF-8 throughout: every byte kept as it is.
        {"one byte that is not UTF-8, even after the eighth line",
         Utf8(Joined("\n")) + "\xE9t\xE9\n", Utf8(kSample), 0},
        {"the same after a CR that ends the eighth line",
         "1\n2\n3\n4\n5\n6\n7\n8\r\xF0\x9F\x8E\xAC\n\xE9",
         {"1", "Film de 2", "3", "4", "5", "6", "Avec...\n7", "8\xF0"},
         0},
        {"overlong form", "\xC0\xA9t\xC3\xA9", TitleOnly("\xC0\xA9t\xC3\xA9"), 0},
        {"surrogate", "\xED\xA0\x80\xC3\xA9", TitleOnly("\xED\xA0\x80\xC3\xA9"), 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80\xC3\xA9", TitleOnly("\xF4\x90\x80\x80\xC3\xA9"), 0},
        {"unfinished at the end", "Caf\xC3\xA9 \xC3", TitleOnly("Caf\xC3\xA9 \xC3"), 0},
    };
    for (const Case& c : cases) {
        FilmRecord film;
        EXPECT_EQ(ReadFilm(c.bytes, film), c.replaced) << c.name;
        EXPECT_EQ(Read(c.bytes), c.expected) << c.name;
    }
}

// UTF-16 units as bytes in either order.
std::string Units(const std::u16string& units, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : units) {
        // Splitting by shifts gives the same bytes on a host of either byte order: 0x20AC becomes
        // 20 AC big-endian and AC 20 little-endian. A character beyond U+FFFF arrives as two
        // units, each split by itself.
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Windows-1252 text as UTF-16 with its mark.
std::string Utf16(const std::string& cp1252, bool bigEndian) {
    // The mark goes through Units together with the text, so it comes out as FE FF or FF FE to
    // match the order.
    std::u16string units = u"\uFEFF";
    // The cast to uint8_t comes first because char may be signed, and 0xE9 would then reach the
    // conversion as a negative number.
    for (const char c : cp1252) units += char16_t(Cp1252ToUnicode(std::uint8_t(c)));
    return Units(units, bigEndian);
}

TEST(FilmReader, Utf16FilesWithTheirMarkAreReadAsWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        Fields expected;
        std::size_t replaced;
    };
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const std::string mark = big ? "\xFE\xFF" : "\xFF\xFE";
        // A proper surrogate pair costs one '?' for both units, a lone half costs one by itself.
        // In the case of lone surrogates, 'A' stands between 0xD800 and 0xDC00, so they do not
        // pair, and the single byte "C" at the end is half a unit: three replacements in all.
        const Case cases[] = {
            {"CR LF", Utf16(Joined("\r\n"), big), kSample, 0},
            {"LF", Utf16(Joined("\n"), big), kSample, 0},
            {"the mark alone is an empty film", mark, TitleOnly(""), 0},
            {"the code page's letters beyond Latin-1",
             mark + Units(u"\u0152uvre \u20AC\u2014\u2026\u0153", big),
             TitleOnly("\x8Cuvre \x80\x97\x85\x9C"), 0},
            {"characters outside the code page, one for a surrogate pair",
             mark + Units(u"\u65E5\u672C \U0001F3AC", big), TitleOnly("?? ?"), 3},
            {"lone surrogates and half a unit at the end become '?'",
             mark + Units({0xD800, u'A', 0xDC00, u'B'}, big) + "C", TitleOnly("?A?B?"), 3},
            {"a lone CR takes the next character along",
             mark + Units(u"Titre\r\u00C9t\u00E9", big),
             {"Titre\xC9", "Film de t\xE9", "", "", "", "", "Avec...\n", ""},
             0},
            {"characters after the eighth line are never read nor counted",
             Utf16(Joined("\n") + "\xFF", big) + Units(u"\u65E5", big), kSample, 0},
        };
        for (const Case& c : cases) {
            FilmRecord film;
            EXPECT_EQ(ReadFilm(c.bytes, film), c.replaced) << c.name;
            EXPECT_EQ(Read(c.bytes), c.expected) << c.name;
        }
    }
    // Without a mark, UTF-16 is not recognised: its bytes are read as they are.
    EXPECT_EQ(Read("T\0i\0\n\0D\0"s), Fields({"T", "Film de ", "", "", "", "", "Avec...\n", ""}));
    // Only the first byte agrees with a little-endian mark, so this is not taken as UTF-16, and
    // since 0xFF cannot occur in UTF-8 the bytes are kept.
    EXPECT_EQ(Read("\xFF\xFDT"), TitleOnly("\xFF\xFDT"));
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
    EXPECT_EQ(doc.m_nReplacedCharacters, 0u);
}

TEST(FilmReader, OpenDocumentCountsTheCharactersReplaced) {
    ScratchDir dir;
    const std::string path = dir.File("Tokyo.Film");
    WriteBytes(path,
               "Com\xC3\xA9"
               "die \xC3\xA0 Tokyo (\xE6\x9D\xB1\xE4\xBA\xAC)\r\n");

    CVelorineDoc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_strTitre,
              "Com\xE9"
              "die \xE0 Tokyo (?"
              "?)");
    EXPECT_EQ(doc.m_nReplacedCharacters, 2u);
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
    // The seven short lines take 18 bytes, so with the filler and its line break the file is 19
    // bytes over the limit.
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
        // A value set beforehand shows that a refused file changes nothing: the title has to
        // survive and the path name has to stay empty.
        doc.m_strTitre = "avant";
        std::string error;
        EXPECT_FALSE(doc.OnOpenDocument(c.path, error)) << c.path;
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(doc.m_strTitre, "avant");
        EXPECT_EQ(doc.GetPathName(), "");
    }
}

// /proc/self/pagemap reports no size and holds hundreds of GiB: read as a film, it once took
// the memory until the program died. The bytes are counted as they come.
TEST(FilmReader, AFileThatNeverEndsIsRefusedAtTheLimit) {
    const Deadline deadline(60);
    CVelorineDoc doc;
    std::string error;
    EXPECT_FALSE(doc.OnOpenDocument("/proc/self/pagemap", error));
    // These three errors mean that the system withholds the file, so the limit cannot be tried and
    // the test is skipped. Any other message goes on to the comparison.
    if (error == std::strerror(EACCES) || error == std::strerror(ENOENT) ||
        error == std::strerror(EPERM))
        GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
    EXPECT_EQ(error, std::strerror(EFBIG) + std::string(" (a film has at most 1 MiB)"));
    FailureReason reason;
    EXPECT_FALSE(doc.OnOpenDocument("/proc/self/pagemap", reason));
    EXPECT_EQ(reason, TooLargeFailure(SizeLimit::kFilm));
}

TEST(FilmReader, AFilmUpToTheLimitIsRead) {
    ScratchDir dir;
    const std::string path = dir.File("long.Film");
    const std::string head = "T\nD\n2000\nF\nC\n90\nA\n";
    // The limit is inclusive: the filler is shortened by the 18 bytes of head, so the file has
    // exactly kMaxFilmBytes and must still be accepted.
    WriteBytes(path, head + std::string(kMaxFilmBytes - head.size(), 'x'));
    CVelorineDoc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(doc.m_strResume.size(), kMaxFilmBytes - head.size());
}

TEST(PosterPath, CutsFourCharactersAndAppendsJpg) {
    // Four characters are cut whatever they are, and "jpg" is added without a dot. "Film1.Film"
    // keeps its own dot and becomes "Film1.jpg", while "abc.txt" loses it and becomes "abcjpg".
    // Counting characters instead of bytes matters for "Noël": it is five bytes long, and cutting
    // four bytes would leave the "N". A path shorter than four characters is cut to nothing.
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
