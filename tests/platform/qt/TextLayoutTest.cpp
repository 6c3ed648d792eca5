// Word wrap against its definition: every line is the longest run of whole words that, measured
// whole, fits the width.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "platform/qt/TextLayout.h"

using namespace velorine;

namespace {

// Accents, ligature candidates (fi, ff, fl), punctuation, runs of spaces and a long word.
const char16_t kText[] =
    u"Ce dimanche-là, chacun arrive avec ses secrets : le père a vendu la maison sans le dire, "
    u"la mère a  rendez-vous avec un notaire, et les enfants ont organisé une fête surprise qui "
    u"tourne mal. Officiellement   difficile, l'affluence fluctue ; Anticonstitutionnellement "
    u"œuvré, « guillemets » et 2 CV hors d'âge.";

// Only the plain space parts words here; a tab or a no-break space would count as part of a word.
bool IsSpace(QChar c) { return c == QLatin1Char(' '); }

// Checks each line of the layout against the text it came from; returns the first fault.
std::string WrapFault(const QString& text, const QFontMetricsF& fm, double width) {
    // DT_NOPREFIX has & taken as an ordinary character, so each line can be compared with the
    // source text character for character.
    const auto lines = LayoutText(text, fm, width, DT_WORDBREAK | DT_NOPREFIX).lines;
    // Where the next line must start: the text before p is already covered, by lines or by the
    // spaces swallowed at their breaks.
    qsizetype p = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i].text;
        const std::string where = "line " + std::to_string(i) + " \"" + line.toStdString() +
                                  "\" at width " + std::to_string(width);
        if (text.mid(p, line.size()) != line) return where + ": not the text's next words";
        // A lone word may be wider than the width, as wrapping breaks only between words. Trimming
        // keeps spaces at the line's ends from making one word look like two.
        const bool oneWord = !line.trimmed().contains(QLatin1Char(' '));
        if (!oneWord && fm.horizontalAdvance(line) > width) return where + ": too wide";
        // The spaces at a break belong to neither line; q stops at the first letter of the next
        // word.
        qsizetype q = p + line.size();
        while (q < text.size() && IsSpace(text[q])) ++q;
        if (q < text.size()) {
            qsizetype e = q;
            while (e < text.size() && !IsSpace(text[e])) ++e;
            // Measured from the line's start and in one piece, inner spaces included, not as a sum
            // of words. For "aa bb cc" with the line "aa", p is 0, q 3 and e 5, so "aa bb" must be
            // wider than the width.
            if (fm.horizontalAdvance(text.mid(p, e - p)) <= width)
                return where + ": the next word would have fitted";
        } else if (i + 1 != lines.size()) {
            return where + ": lines after the end of the text";
        }
        p = q;
    }
    // Each line may be right and the layout still stop too early; p then falls short of the text's
    // end.
    return p == text.size() ? "" : "text left over at width " + std::to_string(width);
}

TEST(WordWrap, EveryLineIsTheLongestRunOfWordsThatFits) {
    for (const int pixels : {11, 20, 63}) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(pixels);
        font.setBold(true);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF fm(font);
        const QString text = QString::fromUtf16(kText);

        std::vector<double> widths;
        // Steps of 7 % take the width from one pixel, where each word stands alone, to past the
        // whole text, which then fits on one line.
        for (double w = 1; w < fm.horizontalAdvance(text) + 50; w *= 1.07) widths.push_back(w);
        // Widths exactly at a run of words' measure: that run fits, the boundary included.
        for (qsizetype e = 0; e <= text.size(); ++e)
            if (e == text.size() || IsSpace(text[e])) {
                const double w = fm.horizontalAdvance(text.left(e));
                // The second width is the next double below w, where the same run no longer fits.
                // Rounded sums of widths, or a < in place of <=, would break differently at one of
                // the two.
                widths.insert(widths.end(), {w, std::nextafter(w, 0.0)});
            }
        for (const double w : widths) {
            const std::string fault = WrapFault(text, fm, w);
            ASSERT_EQ(fault, "") << pixels << " px";
        }
    }
}

TEST(Underlines, EdgesAreThoseOfTheLineMeasuredUpToThem) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(37);
    font.setBold(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(font);
    const auto measure = [&fm](const QString& piece) { return fm.horizontalAdvance(piece); };
    for (const char16_t* text : {u"Le Chat & la Souris", u"&Fichier", u"&a&b&c", u"a&&b &c&",
                                 u"É&té à &Paris, « &œuvre »", u"&W&A&V&E &To"}) {
        // Without DT_NOPREFIX, & marks the character after it for underlining. The width is far
        // beyond these texts, so wrapping plays no part.
        const auto lines = LayoutText(QString::fromUtf16(text), fm, 1e6, DT_WORDBREAK).lines;
        ASSERT_EQ(lines.size(), 1u);
        const TextLine& line = lines[0];
        const auto spans = UnderlineSpans(line, measure);
        ASSERT_EQ(spans.size(), line.underlined.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const int u = line.underlined[i];
            // Edges are measures of the line's beginning, before and through the marked character.
            // "&Fichier" gives "Fichier" with u = 0: from 0 to the width of "F".
            EXPECT_DOUBLE_EQ(spans[i].first, fm.horizontalAdvance(line.text.left(u)))
                << line.text.toStdString() << " @" << u;
            EXPECT_DOUBLE_EQ(spans[i].second, fm.horizontalAdvance(line.text.left(u + 1)))
                << line.text.toStdString() << " @" << u;
        }
    }
}

TEST(Underlines, TheLineIsMeasuredOnceWhateverTheirNumber) {
    const QFontMetricsF fm(QFont(QStringLiteral("Liberation Serif")));
    QString text;
    // Each round adds one marked character, hence 20000. The last round, 19999, adds "&a", so the
    // line ends on an underlined character.
    for (int i = 0; i < 20000; ++i) text += i % 3 ? QStringLiteral("&a") : QStringLiteral("b&c ");
    const auto lines = LayoutText(text, fm, 1e9, 0).lines;
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].underlined.size(), 20000u);
    qsizetype measured = 0;
    const auto spans = UnderlineSpans(lines[0], [&](const QString& piece) {
        measured += piece.size();
        return 1.0 * piece.size();
    });
    // The pieces measured may not add up to more than the line. Measuring the text up to each mark
    // afresh would take hundreds of millions of characters for this line of 33334.
    EXPECT_LE(measured, lines[0].text.size());
    ASSERT_EQ(spans.size(), 20000u);
    // At one unit per character an edge equals its index, and the last mark ends with the line.
    EXPECT_EQ(spans.back().second, double(lines[0].text.size()));
}

}  // namespace
