// The notes on texts a cover does not show whole: which text, and how it is cut.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string>
#include <vector>

#include "film/FilmReader.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

using Notes = std::vector<std::string>;

std::string Repeated(const std::string& piece, std::size_t size) {
    std::string out;
    while (out.size() < size) out += piece;
    out.resize(size);
    return out;
}

// A film whose texts all fit, with one field changed.
struct Case {
    const char* what;
    std::string FilmRecord::*field;
    std::string text;
    Notes notes;
};

const std::string kWords = "Un long r\xE9sum\xE9 qui d\xE9passe sa bo\xEEte. ";

const Case kCases[] = {
    {"a title that fits everywhere", &FilmRecord::m_strTitre, "Le Grand Voyage", {}},
    {"a 12-byte title without a space, whole at 50 pt",
     &FilmRecord::m_strTitre,
     "Abracadabran",
     {}},
    {"a 101-byte title",
     &FilmRecord::m_strTitre,
     Repeated("Mot ", 101),
     {"title too long for the spine: not drawn", "title clipped after 3 lines"}},
    {"a 13-byte title without a space",
     &FilmRecord::m_strTitre,
     "Abracadabrant",
     {"title too long for the spine without a space to split it: not drawn"}},
    {"a 40-byte title, its lines within the spine",
     &FilmRecord::m_strTitre,
     Repeated("Mot ", 40),
     {}},
    {"a 50-byte title, its lines longer than the spine",
     &FilmRecord::m_strTitre,
     Repeated("Mot ", 50),
     {"title longer than the spine: runs over the small poster and off the cover"}},
    {"a 100-byte title",
     &FilmRecord::m_strTitre,
     Repeated("Mot ", 100),
     {"title longer than the spine: runs over the small poster and off the cover",
      "title clipped after 3 lines"}},
    {"a director of two lines",
     &FilmRecord::m_strRealisateur,
     "Film de Marie-Christine de La Tour du Pin-Chambly",
     {"director clipped after 1 line"}},
    {"a cast of six lines and a line feed",
     &FilmRecord::m_strActeurs,
     "Avec...\nA\nB\nC\nD\nE\n",
     {}},
    {"a cast of seven lines",
     &FilmRecord::m_strActeurs,
     "Avec...\nA\nB\nC\nD\nE\nF",
     {"cast clipped after 6 lines"}},
    {"a summary of a mebibyte",
     &FilmRecord::m_strResume,
     Repeated(kWords, std::size_t(1) << 20),
     {"summary clipped after 14 lines"}},
    {"a summary of 14 lines, then blank ones",
     &FilmRecord::m_strResume,
     "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n   \n\n\n",
     {}},
    {"a summary cut below and at its side",
     &FilmRecord::m_strResume,
     Repeated("Anticonstitutionnellement" + std::string(60, 'x') + " ", 4000),
     {"summary clipped after 14 lines, and at the sides: a word wider than its box"}},
    {"a year wrapped to three lines",
     &FilmRecord::m_strAnnee,
     "1979 1980 1981 1982 1983 1984",
     {"year clipped after 2 lines"}},
    {"a country of one long word",
     &FilmRecord::m_strPays,
     "Tch\xE9"
     "coslovaquie",
     {"country clipped at the sides: a word wider than its box"}},
    {"a genre of one long word",
     &FilmRecord::m_strType,
     "Science-fiction-fantastique",
     {"genre clipped at the sides: a word wider than its box"}},
    {"a running time of three lines",
     &FilmRecord::m_strDuree,
     "95 mn 96 mn 97 mn 98 mn 99 mn",
     {"running time clipped after 2 lines"}},
};

void FillFittingTexts(FilmRecord& film) {
    film.m_strTitre = "Le Voyage";
    film.m_strRealisateur = "Film de H\xE9l\xE8ne Marchand";
    film.m_strAnnee = "1979";
    film.m_strPays = "France";
    film.m_strType =
        "Com\xE9"
        "die";
    film.m_strDuree = "95 mn";
    film.m_strActeurs =
        "Avec...\nL\xE9"
        "a Dufresne\n\xC9tienne Roux";
    film.m_strResume = "Deux cousins traversent la France.";
}

PageSetup Setup(double dpi, bool raster) {
    PageSetup setup;
    setup.dpi = dpi;
    setup.raster = raster;
    return setup;
}

// The set-ups of the renderer's PNG, PDF and SVG pages.
const PageSetup kSetups[] = {Setup(300, true), Setup(1200, false), Setup(2540, false)};

TEST(TextFitNotes, SayWhichTextIsCutAndHow) {
    for (const Case& c : kCases)
        for (const PageSetup& setup : kSetups) {
            CVelorineDoc film;
            FillFittingTexts(film);
            film.*c.field = c.text;
            EXPECT_EQ(TextFitNotes(film, CoverStyleRecord{}, setup), c.notes)
                << c.what << " at " << setup.dpi << " dpi";
        }
}

TEST(TextFitNotes, OfTheExamples) {
    const std::vector<std::pair<const char*, Notes>> examples = {
        {"le-voyage.Film", {}},
        // "Science-fiction" is some 5 % wider than its box.
        {"cent-ans-plus-tard.Film", {"genre clipped at the sides: a word wider than its box"}},
        {"comedie-a-l-ete.Film", {}},
        {"le-chat-et-la-souris.Film", {}},
        {"le-long-dimanche.Film",
         {"title too long for the spine: not drawn", "title clipped after 3 lines",
          "cast clipped after 6 lines", "summary clipped after 14 lines"}},
    };
    for (const auto& [name, notes] : examples) {
        CVelorineDoc film;
        std::string error;
        ASSERT_TRUE(LoadFilmFile(SourcePath("examples/") + name, film, error)) << error;
        EXPECT_EQ(TextFitNotes(film, CoverStyleRecord{}, kSetups[0]), notes) << name;
    }
}

// The notes measure on a recording device, without the pictures; they must be what the
// drawing on each output's own device says of its texts.
TEST(TextFitNotes, AreThoseOfTheDrawingOnEachDevice) {
    CVelorineDoc film;
    std::string error;
    ASSERT_TRUE(film.OnOpenDocument(SourcePath("examples/le-long-dimanche.Film"), error)) << error;
    for (const Case& c : kCases)
        if (c.field != &FilmRecord::m_strTitre) film.*c.field = c.text;
    for (const PageSetup& base : kSetups) {
        const Notes notes = TextFitNotes(film, CoverStyleRecord{}, base);
        ASSERT_GE(notes.size(), 8u);
        QBuffer pdfBytes, svgBytes;
        pdfBytes.open(QIODevice::WriteOnly);
        svgBytes.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&pdfBytes);
        pdf.setResolution(int(base.dpi));
        QSvgGenerator svg;
        svg.setOutputDevice(&svgBytes);
        svg.setResolution(int(base.dpi));
        QImage png(8, 8, QImage::Format_RGB32);
        for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&pdf, &svg, &png}) {
            TextFitRecorder recorder(film, base.layout);
            PageSetup setup = base;
            setup.textDrawn = [&recorder](const CoverTextDrawn& drawn) { recorder.Record(drawn); };
            QPainter painter(device);
            DrawCoverPage(painter, film, CoverStyleRecord{}, nullptr, setup);
            EXPECT_EQ(recorder.Notes(), notes) << base.dpi << " dpi, device " << device->devType();
        }
    }
}

}  // namespace
