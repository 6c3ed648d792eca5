/*
 * Checks the step from a collection entry, with its raw texts and lists, to the tidy fields of a
 * film. FilmYear and FilmDuration are tested alone on short texts. FilmFieldsOf is then tested on
 * whole entries, where it also has to choose among list values, join them and clean up spaces.
 */
#include <gtest/gtest.h>

#include "ExpectedFilm.h"

namespace velorine {
namespace {

TEST(FilmFields, YearIsTheFirstFourDigitRunOrTheText) {
    // A run counts only at exactly four digits: 19790512 is one run of eight and 12/05/79 has none
    // of four, so both stay whole.
    const struct {
        const char* text;
        const char* year;
    } cases[] = {
        {"1979", "1979"},         {"12/05/1979", "1979"},
        {"1979-05-12", "1979"},   {" May 12, 1979 ", "1979"},
        {"12/05/79", "12/05/79"}, {"19790512", "19790512"},
        {"vers 1980", "1980"},    {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilmYear(c.text), c.year) << c.text;
}

TEST(FilmFields, DurationInMinutesBecomesMnAndOtherTextStays) {
    // Only a whole number, alone or with a unit of minutes, is rewritten. 095 is taken as a number
    // and loses its zero, while 95.5 and 1h42 stay as typed.
    const struct {
        const char* text;
        const char* duration;
    } cases[] = {
        {"102", "102 mn"},
        {"102 min", "102 mn"},
        {"102min", "102 mn"},
        {"102 MIN.", "102 mn"},
        {"95 minutes", "95 mn"},
        {"95 mn", "95 mn"},
        {"095", "95 mn"},
        {"0", "0 mn"},
        {"1 h 42", "1 h 42"},
        {"1h42", "1h42"},
        {"102 s", "102 s"},
        {"95.5", "95.5"},
        {"environ 90", "environ 90"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilmDuration(c.text), c.duration) << c.text;
}

TEST(FilmFields, AnEntryReadsAsAPersonWouldTypeIt) {
    CollectionEntry entry;
    entry.title = "  Le   Voyage ";
    entry.directors = {"Anne Martin", " ", "Jean\tRoux"};
    // The first value that is not blank wins for year, country and genre, giving 1979, France and
    // Comédie. Directors are all kept and joined, and the blank one leaves no stray comma.
    entry.years = {"", "12/05/1979", "1981"};
    entry.countries = {"France", "Italie"};
    entry.genres = {" ", "Comédie", "Aventure"};
    entry.duration = "95";
    entry.cast = {"Paul Durand", "", " Marie  Leroy "};
    entry.summary = "Un voyage.\nDeuxième paragraphe.\n\n Fin.";
    EXPECT_EQ(FilmFieldsOf(entry),
              VoyageFilm("Anne Martin, Jean Roux", "Un voyage. Deuxième paragraphe. Fin."));
    EXPECT_EQ(FilmFieldsOf(CollectionEntry{}), FilmTexts{});
}

TEST(FilmFields, DecomposedLettersAreComposed) {
    // "Été" with its accent as a mark of its own, as some systems write it: one letter that
    // Windows-1252 has, not "E?" on the cover.
    CollectionEntry entry;
    // Spelled as bytes, since the composed and decomposed forms look alike on screen. A hex escape
    // also swallows any hex digits after it; here the letter t ends it.
    entry.title = "E\xCC\x81te\xCC\x81";
    entry.cast = {"Zoe\xCC\x88"};
    entry.summary = "Cafe\xCC\x81";
    const FilmTexts film = FilmFieldsOf(entry);
    EXPECT_EQ(film.title, "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(film.cast, std::vector<std::string>{"Zo\xC3\xAB"});
    EXPECT_EQ(film.summary, "Caf\xC3\xA9");
    // Nothing else changes: a U+FEFF at the start stays (a fuzz find).
    entry.title = "\xEF\xBB\xBF";
    EXPECT_EQ(FilmFieldsOf(entry).title, "\xEF\xBB\xBF");
}

}  // namespace
}  // namespace velorine
