#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ExpectedFilm.h"
#include "collection/CsvCollection.h"
#include "collection/EntryPictures.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

const CollectionFile kFile{"films.csv", "/home/moi/films", "films"};

Collection ReadCsv(const std::string& text) {
    Collection collection;
    std::string error;
    EXPECT_TRUE(ReadCsvCollection(text, kFile, collection, error)) << error;
    return collection;
}

std::string CsvError(const std::string& text) {
    Collection collection;
    std::string error;
    EXPECT_FALSE(ReadCsvCollection(text, kFile, collection, error));
    return error;
}

TEST(CsvCollection, ReadsAFrenchSpreadsheetWithQuotedLineBreaks) {
    const std::string path = TestDataPath("collection/films.csv");
    Collection collection;
    std::string error;
    ASSERT_TRUE(ReadCollection(path, collection, error)) << error;
    EXPECT_EQ(collection.format, "CSV");
    ASSERT_EQ(collection.entries.size(), 2u);
    EXPECT_EQ(collection.skipped, 1u);
    EXPECT_EQ(collection.warnings, std::vector<std::string>{path + ": columns ignored: Note"});

    const CollectionEntry& voyage = collection.entries[0];
    EXPECT_EQ(voyage.source, path + ": line 2 « Le Voyage »");
    EXPECT_EQ(voyage.summary, "Un voyage \"inattendu\".\nDeuxième paragraphe.");
    EXPECT_EQ(voyage.picture.kind, EntryPicture::Kind::kFile);
    EXPECT_EQ(voyage.picture.location,
              std::filesystem::path(path).parent_path().string() + "/affiches/voyage.jpg");
    EXPECT_EQ(FilmFieldsOf(voyage),
              VoyageFilm("Anne Martin", "Un voyage \"inattendu\". Deuxième paragraphe."));

    // The record after the quoted line break starts two lines further on.
    const CollectionEntry& cent = collection.entries[1];
    EXPECT_EQ(cent.source, path + ": line 6 « Cent ans plus tard »");
    EXPECT_EQ(cent.picture.kind, EntryPicture::Kind::kUrl);
    EXPECT_EQ(cent.picture.location, "https://example.org/cent.jpg");
    EXPECT_EQ(FilmFieldsOf(cent), (FilmTexts{"Cent ans plus tard",
                                             "Jean Roux, Luc Petit",
                                             "1981",
                                             "Italie",
                                             "Drame",
                                             "102 mn",
                                             {"Zoé Blanc", "Léo Noir"},
                                             ""}));
}

TEST(CsvCollection, HeadersInEitherLanguageAnyCaseAndAccentAnySeparator) {
    const char* headers[] = {
        "Title,Director,Year,Country,Genre,Running Time,Cast,Plot,Poster",
        "TITRE;REALISATEUR;ANNÉE;PAYS;GENRE;DURÉE;ACTEURS;SYNOPSIS;IMAGE",
        "titre\tréalisateur\tannee\tpays\tgenre\tduree\tactors\tsummary\taffiche",
        " Titre ;Réalisateur;Année;Pays;Genre;running_time;Cast;Résumé;Poster",
        "\"Titre\",\"Réalisateur\",\"Year\",Country,Genre,Duration,Acteurs,Resume,Affiche",
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        std::string line = "T|D|1979|P|G|90|A|S|p.jpg";
        const char separator = std::string(header).find('\t') != std::string::npos  ? '\t'
                               : std::string(header).find(';') != std::string::npos ? ';'
                                                                                    : ',';
        std::replace(line.begin(), line.end(), '|', separator);
        const Collection collection = ReadCsv(std::string(header) + "\n" + line + "\n");
        ASSERT_EQ(collection.entries.size(), 1u);
        EXPECT_TRUE(collection.warnings.empty());
        EXPECT_EQ(FilmFieldsOf(collection.entries[0]),
                  (FilmTexts{"T", "D", "1979", "P", "G", "90 mn", {"A"}, "S"}));
        EXPECT_EQ(collection.entries[0].picture.location, "/home/moi/films/p.jpg");
    }
}

TEST(CsvCollection, Windows1252AndUtf8WithItsMarkReadTheSame) {
    for (const std::string& bytes :
         {std::string("Titre;R\xE9sum\xE9\r\n\xC9t\xE9;\x80 \x9C\r\n"),
          std::string("\xEF\xBB\xBFTitre;R\xC3\xA9sum\xC3\xA9\r\n\xC3\x89t\xC3\xA9;\xE2\x82\xAC "
                      "\xC5\x93\r\n")}) {
        const Collection collection = ReadCsv(bytes);
        ASSERT_EQ(collection.entries.size(), 1u);
        EXPECT_EQ(collection.entries[0].title, "Été");
        EXPECT_EQ(collection.entries[0].summary, "€ œ");
    }
}

TEST(CsvCollection, QuotesFollowTheRfcAndForgiveWhatSpreadsheetsDo) {
    const Collection collection = ReadCsv(
        "Titre,Acteurs,Résumé\n"
        "\"A, B\",\"Un\nDeux\r\nTrois\",\"Il dit \"\"oui\"\"\"\n"
        "Sans \"guillemets\",,\"fin\"texte\n"
        "\r\n"
        "Dernier,\"\",\n");
    ASSERT_EQ(collection.entries.size(), 3u);
    EXPECT_EQ(collection.entries[0].title, "A, B");
    EXPECT_EQ(collection.entries[0].cast, (std::vector<std::string>{"Un", "Deux", "Trois"}));
    EXPECT_EQ(collection.entries[0].summary, "Il dit \"oui\"");
    EXPECT_EQ(collection.entries[1].title, "Sans \"guillemets\"");
    EXPECT_EQ(collection.entries[1].summary, "fintexte");
    EXPECT_EQ(collection.entries[2].title, "Dernier");
    EXPECT_EQ(collection.entries[2].source, "films.csv: line 7 « Dernier »");
}

TEST(CsvCollection, ColumnsOfNoKnownNameAndRepeatsAreIgnoredAndListedOnce) {
    const Collection collection =
        ReadCsv("Note;Titre;Prix;;Title;Genre\n4;A;10;x;B;Drame\n5;C;12;y;D;Policier\n");
    EXPECT_EQ(collection.warnings,
              std::vector<std::string>{"films.csv: columns ignored: Note, Prix, Title"});
    ASSERT_EQ(collection.entries.size(), 2u);
    EXPECT_EQ(collection.entries[1].title, "C");
    EXPECT_EQ(collection.entries[1].genres, std::vector<std::string>{"Policier"});
}

TEST(CsvCollection, RefusesWhatItCannotReadRight) {
    EXPECT_EQ(CsvError(""), "no title column (titre or title) in the header line");
    EXPECT_EQ(CsvError("Nom;Année\nA;1979\n"),
              "no title column (titre or title) in the header line");
    EXPECT_EQ(CsvError("Titre;Année\nA;1979\n\"B;C\";1980;x\n"),
              "line 3: more fields than the 2 of the header line");
    EXPECT_EQ(CsvError("Titre;Résumé\nA;\"ouvert\nB;1980\n"),
              "line 2: a quoted field is not closed");
    EXPECT_EQ(CsvError("\"Titre;Année\n"), "line 1: a quoted field is not closed");
    EXPECT_EQ(CsvError(std::string(kMaxCsvColumns, ',') + "Titre\n"), "more than 16384 columns");
}

TEST(CsvCollection, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    ScratchDir dir;
    const std::string path = dir.File("grand.csv");
    WriteBytes(path, "Titre\nA\n");
    ASSERT_EQ(::truncate(path.c_str(), off_t(kMaxCollectionTextBytes) + 1), 0);
    Collection collection;
    collection.format = "unchanged";
    std::string error;
    EXPECT_FALSE(ReadCollection(path, collection, error));
    EXPECT_EQ(error, "File too large (a collection of XML or CSV has at most 64 MiB)");
    EXPECT_EQ(collection.format, "unchanged");
}

TEST(CsvCollection, AFileMixingUtf8AndWindows1252IsReadAsWindows1252WithAWarning) {
    // Line 3 pasted from a UTF-8 file into a Windows-1252 one.
    const Collection collection =
        ReadCsv("titre;pays\r\nL'\xE9t\xE9;France\r\nL'\xC3\xA9t\xC3\xA9;France\r\n");
    ASSERT_EQ(collection.entries.size(), 2u);
    EXPECT_EQ(collection.entries[0].title, "L'\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(collection.warnings,
              std::vector<std::string>{"films.csv: line 3 is in UTF-8 and line 2 in Windows-1252: "
                                       "the whole file is read as Windows-1252"});
    for (const char* text : {"titre\n\xE9t\xE9\n", "titre\n\xC3\xA9t\xC3\xA9\n",
                             "\xEF\xBB\xBFtitre\n\xC3\xA9t\xC3\xA9\n\xE9\n"})
        EXPECT_TRUE(ReadCsv(text).warnings.empty()) << text;
}

TEST(CsvCollection, EntriesArePackedInAFewBytesEach) {
    std::string text = "titre,realisateur,acteurs\n";
    for (int i = 0; i < 100000; ++i)
        text += "Film " + std::to_string(i) + ",Anne Martin,Paul Durand;Marie Leroy\n";
    const Collection collection = ReadCsv(text);
    ASSERT_EQ(collection.entries.size(), 100000u);
    // Each entry's 43 bytes of text and a few more: not the kilobyte and a half an entry
    // unpacked takes.
    EXPECT_LT(collection.entries.PackedBytes(), 100000u * 100);
    const CollectionEntry last = collection.entries.back();
    EXPECT_EQ(last.title, "Film 99999");
    EXPECT_EQ(last.cast, (std::vector<std::string>{"Paul Durand", "Marie Leroy"}));
    EXPECT_EQ(last.source, "films.csv: line 100001 \xC2\xAB Film 99999 \xC2\xBB");
}

}  // namespace
}  // namespace velorine
