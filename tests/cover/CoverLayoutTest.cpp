// The cover pass draws whatever its layout says, and nothing else: every place and size of a
// recorded pass comes from the layout handed to it.
#include <gtest/gtest.h>

#include <algorithm>

#include "cover/CoverCases.h"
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

namespace {

struct Segment {
    int x0, y0, x1, y1;
};

// The MoveTo / LineTo pairs of a recorded pass.
std::vector<Segment> Lines(const std::vector<std::string>& calls) {
    std::vector<Segment> out;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        Segment s;
        if (std::sscanf(calls[i].c_str(), "MoveTo %d %d", &s.x0, &s.y0) == 2 &&
            std::sscanf(calls[i + 1].c_str(), "LineTo %d %d", &s.x1, &s.y1) == 2)
            out.push_back(s);
    }
    return out;
}

// For a print shop the background runs into the bleed, and the crop and fold marks stand outside
// it, clear of every piece's bleed, at each corner and fold; on the CD's page the marks between
// its two pieces are left out, their edges being marked at their other ends.
TEST(CoverLayout, APrintShopsBleedAndMarks) {
    const struct {
        const char* name;
        CoverLayout layout;
        std::size_t marks;
    } cases[] = {{"vhs", VideoCassetteLayout(), 8 + 4},
                 {"cd", CaseLayout({CoverCase::Cd}), (8 - 2 + 4) + (8 - 2)}};
    for (const auto& c : cases) {
        CoverPassOptions options;
        options.bleed = 300;
        options.cropMarks = true;
        const int margin = PrintShopMargin(options);
        SurfaceMetrics m;
        m.widthMm = (c.layout.width + 2 * margin) / 100;
        m.heightMm = (c.layout.height + 2 * margin) / 100;
        RecordingSurface surface(m);
        CVelorineDoc doc;
        DrawCover(surface, c.layout, doc, CoverStyleRecord{}, nullptr, options);
        const CoverCentre centre = PageCentre(m.widthMm, m.heightMm);
        std::vector<std::string> rectangles;
        for (const CoverRect& piece : c.layout.pieces) {
            const CoverRect r = piece.Grown(300).At(centre);
            rectangles.push_back("Rectangle " + std::to_string(r.left) + " " +
                                 std::to_string(r.top) + " " + std::to_string(r.right) + " " +
                                 std::to_string(r.bottom));
        }
        const auto drawn = surface.CallsNamed("Rectangle");
        ASSERT_GE(drawn.size(), rectangles.size());
        EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + long(rectangles.size())),
                  rectangles)
            << c.name;
        const std::vector<Segment> marks = Lines(surface.Calls());
        EXPECT_EQ(marks.size(), c.marks) << c.name;
        for (const Segment& s : marks) {
            EXPECT_TRUE(s.x0 == s.x1 || s.y0 == s.y1) << c.name;
            EXPECT_EQ(std::abs(s.x1 - s.x0) + std::abs(s.y1 - s.y0), kCropMarkLength) << c.name;
            for (const CoverRect& piece : c.layout.pieces) {
                const CoverRect keep = piece.Grown(300 + kCropMarkGap).At(centre);
                const bool inside =
                    std::max(s.x0, s.x1) > keep.left && std::min(s.x0, s.x1) < keep.right &&
                    std::max(s.y0, s.y1) > keep.bottom && std::min(s.y0, s.y1) < keep.top;
                EXPECT_FALSE(inside) << c.name << ": " << s.x0 << " " << s.y0;
            }
            // On the page, within the marks' room.
            EXPECT_GE(std::min(s.x0, s.x1), 0) << c.name;
            EXPECT_LE(std::max(s.y0, s.y1), 0) << c.name;
        }
    }
}

// The poster fills the front into the bleed where the front meets the piece's edges.
TEST(CoverLayout, ThePosterRunsIntoTheBleed) {
    CVelorineDoc doc;
    doc.m_pAffiche = std::make_unique<CImageObject>();
    ASSERT_GT(doc.m_pAffiche->Create(100, 300, 24, -1), 0);
    CoverPassOptions options;
    options.bleed = 300;
    RecordingSurface surface;
    DrawCover(surface, VideoCassetteLayout(), doc, CoverStyleRecord{}, nullptr, options);
    const auto blits = surface.CallsNamed("StretchDIBits");
    ASSERT_EQ(blits.size(), 2u);
    // The front box from the fold to 3 mm past the cover's right, top and bottom edges: fitted
    // by height, 203 mm high from 3 mm above the cover's top (A4's centre at -10500).
    int x, y, w, h;
    ASSERT_EQ(std::sscanf(blits[0].c_str(), "StretchDIBits %d %d %d %d", &x, &y, &w, &h), 4);
    EXPECT_EQ(y, -10500 + 9850 + 300);
    EXPECT_EQ(h, -(19700 + 600));
}

}  // namespace
