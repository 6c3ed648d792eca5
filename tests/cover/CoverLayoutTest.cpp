// The cover pass draws whatever its layout says, and nothing else: every place and size of a
// recorded pass comes from the layout handed to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/RecordingSurface.h"
#include "settings/CoverStyle.h"

using namespace velorine;

namespace {

CoverRect Moved(CoverRect r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// layout with every place moved by (dx, dy).
CoverLayout Shifted(CoverLayout l, int dx, int dy) {
    for (CoverRect& piece : l.pieces) piece = Moved(piece, dx, dy);
    for (CoverFold& fold : l.folds) fold = {fold.x + dx, fold.top + dy, fold.bottom + dy};
    if (l.smallPosterBox) l.smallPosterBox = Moved(*l.smallPosterBox, dx, dy);
    if (l.spinePoster) l.spinePoster = Moved(*l.spinePoster, dx, dy);
    l.frontPoster = Moved(l.frontPoster, dx, dy);
    for (SpineStrip& strip : l.spineTitle.strips) {
        strip.centreX += dx;
        strip.y += dy;
    }
    for (CoverTextBox& text : l.texts) text.box = Moved(text.box, dx, dy);
    return l;
}

std::vector<std::string> Trace(const CoverLayout& layout, const CVelorineDoc& doc,
                               const CoverStyleRecord& style, CImageObject* background, int widthMm,
                               int heightMm) {
    SurfaceMetrics metrics;
    metrics.widthMm = widthMm;
    metrics.heightMm = heightMm;
    RecordingSurface surface(metrics);
    DrawCover(surface, layout, doc, style, background);
    std::vector<std::string> calls = surface.Calls();
    // The page's size is asked for; everything drawn is placed about its centre.
    std::erase_if(calls, [](const std::string& c) {
        return c.rfind("GetDeviceCaps 4 ", 0) == 0 || c.rfind("GetDeviceCaps 6 ", 0) == 0;
    });
    return calls;
}

void FillTexts(CVelorineDoc& doc) {
    doc.m_strRealisateur = "Film de R";
    doc.m_strAnnee = "1979";
    doc.m_strPays = "France";
    doc.m_strType = "Drame";
    doc.m_strDuree = "95 mn";
    doc.m_strActeurs = "Avec...\nA\nB";
    doc.m_strResume = "Un r\xE9sum\xE9.";
}

// Moved 2 mm left and 3 mm down, the video cassette's layout on a page whose centre is moved 2 mm
// right and 3 mm up draws every call as the layout itself does: no step places anything but by
// its layout.
TEST(CoverLayout, EveryPlaceOfThePassIsTheLayouts) {
    const CoverLayout& vhs = VideoCassetteLayout();
    const CoverLayout moved = Shifted(vhs, -200, -300);
    CImageObject tile;
    ASSERT_GT(tile.Create(4, 4, 24, -1), 0);
    for (const char* title : {"Le Voyage", "Cent ans plus tard"})
        for (const int picture : {0, 1})
            for (const int problemeTitre : {0, 1}) {
                CVelorineDoc doc;
                FillTexts(doc);
                doc.m_strTitre = title;
                doc.m_pAffiche = std::make_unique<CImageObject>();
                ASSERT_GT(doc.m_pAffiche->Create(300, 450, 24, -1), 0);
                CoverStyleRecord style;
                style.IsFondImage = picture;
                style.ProblemeTitre = problemeTitre;
                EXPECT_EQ(Trace(moved, doc, style, &tile, 301, 204),
                          Trace(vhs, doc, style, &tile, 297, 210))
                    << title << ", picture " << picture << ", correction " << problemeTitre;
            }
}

// Another shape altogether: two pieces, no picture on the spine, its own text sizes and formats.
TEST(CoverLayout, ASecondLayoutDrawsItsOwnPiecesBoxesAndFonts) {
    CoverLayout l;
    l.width = 20000;
    l.height = 10000;
    l.spine = 600;
    l.pieces = {{-10000, 5000, 1000, -5000}, {2000, 4000, 10000, -4000}};
    l.folds = {{-9400, 5150, -5150}};
    l.frontPoster = {2000, 4000, 10000, 0};
    l.spineTitle.strips = {{-9700, 0, 9600}};
    l.spineTitle.oneLineBytes = l.spineTitle.maxBytes;
    l.spineTitle.oneLineHeight = -110;
    l.spineTitle.oneLineOffset = 150;
    l.texts = {{FilmField::Summary, {-9000, 4000, 0, -4000}, -120, DT_WORDBREAK},
               {FilmField::Title, {2200, -500, 9800, -3500}, -200, DT_CENTER, true}};
    CVelorineDoc doc;
    doc.m_strTitre = "Cent ans plus tard";
    doc.m_strResume = "R";
    doc.m_pAffiche = std::make_unique<CImageObject>();
    ASSERT_GT(doc.m_pAffiche->Create(100, 100, 24, -1), 0);
    RecordingSurface surface;
    DrawCover(surface, l, doc, CoverStyleRecord{}, nullptr);
    const auto named = [&](const char* op) { return surface.CallsNamed(op); };
    // About the A4 page's centre (14850, -10500).
    EXPECT_EQ(named("Rectangle"), (std::vector<std::string>{"Rectangle 4850 -5500 15850 -15500",
                                                            "Rectangle 16850 -6500 24850 -14500"}));
    EXPECT_EQ(named("MoveTo"), std::vector<std::string>{"MoveTo 5450 -5350"});
    EXPECT_EQ(named("LineTo"), std::vector<std::string>{"LineTo 5450 -15650"});
    // Fitted by height in its 80 x 40 mm box, and no copy on the spine.
    EXPECT_EQ(named("StretchDIBits").size(), 1u);
    EXPECT_EQ(named("StretchDIBits").front().rfind("StretchDIBits 18850 -6500 4000 -4000 ", 0), 0u);
    // One line however long the title, at the strip's place.
    EXPECT_EQ(named("TextOut"),
              std::vector<std::string>{"TextOut 5000 -10500 \"Cent ans plus tard\""});
    EXPECT_EQ(
        named("DrawText"),
        (std::vector<std::string>{"DrawText \"R\" 5850 -6500 14850 -14500 16",
                                  "DrawText \"Cent ans plus tard\" 17050 -11000 24650 -14000 1"}));
    const auto fonts = named("SelectObject font");
    for (const char* font : {"SelectObject font -381 2700 700 \"Times New Roman\"",
                             "SelectObject font -423 0 700 \"Times New Roman\"",
                             "SelectObject font -703 0 700 \"Times New Roman\""})
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), font), fonts.end()) << font;
}

}  // namespace
