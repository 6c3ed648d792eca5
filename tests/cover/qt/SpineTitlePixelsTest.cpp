// The spine title in pixels: its letters stay between the folds and its lines read in order,
// whichever way the printing correction turns it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "platform/qt/QPainterSurface.h"
#include "settings/CoverStyle.h"

using namespace velorine;

namespace {

constexpr double kDpi = 150;
constexpr int kXc = 14850, kYc = -10500;  // landscape A4

int Px(int units) { return int(std::lround(units * kDpi / 2540.0)); }

// A run of device columns holding ink, and how far the ink reaches along them.
struct InkRun {
    int left, right;  // columns, inclusive
    int top, bottom;  // rows, inclusive
};

class SpineTitlePixels : public testing::Test {
protected:
    // The cover with only a title, printed with the correction off (escapement 2700) or on (900).
    void Render(const std::string& title, int problemeTitre) {
        style.ProblemeTitre = problemeTitre;
        CVelorineDoc doc;
        doc.m_strTitre = title;
        image = QImage(Px(29700), Px(21000), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterSurfaceOptions o;
        o.dpi = kDpi;
        o.printing = true;
        QPainterSurface surface(painter, o);
        DrawCover(surface, VideoCassetteLayout(), doc, style, nullptr);
    }

    // Columns with any pixel off the cover's fill, between the small-poster box and the
    // cover's bottom edge (the back title stays above that band), grouped into runs.
    std::vector<InkRun> SpineBandInk() const {
        const QRgb fill = qRgb(10, 20, 200);
        std::vector<InkRun> runs;
        for (int x = Px(kXc - 12900); x <= Px(kXc + 12900); ++x) {
            int top = -1, bottom = -1;
            for (int y = Px(-(kYc + 5700)); y <= Px(-(kYc - 9800)); ++y)
                if (image.pixel(x, y) != fill) {
                    if (top < 0) top = y;
                    bottom = y;
                }
            if (top < 0) continue;
            if (!runs.empty() && runs.back().right == x - 1) {
                InkRun& r = runs.back();
                r.right = x;
                r.top = std::min(r.top, top);
                r.bottom = std::max(r.bottom, bottom);
            } else {
                runs.push_back({x, x, top, bottom});
            }
        }
        return runs;
    }

    CoverStyleRecord style = [] {
        CoverStyleRecord s;
        s.CouleurFondVelorine = RGB(10, 20, 200);
        s.CouleurTourVelorine = RGB(10, 20, 200);
        s.CouleurTitreTranche = RGB(255, 255, 0);
        return s;
    }();
    QImage image;
};

TEST_F(SpineTitlePixels, EveryLetterStaysBetweenTheFolds) {
    // One line at 50 pt, two lines at 35 pt; capitals, accents and descenders.
    for (const char* title : {"La Belle Vie", "\xC9t\xE9 Jaguar", "Cent ans plus tard",
                              "Quel \xE9t\xE9 pour Gaspard Py"})
        for (int problemeTitre : {0, 1}) {
            Render(title, problemeTitre);
            const auto runs = SpineBandInk();
            ASSERT_FALSE(runs.empty()) << title;
            EXPECT_GE(runs.front().left, Px(kXc - 1600))
                << title << ", correction " << problemeTitre;
            EXPECT_LE(runs.back().right, Px(kXc + 1600))
                << title << ", correction " << problemeTitre;
        }
}

TEST_F(SpineTitlePixels, FirstLineIsOnTheSideTheLettersTopsFace) {
    // "Ab" and "cdefghijklmnopq": the short run of ink is the first line. Turned to be read, the
    // line on the side the tops face comes first: the front panel's side at 2700 (no
    // correction), the back panel's at 900.
    for (int problemeTitre : {0, 1}) {
        Render("Ab cdefghijklmnopq", problemeTitre);
        const auto runs = SpineBandInk();
        ASSERT_EQ(runs.size(), 2u) << "correction " << problemeTitre;
        const auto length = [](const InkRun& r) { return r.bottom - r.top; };
        const bool firstOnTheRight = length(runs[1]) < length(runs[0]);
        EXPECT_EQ(firstOnTheRight, problemeTitre == 0) << "correction " << problemeTitre;
        EXPECT_LT(3 * std::min(length(runs[0]), length(runs[1])),
                  std::max(length(runs[0]), length(runs[1])));
    }
}

}  // namespace
