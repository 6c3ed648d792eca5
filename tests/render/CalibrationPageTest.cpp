// The calibration page: the cover's outline and folds where a cover is printed, the centre cross,
// and rulers whose every tick lies at its tenth of a millimetre from the centre, labelled.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "platform/RecordingSurface.h"
#include "render/CalibrationPage.h"

using namespace velorine;

namespace {

struct Segment {
    int x0, y0, x1, y1;
};

// The lines drawn, from the recorded MoveTo / LineTo pairs.
std::vector<Segment> Lines(const RecordingSurface& dc) {
    std::vector<Segment> lines;
    int x = 0, y = 0;
    for (const std::string& call : dc.Calls()) {
        int a = 0, b = 0;
        if (std::sscanf(call.c_str(), "MoveTo %d %d", &a, &b) == 2) {
            x = a;
            y = b;
        } else if (std::sscanf(call.c_str(), "LineTo %d %d", &a, &b) == 2) {
            lines.push_back({x, y, a, b});
            x = a;
            y = b;
        }
    }
    return lines;
}

bool Has(const std::vector<Segment>& lines, Segment s) {
    for (const Segment& l : lines)
        if (l.x0 == s.x0 && l.y0 == s.y0 && l.x1 == s.x1 && l.y1 == s.y1) return true;
    return false;
}

TEST(CalibrationPage, RulersTickEveryMillimetreFromTheCentre) {
    // A4 landscape: the centre at (14850, -10500); rulers 145 and 102 mm each way.
    RecordingSurface dc(SurfaceMetrics{297, 210, 1200, true, true});
    DrawCalibrationPage(dc, {"Titre", "Imprimante : VelorinePDF, r\u00e8gle \u00e0 100 mm"});
    const std::vector<Segment> lines = Lines(dc);
    const int xc = 14850, yc = -10500;

    // The cover's outline and folds, and the cross.
    for (const Segment& s :
         {Segment{1850, -650, 27850, -650}, Segment{27850, -650, 27850, -20350},
          Segment{27850, -20350, 1850, -20350}, Segment{1850, -20350, 1850, -650},
          Segment{13250, -500, 13250, -20500}, Segment{16450, -500, 16450, -20500},
          Segment{xc - 500, yc, xc + 500, yc}, Segment{xc, yc - 500, xc, yc + 500}})
        EXPECT_TRUE(Has(lines, s)) << s.x0 << " " << s.y0 << " " << s.x1 << " " << s.y1;

    // Every tick of both rulers, by its place in tenths of a millimetre.
    std::map<int, int> horizontal, vertical;  // tenths -> half-length
    for (const Segment& l : lines) {
        // Short lines across an axis, centred on it; the cross is not a tick.
        if (l.x0 == l.x1 && l.y0 + l.y1 == 2 * yc && l.y0 > l.y1 && l.y0 - yc <= 250 && l.x0 != xc)
            horizontal[(l.x0 - xc) / 10] = l.y0 - yc;
        if (l.y0 == l.y1 && l.x0 + l.x1 == 2 * xc && l.x1 > l.x0 && l.x1 - xc <= 250 && l.y0 != yc)
            vertical[(l.y0 - yc) / 10] = l.x1 - xc;
    }
    const auto expected = [](int reach) {
        std::map<int, int> ticks;
        for (int t = -reach * 10; t <= reach * 10; t += 5) {
            if (t == 0) continue;
            const int half = t % 100 == 0 ? 250 : t % 50 == 0 ? 150 : t % 10 == 0 ? 100 : 50;
            if (t % 10 != 0 && std::abs(t) > 200) continue;
            ticks[t] = half;
        }
        return ticks;
    };
    EXPECT_EQ(horizontal, expected(145));
    EXPECT_EQ(vertical, expected(102));

    // A label at every centimetre, with its value, beyond the tick.
    std::set<std::string> labels;
    for (const std::string& call : dc.CallsNamed("TextOut")) labels.insert(call);
    for (const int mm : {10, 100, 140})
        for (const int sign : {1, -1}) {
            const std::string value = "\"" + std::to_string(sign * mm) + "\"";
            EXPECT_TRUE(labels.count("TextOut " + std::to_string(xc + sign * mm * 100) + " " +
                                     std::to_string(yc - 300) + " " + value))
                << mm * sign;
        }
    EXPECT_TRUE(labels.count("TextOut " + std::to_string(xc + 330) + " " +
                             std::to_string(yc + 10000 - 100) + " \"100\""));
    EXPECT_FALSE(labels.count("TextOut " + std::to_string(xc + 15000) + " " +
                              std::to_string(yc - 300) + " \"150\""));
    // The words given, in the cover's Windows-1252, and the scale's marks within the ruler.
    bool said = false;
    for (const std::string& call : dc.CallsNamed("DrawText"))
        said = said ||
               call.find(R"(Imprimante : VelorinePDF, r\xE8gle \xE0 100 mm)") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(CalibrationScaleMarkMm(297), 100);
    EXPECT_EQ(CalibrationScaleMarkMm(210), 100);
    EXPECT_EQ(CalibrationScaleMarkMm(148), 70);
}

}  // namespace
