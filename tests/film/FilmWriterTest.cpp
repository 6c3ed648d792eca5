// The film writer: texts as printed become .Film bytes that the real reader reads back as
// those texts; a film saved unchanged is the file it was read from; an edit changes its line.
#include <gtest/gtest.h>

#include <filesystem>

#include "film/FilmEdit.h"
#include "film/FilmFileName.h"
#include "film/FilmReader.h"
#include "film/FilmWriter.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using namespace std::string_literals;  // fixtures hold NUL bytes

FilmRecord Read(const std::string& bytes) {
    FilmRecord film;
    ReadFilm(bytes, film);
    return film;
}

// Every stored film, and films whose lines end in every way the reader knows.
std::vector<std::pair<std::string, std::string>> StoredAndOddFilms() {
    std::vector<std::pair<std::string, std::string>> films;
    for (const char* folder : {"examples", "fuzz/corpus/film"})
        for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder)))
            if (entry.path().extension() == ".Film")
                films.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
    const std::pair<const char*, std::string> odd[] = {
        {"empty", ""},
        {"mark only", "\xEF\xBB\xBF"},
        {"three lines, no end", "T\r\nD\r\n1979"},
        {"lone CRs", "Titre\rRealisateur\rAnnee"},
        {"CR at the end", "Titre\r"},
        {"CR CR LF", "T\r\r\nX\nY"},
        {"NUL cuts lines", "Ti\0tle\nDir\0\r\nAn\r\0B\nC"s},
        {"lines after the eighth", "1\n2\n3\n4\n5\n6\n7\n8\n9\n\xE9\n"},
        {"hand-made underline", "&Le &&Chat\r\n\r\n\r\n\r\n\r\n\r\nA&&B;&C\r\n&\r\n"},
        {"marked, not UTF-8", "\xEF\xBB\xBFT\xE9t\xC3\r\nD\xC3\xA9"},
        {"unmarked UTF-8 beyond Windows-1252", "\xE6\x97\xA5\xE6\x9C\xAC\n\xC3\xA9\n"},
        {"UTF-8 in a Windows-1252 file", "\xC3\xA9t\xE9\n"},
    };
    for (const auto& [name, bytes] : odd) films.emplace_back(name, bytes);
    return films;
}

FilmTexts SampleTexts() {
    FilmTexts t;
    t.title = "Kate & Leopold";
    t.director = "Fran\xC3\xA7ois Truffaut";
    t.year = "1979";
    t.country = "France";
    t.genre =
        "Com\xC3\xA9"
        "die";
    t.duration = "95 mn";
    t.cast = {"Acteur 1", "Tom & Jerry", "Zo\xC3\xA9"};
    t.summary =
        "\xC2\xAB Un c\xC5\x93ur l\xC3\xA9ger\xE2\x80\xA6 \xC2\xBB \xE2\x80\x94 50 \xE2\x82\xAC";
    return t;
}

TEST(FilmWriter, UnchangedFilmIsTheFileItWasReadFrom) {
    for (const auto& [name, bytes] : StoredAndOddFilms()) {
        const FilmLines lines = FilmLines::FromBytes(bytes);
        EXPECT_TRUE(lines.LinesKnown()) << name;
        EXPECT_TRUE(SameRecord(lines.Record(), Read(bytes))) << name;
        const FilmWrite write = WriteFilm(lines, lines.Texts());
        ASSERT_TRUE(write.Ok()) << name;
        EXPECT_EQ(write.bytes, bytes) << name;
        EXPECT_EQ(write.edited, (std::array<bool, 8>{})) << name;
        EXPECT_FALSE(FilmEdit(lines).IsModified()) << name;
    }
}

TEST(FilmWriter, AnEditChangesOnlyItsLine) {
    // Fits Windows-1252, so no file changes its encoding.
    const std::string printed = "Nouveau & \xC3\xA9t\xC3\xA9";
    for (const auto& [name, bytes] : StoredAndOddFilms()) {
        const FilmLines lines = FilmLines::FromBytes(bytes);
        for (FilmField field : kFilmFields) {
            FilmTexts texts = lines.Texts();
            if (field == FilmField::Cast)
                texts.cast = {printed, "B"};
            else
                texts.*FilmTexts::Member(field) = printed;
            const FilmWrite write = WriteFilm(lines, texts);
            const std::string where = name + " line " + std::to_string(int(field) + 1);
            ASSERT_TRUE(write.Ok()) << where;
            EXPECT_EQ(write.encoding, lines.Encoding()) << where;
            EXPECT_EQ(write.edited[std::size_t(field)], true) << where;

            // What the real reader makes of the bytes: the new text there, the rest as before.
            const FilmRecord read = Read(write.bytes);
            EXPECT_TRUE(SameRecord(read, FilmRecordOf(lines, texts))) << where;
            EXPECT_TRUE(SameRecord(read, write.record)) << where;
            EXPECT_EQ(FilmLines::FromBytes(write.bytes).Texts(), texts) << where;

            // Every byte before the line stays, and every byte after it where the file reached
            // it (a line after the file's end needs the lines before it ended).
            const FilmLine& line = lines.Line(field);
            if (!line.present) continue;
            const std::string lineText = EncodeFilmText(
                LineText(printed) + (field == FilmField::Cast ? ";B" : ""), lines.Encoding());
            EXPECT_EQ(write.bytes.substr(0, line.begin), bytes.substr(0, line.begin)) << where;
            EXPECT_EQ(write.bytes.substr(line.begin, lineText.size()), lineText) << where;
            if (line.ending == LineEnding::Lf || line.ending == LineEnding::CrLf) {
                EXPECT_EQ(write.bytes.substr(line.begin + lineText.size()),
                          bytes.substr(line.contentEnd))
                    << where;
            }
        }
    }
}

TEST(FilmWriter, NewFilmReadsBackAsTypedInTheEncodingItNeeds) {
    struct Case {
        const char* name;
        std::string title;
        FilmEncoding encoding;
        std::string storedTitle;  // as the cover draws it
    };
    const Case cases[] = {
        {"ASCII", "Le Voyage", FilmEncoding::Windows1252, "Le Voyage"},
        {"accents and the code page's own signs", "\xC5\x92uvre \xE2\x82\xAC\xE2\x80\xA6",
         FilmEncoding::Windows1252, "\x8Cuvre \x80\x85"},
        {"ampersand", "Le Chat & la Souris", FilmEncoding::Windows1252, "Le Chat && la Souris"},
        {"beyond Windows-1252", "Tokyo \xE6\x9D\xB1", FilmEncoding::Utf8WithMark, "Tokyo ?"},
        // Windows-1252 bytes that the reader would take for UTF-8, or for the mark.
        {"reads as UTF-8", "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9", FilmEncoding::Utf8WithMark,
         "\xC3\xA9t\xC3\xA9"},
        {"reads as the mark", "\xC3\xAF\xC2\xBB\xC2\xBFTitre", FilmEncoding::Utf8WithMark,
         "\xEF\xBB\xBFTitre"},
        {"a mark of its own", "\xEF\xBB\xBFTitre", FilmEncoding::Utf8WithMark, "?Titre"},
    };
    for (const Case& c : cases) {
        FilmTexts texts;
        texts.title = c.title;
        texts.director = "Nom";
        const FilmWrite write = WriteFilm(texts);
        ASSERT_TRUE(write.Ok()) << c.name;
        EXPECT_EQ(write.encoding, c.encoding) << c.name;
        EXPECT_EQ(write.bytes.rfind("\xEF\xBB\xBF", 0) == 0,
                  c.encoding == FilmEncoding::Utf8WithMark)
            << c.name;
        const FilmRecord read = Read(write.bytes);
        EXPECT_EQ(read.m_strTitre, c.storedTitle) << c.name;
        EXPECT_EQ(read.m_strRealisateur, "Film de Nom") << c.name;
        EXPECT_TRUE(SameRecord(read, write.record)) << c.name;
        EXPECT_EQ(FilmLines::FromBytes(write.bytes).Texts(), texts) << c.name;
    }

    // Every field, through the real reader.
    const FilmWrite write = WriteFilm(SampleTexts());
    ASSERT_TRUE(write.Ok());
    EXPECT_EQ(write.encoding, FilmEncoding::Windows1252);
    const FilmRecord read = Read(write.bytes);
    EXPECT_EQ(read.m_strTitre, "Kate && Leopold");
    EXPECT_EQ(read.m_strRealisateur, "Film de Fran\xE7ois Truffaut");
    EXPECT_EQ(read.m_strType,
              "Com\xE9"
              "die");
    EXPECT_EQ(read.m_strActeurs, "Avec...\nActeur 1\nTom && Jerry\nZo\xE9");
    EXPECT_EQ(read.m_strResume, "\xAB Un c\x9Cur l\xE9ger\x85 \xBB \x97 50 \x80");
    EXPECT_EQ(FilmLines::FromBytes(write.bytes).Texts(), SampleTexts());

    // The format's own: Windows-1252, every line ended by CR LF.
    FilmTexts plain;
    plain.title = "Le Voyage";
    plain.genre =
        "Com\xC3\xA9"
        "die";
    plain.cast = {"A", "B"};
    EXPECT_EQ(WriteFilm(plain).bytes,
              "Le Voyage\r\n\r\n\r\n\r\nCom\xE9"
              "die\r\n\r\nA;B\r\n\r\n");
}

TEST(FilmWriter, AmpersandIsTypedAndShownAsAnAmpersand) {
    EXPECT_EQ(LineText("Tom & Jerry && co &"), "Tom && Jerry &&&& co &&");
    EXPECT_EQ(PrintedText("A&&B&C&&&D&"), "A&B&C&&D&");
    for (const char* printed : {"&", "&&", "a & b", "&x", "&&&"})
        EXPECT_EQ(PrintedText(LineText(printed)), printed);

    // A hand-made underline stays while its line is left alone, and is typed text once edited.
    const FilmLines lines = FilmLines::FromBytes("&Le Chat && la Souris\r\nJ&acques\r\n");
    FilmTexts texts = lines.Texts();
    EXPECT_EQ(texts.title, "&Le Chat & la Souris");
    EXPECT_EQ(texts.director, "J&acques");
    texts.director = "J&acques Tati";
    const FilmWrite write = WriteFilm(lines, texts);
    EXPECT_EQ(write.bytes, "&Le Chat && la Souris\r\nJ&&acques Tati\r\n");
}

TEST(FilmWriter, CastIsOneNameALine) {
    const FilmLines lines = FilmLines::FromBytes("\n\n\n\n\n\nA;;B;\n");
    EXPECT_EQ(lines.Texts().cast, (std::vector<std::string>{"A", "", "B", ""}));
    EXPECT_EQ(FilmLines().Texts().cast, std::vector<std::string>{});
    FilmTexts texts;
    texts.cast = {"Paul Meurisse", "Anne & Co"};
    EXPECT_EQ(Read(WriteFilm(texts).bytes).m_strActeurs, "Avec...\nPaul Meurisse\nAnne && Co");
}

TEST(FilmWriter, AnEditBeyondWindows1252TurnsTheWholeFileToUtf8) {
    const std::string bytes = ReadBytes(SourcePath("examples/le-voyage.Film"));
    const FilmLines lines = FilmLines::FromBytes(bytes);
    ASSERT_EQ(lines.Encoding(), FilmEncoding::Windows1252);
    FilmTexts texts = lines.Texts();
    texts.country = "\xE6\x97\xA5\xE6\x9C\xAC";
    const FilmWrite write = WriteFilm(lines, texts);
    ASSERT_TRUE(write.Ok());
    EXPECT_EQ(write.encoding, FilmEncoding::Utf8WithMark);
    EXPECT_TRUE(write.reencoded);
    EXPECT_EQ(write.replacedCharacters, 2u);
    FilmRecord expected = lines.Record();
    expected.m_strPays = "??";
    EXPECT_TRUE(SameRecord(Read(write.bytes), expected));
    EXPECT_EQ(FilmLines::FromBytes(write.bytes).Texts(), texts);

    // A UTF-8 file stays UTF-8, without a mark it never had.
    const FilmLines utf8 =
        FilmLines::FromBytes(ReadBytes(SourcePath("examples/comedie-a-l-ete.Film")));
    ASSERT_EQ(utf8.Encoding(), FilmEncoding::Utf8);
    FilmTexts edited = utf8.Texts();
    edited.year = "1988";
    const FilmWrite kept = WriteFilm(utf8, edited);
    EXPECT_EQ(kept.encoding, FilmEncoding::Utf8);
    EXPECT_FALSE(kept.reencoded);
}

// UTF-16 text of ASCII and two-byte UTF-8, in either byte order (a test's own encoder).
std::string Utf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned code = std::uint8_t(utf8[i]);
        if (code >= 0xC0) code = (code & 0x1F) << 6 | (std::uint8_t(utf8[++i]) & 0x3F);
        const char units[2] = {char(code & 0xFF), char(code >> 8)};
        out += bigEndian ? units[1] : units[0];
        out += bigEndian ? units[0] : units[1];
    }
    return out;
}

// The lines of a UTF-16 film are where the reader finds them, and an edit keeps the file
// UTF-16 with its mark: the rest of the file, a lone surrogate and an odd last byte included,
// stays byte for byte.
TEST(FilmWriter, Utf16FilmIsReadAsTheReaderReadsItAndStaysUtf16) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        const std::string loneHigh = bigEndian ? "\xD8\x00"s : "\x00\xD8"s;
        const std::string bytes = mark + Utf16("Le Voyage\r\n", bigEndian) + loneHigh +
                                  Utf16("Jos\xC3\xA9\r\n1979\nFrance", bigEndian) + "!";
        const FilmLines lines = FilmLines::FromBytes(bytes);
        EXPECT_EQ(lines.Encoding(), bigEndian ? FilmEncoding::Utf16Be : FilmEncoding::Utf16Le);
        EXPECT_TRUE(lines.LinesKnown());
        FilmRecord read;
        EXPECT_EQ(ReadFilm(bytes, read), 2u);  // the lone surrogate and the odd byte
        EXPECT_TRUE(SameRecord(lines.Record(), read));
        EXPECT_EQ(lines.ReplacedCharacters(), 2u);
        FilmTexts texts = lines.Texts();
        EXPECT_EQ(texts.title, "Le Voyage");
        EXPECT_EQ(texts.director, "\xEF\xBF\xBDJos\xC3\xA9");
        EXPECT_EQ(texts.country, "France\xEF\xBF\xBD");
        EXPECT_EQ(WriteFilm(lines, texts).bytes, bytes);

        texts.year = "1980 \xC3\xA9t\xC3\xA9";
        const FilmWrite write = WriteFilm(lines, texts);
        ASSERT_TRUE(write.Ok());
        EXPECT_EQ(write.encoding, lines.Encoding());
        EXPECT_FALSE(write.reencoded);
        const std::size_t year = lines.Line(FilmField::Year).begin;
        EXPECT_EQ(write.bytes,
                  bytes.substr(0, year) + Utf16("1980 \xC3\xA9t\xC3\xA9\nFrance", bigEndian) + "!");
        EXPECT_EQ(Read(write.bytes).m_strAnnee, "1980 \xE9t\xE9");
        EXPECT_EQ(FilmLines::FromBytes(write.bytes).Texts(), texts);

        // Lines after the file's end take the file's line end, in UTF-16; after an odd last
        // byte no unit would fall in its place, so the film becomes UTF-8 with its mark.
        const std::string even = bytes.substr(0, bytes.size() - 1);
        const FilmLines evenLines = FilmLines::FromBytes(even);
        texts = evenLines.Texts();
        texts.summary = "Fin";
        EXPECT_EQ(WriteFilm(evenLines, texts).bytes,
                  even + Utf16("\r\n\r\n\r\n\r\nFin\r\n", bigEndian));
        texts = lines.Texts();
        texts.summary = "Fin";
        const FilmWrite moved = WriteFilm(lines, texts);
        EXPECT_EQ(moved.encoding, FilmEncoding::Utf8WithMark);
        EXPECT_TRUE(moved.reencoded);
        EXPECT_EQ(Read(moved.bytes).m_strPays, "France?");
        EXPECT_EQ(Read(moved.bytes).m_strResume, "Fin");
    }
}

TEST(FilmWriter, FieldsThatCannotBeStoredAreReportedOnTheirField) {
    struct Case {
        const char* name;
        void (*edit)(FilmTexts&);
        std::vector<FieldProblem> expected;
    };
    using K = FieldProblemKind;
    const Case cases[] = {
        {"line break in a one-line field",
         [](FilmTexts& t) { t.title = "Le\nVoyage"; },
         {{FilmField::Title, K::LineBreak, 0, 2, 0}}},
        {"CR in the summary",
         [](FilmTexts& t) { t.summary = "Fin.\r"; },
         {{FilmField::Summary, K::LineBreak, 0, 4, 0}}},
        {"NUL",
         [](FilmTexts& t) {
             t.year =
                 "19\0"
                 "79"s;
         },
         {{FilmField::Year, K::Nul, 0, 2, 0}}},
        {"not UTF-8",
         [](FilmTexts& t) {
             t.genre =
                 "Com\xE9"
                 "die";
         },
         {{FilmField::Genre, K::NotUtf8, 0, 3, 0}}},
        {"';' and a line break in cast names",
         [](FilmTexts& t) {
             t.cast = {"A", "B;C", "D\nE"};
         },
         {{FilmField::Cast, K::CastSeparator, 1, 1, 0}, {FilmField::Cast, K::LineBreak, 2, 1, 0}}},
        {"';' elsewhere is text", [](FilmTexts& t) { t.summary = "Un; deux"; }, {}},
        {"two fields, one problem each of a kind",
         [](FilmTexts& t) {
             t.director = "\r\n\r\n";
             t.duration = "\n";
         },
         {{FilmField::Director, K::LineBreak, 0, 0, 0},
          {FilmField::Duration, K::LineBreak, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        FilmTexts texts = SampleTexts();
        c.edit(texts);
        EXPECT_EQ(CheckFilmTexts(FilmLines(), texts), c.expected) << c.name;
        const FilmWrite write = WriteFilm(texts);
        EXPECT_EQ(write.problems, c.expected) << c.name;
        EXPECT_EQ(write.bytes.empty(), !c.expected.empty()) << c.name;
    }
    // A line that cannot be typed is no fault while it is left as it was read.
    const FilmLines odd = FilmLines::FromBytes("T\r\rD\n");
    EXPECT_EQ(odd.Texts().title, "T\r");
    FilmTexts texts = odd.Texts();
    texts.year = "1990";
    EXPECT_TRUE(CheckFilmTexts(odd, texts).empty());
    EXPECT_EQ(WriteFilm(odd, texts).bytes, "T\r\rD\n1990\n");
}

TEST(FilmWriter, FilmMustFitTheReadersLimit) {
    FilmTexts texts;
    texts.title = "T";
    // Eight CR LF and the title: the summary's room in Windows-1252.
    const std::size_t room = std::size_t(kMaxFilmBytes) - 17;
    texts.summary.assign(room, 'x');
    EXPECT_TRUE(WriteFilm(texts).Ok());
    texts.summary += "&";  // two bytes
    const FilmWrite over = WriteFilm(texts);
    EXPECT_EQ(
        over.problems,
        (std::vector<FieldProblem>{{FilmField::Summary, FieldProblemKind::FileTooLarge, 0, 0, 2}}));
}

TEST(FilmWriter, SavedFilmOpensAsTyped) {
    ScratchDir dir;
    const std::string path = dir.File("Kate.Film");
    FilmEdit edit;
    EXPECT_FALSE(edit.IsModified());
    edit.SetTexts(SampleTexts());
    EXPECT_TRUE(edit.IsModified());
    const FilmWrite write = edit.Write();
    ASSERT_TRUE(write.Ok());
    std::string error;
    ASSERT_TRUE(SaveFilmFile(path, write.bytes, error)) << error;
    edit.MarkSaved(write);
    EXPECT_FALSE(edit.IsModified());

    CVelorineDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_TRUE(SameRecord(doc, edit.Record()));
    FilmLines lines;
    ASSERT_TRUE(FilmLines::Load(path, lines, error)) << error;
    EXPECT_EQ(lines.Bytes(), write.bytes);
    EXPECT_EQ(lines.Texts(), SampleTexts());

    // A failed save says why and leaves the file as it was.
    EXPECT_FALSE(SaveFilmFile(dir.File("absent/Kate.Film"), write.bytes, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(FilmLines::Load(dir.File("absent.Film"), lines, error));
    EXPECT_EQ(lines.Bytes(), write.bytes);
}

TEST(FilmTexts, OneParagraphKeepsLineBreaksAsSpaces) {
    EXPECT_EQ(OneParagraph("Un\r\ndeux\rtrois\nquatre\n\n"), "Un deux trois quatre  ");
}

TEST(FilmFileName, TitleMadeSafeAsAFileName) {
    const std::string accents = "\xC3\xA9t\xC3\xA9";  // "été", two bytes a letter
    std::string longTitle = "x";                      // then 200 bytes end inside a letter
    for (int i = 0; i < 60; ++i) longTitle += accents + " ";
    const std::pair<std::string, std::string> cases[] = {
        {"Kate & Leopold", "Kate & Leopold"},
        {"AC/DC: Live?", "AC-DC- Live-"},
        {"  ..Le Voyage.. ", "Le Voyage"},
        {"Tab\there\r\n", "Tab-here--"},
        {"", "Sans titre"},
        {" . ", "Sans titre"},
        {longTitle, longTitle.substr(0, 198)},  // whole letters, the space at the end dropped
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(FilmFileName(title), name) << title;
}

}  // namespace
