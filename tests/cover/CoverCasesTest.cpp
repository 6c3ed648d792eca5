// Every case's layout keeps the cover's look within its own panels: texts legible and inside
// their panel, none over another, the spine title across its strip, a spine picture only where
// the spine has room for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cover/CoverCases.h"

using namespace velorine;

namespace {

bool Inside(const CoverRect& inner, const CoverRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top &&
           inner.bottom >= outer.bottom;
}

bool Overlap(const CoverRect& a, const CoverRect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct Named {
    std::string name;
    CoverLayout layout;
    CaseSize size;
};

std::vector<Named> Layouts() {
    std::vector<Named> out;
    for (const CaseInfo& c : PresetCases()) out.push_back({c.name, CaseLayout({c.id}), c.size});
    // Custom sizes from the smallest to the largest, spines from none to the widest.
    for (const CaseSize s :
         {CaseSize{5000, 5000, 0}, CaseSize{5000, 5000, 1000}, CaseSize{19000, 13500, 2500},
          CaseSize{26000, 19700, 3200}, CaseSize{12000, 30000, 6000}, CaseSize{40000, 30000, 6000},
          CaseSize{40000, 5000, 400}, CaseSize{10000, 6000, 6000}}) {
        EXPECT_EQ(CheckCaseSize(s), CaseSizeProblem::None) << CaseSizeText(s);
        out.push_back({"custom " + CaseSizeText(s), CaseLayout({CoverCase::Custom, s}), s});
    }
    return out;
}

// The panel a box lies in: between the folds of its piece, or the whole piece.
std::vector<CoverRect> Panels(const CoverLayout& l) {
    std::vector<CoverRect> panels;
    for (const CoverRect& piece : l.pieces) {
        std::vector<int> xs{piece.left};
        for (const CoverFold& f : l.folds)
            if (f.x > piece.left && f.x < piece.right) xs.push_back(f.x);
        xs.push_back(piece.right);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            panels.push_back({xs[i], piece.top, xs[i + 1], piece.bottom});
    }
    return panels;
}

TEST(CoverCases, EachLayoutKeepsItsTextsLegibleInsideTheirPanels) {
    for (const Named& n : Layouts()) {
        const CoverLayout& l = n.layout;
        const std::vector<CoverRect> panels = Panels(l);
        ASSERT_EQ(l.texts.size() - (n.name == "cd" ? 1 : 0), 8u) << n.name;
        for (FilmField field : kFilmFields) EXPECT_NE(l.TextBox(field), nullptr) << n.name;
        for (std::size_t i = 0; i < l.texts.size(); ++i) {
            const CoverTextBox& t = l.texts[i];
            EXPECT_LE(t.height, -70) << n.name << ": a text under 7 pt";
            EXPECT_GT(t.box.Height(), 0) << n.name;
            bool inPanel = false;
            for (const CoverRect& p : panels) inPanel = inPanel || Inside(t.box, p);
            EXPECT_TRUE(inPanel) << n.name << ": text " << i << " crosses a fold or an edge";
            for (std::size_t j = i + 1; j < l.texts.size(); ++j)
                EXPECT_FALSE(Overlap(t.box, l.texts[j].box)) << n.name << ": " << i << ", " << j;
        }
    }
}

TEST(CoverCases, EachLayoutHasTheCasesSizeFoldsAndPoster) {
    for (const Named& n : Layouts()) {
        const CoverLayout& l = n.layout;
        EXPECT_EQ(l.width, n.size.width) << n.name;
        EXPECT_EQ(l.height, n.size.height) << n.name;
        EXPECT_EQ(l.spine, n.size.spine) << n.name;
        for (std::size_t i = 0; i < l.pieces.size(); ++i) {
            EXPECT_TRUE(Inside(l.pieces[i], l.Extent())) << n.name;
            for (std::size_t j = i + 1; j < l.pieces.size(); ++j)
                EXPECT_FALSE(Overlap(l.pieces[i], l.pieces[j])) << n.name;
        }
        // The folds part the spine from its panels, one spine apart (one fold without a spine);
        // the CD's part the tray card's strips from its back, 138 mm apart.
        ASSERT_EQ(l.folds.size(), n.size.spine == 0 ? 1u : 2u) << n.name;
        const int apart = n.name == "cd" ? 13800 : n.size.spine;
        if (l.folds.size() == 2) {
            EXPECT_EQ(l.folds[1].x - l.folds[0].x, apart) << n.name;
        }
        bool posterInPiece = false;
        for (const CoverRect& p : l.pieces)
            posterInPiece = posterInPiece || Inside(l.frontPoster, p);
        EXPECT_TRUE(posterInPiece) << n.name;
        EXPECT_GT(l.FoldMarkReach(), 0) << n.name;
    }
}

// The spine title's glyphs, at the layout's sizes (the em of Liberation Serif Bold: 0.891 above
// the baseline, 0.216 below), lie across their strip at either escapement, with the spine's
// picture above them where the spine has one.
TEST(CoverCases, TheSpineTitleStaysOnItsStrip) {
    constexpr double kAscent = 0.891, kDescent = 0.216, kPoint = 2540.0 / 72;
    for (const Named& n : Layouts()) {
        const CoverLayout& l = n.layout;
        const SpineTitleLayout& t = l.spineTitle;
        EXPECT_EQ(l.smallPosterBox.has_value(), n.size.spine >= 2000) << n.name;
        // A spine too narrow for 7 pt carries no title.
        EXPECT_EQ(t.strips.empty(), n.size.spine < 480) << n.name;
        const int stripWidth = n.name == "cd" ? 650 : n.size.spine;
        for (const SpineStrip& strip : t.strips) {
            const std::vector<std::pair<int, int>> lines =
                t.oneLineBytes == t.maxBytes
                    ? std::vector<std::pair<int, int>>{{t.oneLineHeight, t.oneLineOffset}}
                    : std::vector<std::pair<int, int>>{{t.oneLineHeight, t.oneLineOffset},
                                                       {t.twoLineHeight, t.firstOffset},
                                                       {t.twoLineHeight, t.secondOffset}};
            for (const auto& [height, offset] : lines) {
                const double em = -height / 10.0 * kPoint;
                EXPECT_GE(-height, 70) << n.name;
                // At 900 the ascent lies toward the back, -x; at 2700 it is mirrored.
                EXPECT_GE(strip.centreX + offset - kAscent * em, strip.centreX - stripWidth / 2.0)
                    << n.name;
                EXPECT_LE(strip.centreX + offset + kDescent * em, strip.centreX + stripWidth / 2.0)
                    << n.name;
            }
            if (l.smallPosterBox) {
                EXPECT_LE(strip.y + strip.room / 2, l.smallPosterBox->bottom) << n.name;
                EXPECT_TRUE(Inside(*l.spinePoster, *l.smallPosterBox)) << n.name;
            }
        }
    }
}

TEST(CoverCases, NamesAndSizes) {
    for (const CaseInfo& c : PresetCases()) {
        EXPECT_EQ(CaseNamed(c.name), c.id);
        EXPECT_EQ(FindCase(c.id), &c);
    }
    EXPECT_EQ(CaseNamed("DVD-Slim"), CoverCase::SlimDvd);
    EXPECT_EQ(CaseNamed("custom"), std::nullopt);
    EXPECT_EQ(FindCase(CoverCase::Custom), nullptr);

    const std::vector<std::pair<std::string, std::optional<CaseSize>>> texts = {
        {"190,135,14", CaseSize{19000, 13500, 1400}},
        {"190.4,135.5,14.25", CaseSize{19000, 13600, 1430}},
        {"190,135", std::nullopt},
        {"190,135,14,2", std::nullopt},
        {"190,x,14", std::nullopt},
        {"190,,14", std::nullopt},
        {"nan,135,14", std::nullopt},
    };
    for (const auto& [text, size] : texts) EXPECT_EQ(ParseCaseSize(text), size) << text;
    EXPECT_EQ(CaseSizeText({19000, 13500, 1430}), "190,135,14.3");
    // A size from elsewhere is brought to whole millimetres and within the bounds.
    const CoverLayout l = CaseLayout({CoverCase::Custom, {19050, 13540, 1425}});
    EXPECT_EQ(std::tuple(l.width, l.height, l.spine), std::tuple(19100, 13500, 1425));
    const CoverLayout big = CaseLayout({CoverCase::Custom, {90000, 100, 9000}});
    EXPECT_EQ(std::tuple(big.width, big.height, big.spine), std::tuple(40000, 5000, 6000));

    const std::vector<std::pair<CaseSize, CaseSizeProblem>> bounds = {
        {{5000, 30000, 0}, CaseSizeProblem::None},
        {{4990, 20000, 0}, CaseSizeProblem::Width},
        {{40010, 20000, 0}, CaseSizeProblem::Width},
        {{20000, 4990, 0}, CaseSizeProblem::Height},
        {{20000, 30010, 0}, CaseSizeProblem::Height},
        {{20000, 20000, -10}, CaseSizeProblem::Spine},
        {{20000, 20000, 6010}, CaseSizeProblem::Spine},
        {{10000, 20000, 6000}, CaseSizeProblem::None},
        {{10000, 20000, 6010}, CaseSizeProblem::Spine},
        {{9000, 20000, 5010}, CaseSizeProblem::Panels},
    };
    for (const auto& [size, problem] : bounds)
        EXPECT_EQ(CheckCaseSize(size), problem) << CaseSizeText(size);
}

}  // namespace
