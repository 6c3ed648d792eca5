// Texts made to fit: smaller in steps down to 70 % until nothing is cut, then only their whole
// lines (a cast's whole names), said in the notes; a text that fits is drawn as it always is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "cover/CoverCases.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"

using namespace velorine;

namespace {

std::string Cast(int names) {
    std::string cast = "Avec...";
    for (int i = 1; i <= names; ++i) cast += "\nActeur num\xE9ro " + std::to_string(i);
    return cast;
}

std::string Lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "\nLigne " : "Ligne ") + std::to_string(i);
    return text;
}

struct Drawn {
    std::vector<CoverTextDrawn> texts;
    std::vector<std::string> strings;  // each text as drawn
    const CoverTextDrawn* Of(FilmField field, bool spine = false) const {
        for (const CoverTextDrawn& t : texts)
            if (t.field == field && (t.box == nullptr) == spine) return &t;
        return nullptr;
    }
    std::string StringOf(FilmField field) const {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].field == field && texts[i].box) return strings[i];
        return {};
    }
};

// The cover drawn as the renderer's PNG page is, at 300 dpi, what its pass told of its texts.
Drawn Draw(const CVelorineDoc& film, const CoverLayout& layout, bool fit) {
    Drawn drawn;
    PageSetup setup;
    setup.layout = layout;
    setup.textDrawn = [&drawn](const CoverTextDrawn& t) {
        drawn.texts.push_back(t);
        drawn.strings.emplace_back(t.text);
    };
    CoverStyleRecord style;
    style.ReduireTextes = fit;
    QImage page(PixelSize(setup.page, setup.dpi), QImage::Format_RGB32);
    QPainter painter(&page);
    DrawCoverPage(painter, film, style, nullptr, setup);
    return drawn;
}

std::vector<std::string> Notes(const CVelorineDoc& film, const CoverLayout& layout) {
    CoverStyleRecord style;
    style.ReduireTextes = 1;
    PageSetup setup;
    setup.layout = layout;
    return TextFitNotes(film, style, setup);
}

void Fill(CVelorineDoc& film) {
    film.m_strTitre = "Le Voyage";
    film.m_strRealisateur = "Film de H\xE9l\xE8ne Marchand";
    film.m_strActeurs = Cast(2);
    film.m_strResume = "Deux cousins traversent la France.";
}

TEST(FitTexts, ATwelveNameCastIsDrawnSmallerAndWholeWhereItCanBe) {
    CVelorineDoc film;
    Fill(film);
    film.m_strActeurs = Cast(12);
    // The DVD's cast box: whole, made smaller.
    const Drawn dvd = Draw(film, CaseLayout({CoverCase::Dvd}), true);
    ASSERT_NE(dvd.Of(FilmField::Cast), nullptr);
    EXPECT_LT(dvd.Of(FilmField::Cast)->percent, 100);
    EXPECT_GE(dvd.Of(FilmField::Cast)->percent, kSmallestFitPercent);
    EXPECT_EQ(dvd.StringOf(FilmField::Cast), film.m_strActeurs);
    EXPECT_FALSE(dvd.Of(FilmField::Cast)->fit.cutBelow);
    EXPECT_EQ(Notes(film, CaseLayout({CoverCase::Dvd})), std::vector<std::string>{});
    // The video cassette's holds nine lines at 70 %: the first eight names, whole.
    const Drawn vhs = Draw(film, VideoCassetteLayout(), true);
    EXPECT_EQ(vhs.Of(FilmField::Cast)->percent, kSmallestFitPercent);
    EXPECT_EQ(vhs.StringOf(FilmField::Cast), Cast(8));
    EXPECT_EQ(vhs.Of(FilmField::Cast)->leftOut, 4);
    EXPECT_FALSE(vhs.Of(FilmField::Cast)->fit.cutBelow);
    EXPECT_EQ(Notes(film, VideoCassetteLayout()),
              std::vector<std::string>{"cast too long even at 70 %: 4 names left out"});
    // Without the option, the Parts' cut.
    const Drawn parts = Draw(film, VideoCassetteLayout(), false);
    EXPECT_EQ(parts.Of(FilmField::Cast)->percent, 100);
    EXPECT_EQ(parts.StringOf(FilmField::Cast), film.m_strActeurs);
    EXPECT_TRUE(parts.Of(FilmField::Cast)->fit.cutBelow);
}

TEST(FitTexts, WhatIsLeftOutIsCountedInWholeLinesOrNames) {
    struct Case {
        const char* what;
        FilmField field;
        std::string text;
        int leftOut;
        std::string note;
    };
    // A summary of 40 short lines shows 21 at 70 %; a name wrapped to two lines is left out
    // whole, never drawn by half.
    const std::string longName = "Avec...\nA\nB\nC\nD\nE\nF\nG\n" + std::string(60, 'x') + " " +
                                 std::string(60, 'y') + "\nI";
    const Case cases[] = {
        {"summary", FilmField::Summary, Lines(40), 19,
         "summary too long even at 70 %: 19 lines left out"},
        {"cast", FilmField::Cast, longName, 2, "cast too long even at 70 %: 2 names left out"},
    };
    for (const Case& c : cases) {
        CVelorineDoc film;
        Fill(film);
        film.*FilmRecord::Member(c.field) = c.text;
        const Drawn drawn = Draw(film, VideoCassetteLayout(), true);
        const CoverTextDrawn* t = drawn.Of(c.field);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->leftOut, c.leftOut) << c.what;
        EXPECT_FALSE(t->fit.cutBelow) << c.what;
        const std::string shown = drawn.StringOf(c.field);
        EXPECT_EQ(c.text.rfind(shown, 0), 0u) << c.what << ": the text's start";
        EXPECT_EQ(c.text[shown.size()], '\n') << c.what << ": cut at a line's end";
        EXPECT_EQ(Notes(film, VideoCassetteLayout()), std::vector<std::string>{c.note}) << c.what;
    }
}

TEST(FitTexts, TextsThatFitOrCannotShrinkIntoTheirBoxAreDrawnAsTheyAre) {
    CVelorineDoc film;
    Fill(film);
    // One word wider than its box at any size: cut at its sides however small, so at its size.
    film.m_strType = "Science-fiction-fantastique";
    const Drawn drawn = Draw(film, VideoCassetteLayout(), true);
    for (const CoverTextDrawn& t : drawn.texts) EXPECT_EQ(t.percent, 100) << int(t.field);
    EXPECT_EQ(Notes(film, VideoCassetteLayout()),
              std::vector<std::string>{"genre clipped at the sides: a word wider than its box"});
}

// A title longer than the spine is made smaller until its lines fit between the small poster and
// the cover's edge; a narrow spine's single line the same along its strip.
TEST(FitTexts, ASpineTitleIsMadeSmallerUntilItFitsItsStrip) {
    std::string words;
    while (words.size() < 96) words += "Mot ";
    const struct {
        CoverLayout layout;
        std::string title;
    } cases[] = {
        {VideoCassetteLayout(), words.substr(0, 50)},
        {CaseLayout({CoverCase::SlimDvd}), words.substr(0, 96)},
    };
    for (const auto& c : cases) {
        CVelorineDoc film;
        Fill(film);
        film.m_strTitre = c.title;
        EXPECT_TRUE(Draw(film, c.layout, false).Of(FilmField::Title, true)->fit.extent >
                    c.layout.spineTitle.strips.front().room);
        const Drawn fitted = Draw(film, c.layout, true);
        const CoverTextDrawn* spine = fitted.Of(FilmField::Title, true);
        ASSERT_NE(spine, nullptr);
        EXPECT_LT(spine->percent, 100);
        for (const CoverTextDrawn& t : fitted.texts)
            if (!t.box) {
                EXPECT_LE(t.fit.extent, c.layout.spineTitle.strips.front().room);
            }
    }
}

}  // namespace
