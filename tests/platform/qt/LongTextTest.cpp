// Texts far longer than their box (a film's summary may be 1 MiB): measured without Qt's
// fixed-point overflow, and only the lines that can show laid out and drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <string>

#include "platform/qt/QPainterSurface.h"
#include "platform/qt/TextLayout.h"
#include "support/CoverFont.h"

using namespace velorine;

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

QFont BoldSerif(int pixels) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Windows-1252 words, accents and '&' prefixes among them, repeated up to size bytes.
std::string Summary(std::size_t size) {
    const std::string words =
        "Ce dimanche-l\xE0, chacun arrive avec ses secrets : le p\xE8re a vendu la maison sans le "
        "dire, la m\xE8re a  rendez-vous avec un &notaire, et les enfants ont organis\xE9 une "
        "f\xEAte surprise qui tourne mal. ";
    std::string out;
    while (out.size() < size) out += words;
    out.resize(size);
    return out;
}

// At 100 pixels a character is some 45 pixels wide: a mebibyte of them passes the 2^25 pixels
// where Qt's measure of a whole string wraps around.
TEST(LongText, AMebibyteIsMeasuredWithoutWrappingAround) {
    const QFontMetricsF fm(BoldSerif(100));
    const QString x = QString(qsizetype(kMiB), QLatin1Char('x'));
    const double one = fm.horizontalAdvance(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(Advance(fm, x), double(kMiB) * one);
    EXPECT_DOUBLE_EQ(Advance(fm, x.left(100)), fm.horizontalAdvance(x.left(100)));
    // Past the limit the pieces stop: the result only says "more than the limit".
    const double limited = Advance(fm, x, 1000);
    EXPECT_GT(limited, 1000);
    EXPECT_LE(limited, 1000 + double(kMeasuredPiece) * one);
}

// However few lines are asked for, they are the first lines of the whole layout, and what is
// left is said when it holds more than spaces and line breaks.
TEST(LongText, AFewLinesAreTheFirstLinesOfTheWholeLayout) {
    const QFontMetricsF fm(BoldSerif(20));
    const double width = fm.horizontalAdvance(QStringLiteral("aaaa bbbb cc"));
    for (const char* text : {"aaaa bbbb cc dd eeeeeeeeeeeeeeeeeeeeeeeeeee f", "a\n\nb\r\nc\rd   ",
                             "a b c\n \n   \n", "&aaa &bbbb cc&& d", "", "\n", "     "}) {
        const QString s = QString::fromLatin1(text);
        for (const unsigned format : {unsigned(DT_WORDBREAK), 0u}) {
            const auto all = LayoutText(s, fm, width, format).lines;
            for (std::size_t n = 0; n <= all.size() + 1; ++n) {
                SCOPED_TRACE(std::string(text) + " in " + std::to_string(n) + " lines");
                const LaidOutText some = LayoutText(s, fm, width, format, n);
                ASSERT_EQ(some.lines.size(), std::min(n, all.size()));
                bool left = false;
                for (std::size_t i = 0; i < all.size(); ++i) {
                    if (i < n) {
                        EXPECT_EQ(some.lines[i].text, all[i].text);
                        EXPECT_EQ(some.lines[i].underlined, all[i].underlined);
                    } else if (!all[i].text.trimmed().isEmpty()) {
                        left = true;
                    }
                }
                EXPECT_EQ(some.textLeft, left);
            }
        }
    }
}

// A line longer than a measured piece (one word wider than any box) is drawn in pieces that
// follow each other, and only those that reach into the box.
TEST(LongText, AVeryLongLineIsDrawnOnlyWhereTheBoxIs) {
    const QFontMetricsF fm(BoldSerif(40));
    TextLine line{QString(qsizetype(kMiB), QLatin1Char('m')), {5, 7000, int(kMiB / 2) + 3}};
    const double left = 100, right = 900;
    const double x = left + (right - left - Advance(fm, line.text)) / 2;  // centred
    const auto pieces = VisiblePieces(line, fm, x, left, right);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.front().x, left);
    qsizetype chars = 0;
    std::vector<int> underlined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double end = pieces[i].x + fm.horizontalAdvance(pieces[i].line.text);
        if (i + 1 < pieces.size()) {
            EXPECT_DOUBLE_EQ(pieces[i + 1].x, end);
        } else {
            EXPECT_GE(end, right);
        }
        chars += pieces[i].line.text.size();
        for (const int u : pieces[i].line.underlined) underlined.push_back(u);
    }
    EXPECT_LE(chars, 2 * kMeasuredPiece) << "the box is a few hundred characters wide";
    // The middle underline falls in a piece of its own, counted from that piece's start.
    EXPECT_EQ(underlined, std::vector<int>{int((kMiB / 2 + 3) % kMeasuredPiece)});

    const auto whole = VisiblePieces(TextLine{QStringLiteral("abc"), {1}}, fm, 3, left, right);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].x, 3);
    EXPECT_EQ(whole[0].line.underlined, std::vector<int>{1});
}

// What a surface draws of text in a box, at 100 pixels a line: raster pixels and the SVG.
class BoxText : public testing::Test {
protected:
    static constexpr RECT kBox{10, 10, 1190, 640};

    static void Draw(QPainter& painter, bool raster, const std::string& text, unsigned format) {
        QPainterSurfaceOptions options;
        options.raster = raster;
        QPainterSurface surface(painter, options);  // MM_TEXT: logical units are pixels
        surface.SelectObject(BoldTimes(-100));
        surface.SetBkMode(TRANSPARENT);
        surface.DrawText(text, kBox, format);
    }
    static QImage Pixels(const std::string& text, unsigned format) {
        QImage image(1200, 650, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Draw(painter, true, text, format);
        return image;
    }
    static QByteArray Svg(const std::string& text, unsigned format) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(1200, 650));
        QPainter painter(&svg);
        Draw(painter, false, text, format);
        painter.end();
        return buffer.data();
    }
};

TEST_F(BoxText, AMebibyteSummaryDrawsTheLinesOfItsFirst4KiB) {
    const std::string summary = Summary(kMiB), start = summary.substr(0, 4096);
    for (const unsigned format : {unsigned(DT_WORDBREAK), unsigned(DT_CENTER | DT_WORDBREAK)}) {
        EXPECT_TRUE(Pixels(summary, format) == Pixels(start, format)) << format;
        const QByteArray svg = Svg(summary, format);
        EXPECT_TRUE(svg == Svg(start, format)) << format;
        // Six lines start inside the box: six wrapped lines, not one line far too long.
        EXPECT_EQ(svg.count("<text"), 6) << format;
    }
}

TEST_F(BoxText, AVeryLongWordShowsTheSameStartWhateverItsLength) {
    const std::string word(kMiB, 'm');
    const QImage shown = Pixels(word.substr(0, 300), DT_WORDBREAK);
    EXPECT_TRUE(Pixels(word, DT_WORDBREAK) == shown);
    EXPECT_TRUE(Pixels(word.substr(0, 3 * kMeasuredPiece + 5), DT_WORDBREAK) == shown);
    EXPECT_LT(Svg(word, DT_CENTER | DT_WORDBREAK).size(), 3 * kMeasuredPiece);
}

}  // namespace
