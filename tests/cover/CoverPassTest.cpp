// The cover pass as recorded calls: geometry, objects, spine title and back texts, exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "platform/RecordingSurface.h"
#include "settings/CoverStyle.h"

using namespace velorine;

namespace {

std::vector<std::string> Trace(const CVelorineDoc& doc, const CoverStyleRecord& style,
                               SurfaceMetrics metrics = {}) {
    RecordingSurface surface(metrics);
    DrawCover(surface, doc, style, nullptr);
    return surface.Calls();
}

bool Contains(const std::vector<std::string>& calls, const std::string& line) {
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

std::vector<std::string> Named(const std::vector<std::string>& calls, const std::string& op) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(op + " ", 0) == 0) out.push_back(c);
    return out;
}

struct FrameCase {
    int widthMm, heightMm;
    std::vector<std::string> expected;  // in this order, among the pass's calls
};

TEST(CoverFrame, GeometryFollowsThePageCentre) {
    const FrameCase cases[] = {
        {297,
         210,
         {"MoveTo 13250 -500", "LineTo 13250 -20500", "MoveTo 16450 -500", "LineTo 16450 -20500",
          "Rectangle 1850 -650 27850 -20350", "Rectangle 13450 -850 16250 -4750"}},
        // Portrait: the cover's ends fall outside the page; nothing is scaled to fit.
        {210,
         297,
         {"MoveTo 8900 -4850", "LineTo 8900 -24850", "MoveTo 12100 -4850", "LineTo 12100 -24850",
          "Rectangle -2500 -5000 23500 -24700", "Rectangle 9100 -5200 11900 -9100"}},
        // A display of 320 x 240 mm.
        {320, 240, {"Rectangle 3000 -2150 29000 -21850"}},
    };
    CVelorineDoc doc;
    for (const auto& c : cases) {
        SurfaceMetrics m;
        m.widthMm = c.widthMm;
        m.heightMm = c.heightMm;
        const auto calls = Trace(doc, CoverStyleRecord{}, m);
        auto it = calls.begin();
        for (const auto& line : c.expected) {
            it = std::find(it, calls.end(), line);
            ASSERT_NE(it, calls.end()) << c.widthMm << "x" << c.heightMm << ": " << line;
        }
    }
}

TEST(CoverFrame, ObjectsOfEachFigureAreSelectedThenRestored) {
    CoverStyleRecord style;
    style.CouleurFondVelorine = 0x00112233;
    style.CouleurTourVelorine = 0x00445566;
    style.CouleurFondPetiteAffiche = 0x00778899;
    style.CouleurTourPetiteAffiche = 0x00AABBCC;
    CVelorineDoc doc;
    const auto calls = Trace(doc, style);
    const std::vector<std::string> expected = {
        "SetMapMode 3",
        "IsPrinting -> 1",
        "GetDeviceCaps 4 -> 297",
        "GetDeviceCaps 6 -> 210",
        "MoveTo 13250 -500",
        "LineTo 13250 -20500",
        "MoveTo 16450 -500",
        "LineTo 16450 -20500",
        "SelectObject brush 0x00112233",
        "SelectObject pen 0 0 0x00445566",
        "Rectangle 1850 -650 27850 -20350",
        "SelectObject brush 0x00FFFFFF",
        "SelectObject pen 0 0 0x00000000",
        "SelectObject brush 0x00778899",
        "SelectObject pen 0 5 0x00AABBCC",
        "Rectangle 13450 -850 16250 -4750",
        "SelectObject brush 0x00FFFFFF",
        "SelectObject pen 0 0 0x00000000",
    };
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + long(expected.size())),
              expected);
    // Every font is selected back too: the pass ends with the surface's default font current.
    const auto fonts = Named(calls, "SelectObject font");
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back(), "SelectObject font 0 0 400 \"System\"");
    EXPECT_EQ(fonts.size() % 2, 0u);
    EXPECT_EQ(calls.back(), "SetBkMode 2");
}

TEST(CoverFrame, PictureBackgroundDrawsNoCoverRectangle) {
    CoverStyleRecord style;
    style.IsFondImage = 1;
    CVelorineDoc doc;
    const auto rectangles = Named(Trace(doc, style), "Rectangle");
    EXPECT_EQ(rectangles, std::vector<std::string>{"Rectangle 13450 -850 16250 -4750"});
}

TEST(SpineTitle, SplitsAtTheSpaceNearestTheMiddle) {
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"Le Grand Voyage", {"Le Grand", "Voyage"}},
        {"Cent ans plus tard", {"Cent ans", "plus tard"}},
        {"Un ami a la mer", {"Un ami a", "la mer"}},  // a tie: the space after the middle wins
        {"Abracadabrantesque", {"", ""}},
        {"Ab cdefghijklmn", {"Ab", "cdefghijklmn"}},  // far from the middle, still found
        {"abcdefghijklm ", {"abcdefghijklm", ""}},
    };
    for (const auto& [title, lines] : cases) EXPECT_EQ(SplitSpineTitle(title), lines) << title;
}

struct SpineCase {
    std::string title;
    std::vector<std::string> lines;  // the texts written, in order
    int fontHeight;                  // logical units at 300 dpi, 0 when no font is made
};

// Where the lines go, from Xc, by escapement: the glyphs' tops face the front panel at 2700
// and the back panel at 900, so the places mirror about the spine's centre line.
struct SpinePlacement {
    int escapement;
    int problemeTitre;  // on a printing surface, 1 gives escapement 900
    int oneLine, first, second;
};

TEST(SpineTitle, LengthDecidesLinesSizeAndPlace) {
    const std::string title101(101, 'x');
    const SpineCase cases[] = {
        {"La Belle Vie", {"La Belle Vie"}, -1761},
        {"La Belle Vies", {"La Belle", "Vies"}, -1228},
        {"Le Chat & la Souris", {"Le Chat &", "la Souris"}, -1228},
        {"Abracadabrantesque", {"", ""}, -1228},
        {title101, {}, 0},
        {"", {""}, -1761},
    };
    const SpinePlacement placements[] = {{2700, 0, -700, 200, -1000}, {900, 1, 700, -200, 1000}};
    for (const SpinePlacement& p : placements)
        for (const auto& c : cases) {
            CVelorineDoc doc;
            doc.m_strTitre = c.title;
            CoverStyleRecord style;
            style.ProblemeTitre = p.problemeTitre;
            const auto calls = Trace(doc, style);
            std::vector<std::string> expected;
            const std::vector<int> xs =
                c.lines.size() == 1 ? std::vector<int>{p.oneLine} : std::vector{p.first, p.second};
            for (std::size_t i = 0; i < c.lines.size(); ++i)
                expected.push_back("TextOut " + std::to_string(14850 + xs[i]) + " -12550 \"" +
                                   c.lines[i] + "\"");
            EXPECT_EQ(Named(calls, "TextOut"), expected) << c.title << " at " << p.escapement;
            const auto fonts = Named(calls, "SelectObject font");
            const std::string spineFont = "SelectObject font " + std::to_string(c.fontHeight) +
                                          " " + std::to_string(p.escapement) +
                                          " 700 \"Times New Roman\"";
            EXPECT_EQ(c.fontHeight != 0, Contains(fonts, spineFont)) << c.title;
            // The back title shows every title, whatever its length.
            EXPECT_EQ(Named(calls, "DrawText").front().rfind("DrawText \"" + c.title + "\"", 0),
                      0u);
        }
}

// "&&" writes an ampersand on the back (DrawText's prefix rule), so the spine draws it as one
// '&' too, and its lengths are those of the text drawn; a single '&' stays as it is there.
TEST(SpineTitle, AmpersandReadsTheSameOnTheSpineAsOnTheBack) {
    const std::string title101 = "&&" + std::string(48, 'x') + " " + std::string(50, 'y');
    const SpineCase cases[] = {
        {"Kate && Leopold", {"Kate &", "Leopold"}, -1228},
        {"Le Chat && la Souris", {"Le Chat &", "la Souris"}, -1228},
        {"Le Chat & la Souris", {"Le Chat &", "la Souris"}, -1228},
        {"Tom && Jerry", {"Tom & Jerry"}, -1761},
        {"Bonnie && Cly", {"Bonnie & Cly"}, -1761},  // 13 bytes stored, 12 drawn: one line
        {"Tom &&& Jerry", {"Tom && Jerry"}, -1761},
        {title101, {"&" + std::string(48, 'x'), std::string(50, 'y')}, -1228},
    };
    for (const auto& c : cases) {
        CVelorineDoc doc;
        doc.m_strTitre = c.title;
        const auto calls = Trace(doc, CoverStyleRecord{});
        const std::vector<int> xs =
            c.lines.size() == 1 ? std::vector<int>{-700} : std::vector<int>{200, -1000};
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            expected.push_back("TextOut " + std::to_string(14850 + xs[i]) + " -12550 \"" +
                               c.lines[i] + "\"");
        EXPECT_EQ(Named(calls, "TextOut"), expected) << c.title;
        EXPECT_TRUE(Contains(
            Named(calls, "SelectObject font"),
            "SelectObject font " + std::to_string(c.fontHeight) + " 2700 700 \"Times New Roman\""))
            << c.title;
        // The back gets the title as stored: its prefix rule draws "&&" as one '&'.
        EXPECT_EQ(Named(calls, "DrawText").front().rfind("DrawText \"" + c.title + "\"", 0), 0u);
    }
}

TEST(SpineTitle, PrintingCorrectionTurnsTheTitleOnPaperOnly) {
    struct Case {
        bool printing;
        int problemeTitre;
        int escapement;
    };
    for (const Case c :
         {Case{true, 1, 900}, Case{false, 1, 2700}, Case{true, 0, 2700}, Case{false, 0, 2700}}) {
        CoverStyleRecord style;
        style.ProblemeTitre = c.problemeTitre;
        SurfaceMetrics m;
        m.printing = c.printing;
        CVelorineDoc doc;
        doc.m_strTitre = "Le Voyage";
        const auto calls = Trace(doc, style, m);
        EXPECT_TRUE(Contains(calls, "SelectObject font -1761 " + std::to_string(c.escapement) +
                                        " 700 \"Times New Roman\""))
            << c.printing << c.problemeTitre;
    }
}

TEST(CoverTexts, FontHeightsFollowTheDeviceResolution) {
    // tenths of a point -> LOGPIXELSY * tenths / 720 whole pixels -> 0.01 mm
    struct Case {
        int dpi;
        std::vector<int> heights;  // spine 50 pt, back title 25 pt, other texts 15 pt
    };
    for (const Case& c : {Case{300, {-1761, -881, -525}}, Case{96, {-1746, -873, -529}},
                          Case{600, {-1761, -881, -529}}}) {
        SurfaceMetrics m;
        m.dpi = c.dpi;
        CVelorineDoc doc;
        const auto fonts = Named(Trace(doc, CoverStyleRecord{}, m), "SelectObject font");
        for (int h : c.heights) {
            const std::string prefix = "SelectObject font " + std::to_string(h) + " ";
            EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(),
                                    [&](const std::string& f) { return f.rfind(prefix, 0) == 0; }))
                << c.dpi << " dpi: " << h;
        }
    }
}

TEST(CoverTexts, BackTextsGoIntoTheirBoxesWithTheirColoursAndFormats) {
    CVelorineDoc doc;
    doc.m_strTitre = "T";
    doc.m_strRealisateur = "Film de R";
    doc.m_strAnnee = "1979";
    doc.m_strPays = "France";
    doc.m_strType =
        "Com\xE9"
        "die";
    doc.m_strDuree = "95 mn";
    doc.m_strActeurs = "Avec...\nA\nB";
    doc.m_strResume = "R\xE9sum\xE9 \"cit\xE9\" \\ fin";
    CoverStyleRecord style;
    style.CouleurTitreTranche = 0x00000001;
    style.CouleurTitre = 0x00000002;
    style.CouleurRealisateur = 0x00000003;
    style.CouleurActeurs = 0x00000004;
    style.CouleurResume = 0x00000005;
    style.CouleurAnnee = 0x00000006;
    style.CouleurPays = 0x00000007;
    style.CouleurType = 0x00000008;
    style.CouleurDuree = 0x00000009;
    const auto calls = Trace(doc, style);

    // Each back text: its colour, its font, the text in its box, the previous font back.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"0x00000002 -881", "DrawText \"T\" 2050 -1210 13050 -4410 17"},
        {"0x00000003 -525", "DrawText \"Film de R\" 2050 -4620 13050 -5420 17"},
        {"0x00000004 -525", "DrawText \"Avec...\\nA\\nB\" 2050 -5630 13050 -9450 17"},
        {"0x00000005 -525",
         "DrawText \"R\\xE9sum\\xE9 \\\"cit\\xE9\\\" \\\\ fin\" 2050 -9750 13050 -18400 16"},
        {"0x00000006 -525", "DrawText \"1979\" 2050 -18600 4260 -20110 21"},
        {"0x00000007 -525", "DrawText \"France\" 4260 -18600 7940 -20110 21"},
        {"0x00000008 -525", "DrawText \"Com\\xE9die\" 7940 -18600 11060 -20110 21"},
        {"0x00000009 -525", "DrawText \"95 mn\" 11060 -18600 13050 -20110 21"},
    };
    auto it = std::find(calls.begin(), calls.end(), "SetTextAlign 0");
    ASSERT_NE(it, calls.end());
    for (const auto& [colourAndHeight, drawText] : expected) {
        std::istringstream parts(colourAndHeight);
        std::string colour, height;
        parts >> colour >> height;
        const std::vector<std::string> block = {
            "SetTextColor " + colour,
            "GetDeviceCaps 90 -> 300",
            "SelectObject font " + height + " 0 700 \"Times New Roman\"",
            drawText,
            "SelectObject font 0 0 400 \"System\"",
        };
        ASSERT_GE(calls.end() - it, 6);
        EXPECT_EQ(std::vector<std::string>(it + 1, it + 6), block) << drawText;
        it += 5;
    }
    EXPECT_TRUE(Contains(calls, "SetTextColor 0x00000001"));
}

// The cover's words before the director and above the cast come from the style: the reader's
// as they are by default, another's in their place, none when empty (and then no line for the
// cast's); a text that does not begin with the reader's words is left as it is.
TEST(CoverTexts, TheWordsBeforeTheDirectorAndTheCastAreTheStyles) {
    CVelorineDoc doc;
    doc.m_strRealisateur = "Film de R";
    doc.m_strActeurs = "Avec...\nA\nB";
    const struct {
        const char* director;
        const char* cast;
        std::string drawnDirector, drawnCast;
    } cases[] = {
        {"Film de ", "Avec...", "Film de R", "Avec...\\nA\\nB"},
        {"Directed by ", "Starring", "Directed by R", "Starring\\nA\\nB"},
        {"", "", "R", "A\\nB"},
        {"R\u00e9alis\u00e9 par ", "\u00c0 l'affiche", "R\\xE9alis\\xE9 par R",
         "\\xC0 l'affiche\\nA\\nB"},
    };
    for (const auto& c : cases) {
        CoverStyleRecord style;
        style.PrefixeRealisateur = c.director;
        style.PrefixeActeurs = c.cast;
        const auto texts = Named(Trace(doc, style), "DrawText");
        ASSERT_EQ(texts.size(), 8u);
        EXPECT_EQ(texts[1].rfind("DrawText \"" + c.drawnDirector + "\" ", 0), 0u) << texts[1];
        EXPECT_EQ(texts[2].rfind("DrawText \"" + c.drawnCast + "\" ", 0), 0u) << texts[2];
    }
    CoverStyleRecord english;
    english.PrefixeRealisateur = "Directed by ";
    doc.m_strRealisateur = "R";
    EXPECT_EQ(Named(Trace(doc, english), "DrawText")[1].rfind("DrawText \"R\" ", 0), 0u);
}

}  // namespace
