// A picture of another shape than the front panel's framed: where the frame starts, how it is
// kept of the panel's shape within the picture, the resolution of what is written, and the
// pixels it holds.
#include <gtest/gtest.h>

#include <QImage>

#include "image/ImageObject.h"
#include "poster/PosterFraming.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// A front panel of 114 x 197 mm: 1346 x 2327 pixels at 300 dpi.
const QSizeF kPanel(114, 197);
constexpr double kRatio = 114.0 / 197.0;

void ExpectFrame(QRectF actual, QRectF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
    EXPECT_NEAR(actual.width(), expected.width(), 0.01);
    EXPECT_NEAR(actual.height(), expected.height(), 0.01);
}

TEST(PosterFraming, PicturesOfThePanelsShapeWithinOnePercentNeedNoFrame) {
    const struct {
        QSize picture;
        bool panelShape;
    } cases[] = {
        {{114, 197}, true},  {{57, 99}, true},   {{1346, 2327}, true}, {{1600, 900}, false},
        {{600, 900}, false}, {{60, 100}, false}, {{113, 200}, false},  {{1, 1000}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasPanelShape(c.picture, kPanel), c.panelShape)
            << c.picture.width() << " x " << c.picture.height();
}

TEST(PosterFraming, TheFrameStartsCentredFillingThePanelAndStaysWithinThePicture) {
    // Wider than the panel: the whole height; taller: the whole width.
    ExpectFrame(CentredFrame({1600, 900}, kPanel),
                QRectF((1600 - 900 * kRatio) / 2, 0, 900 * kRatio, 900));
    ExpectFrame(CentredFrame({300, 1000}, kPanel),
                QRectF(0, (1000 - 300 / kRatio) / 2, 300, 300 / kRatio));

    const QSize picture(1600, 900);
    const struct {
        QRectF asked, bound;
    } cases[] = {
        // Moved past an edge: back against it, its size kept.
        {{-50, 10, 100 * kRatio, 100}, {0, 10, 100 * kRatio, 100}},
        {{1590, 850, 100 * kRatio, 100}, {1600 - 100 * kRatio, 800, 100 * kRatio, 100}},
        // Of another shape: the panel's, about the same centre, its height kept.
        {{500, 300, 300, 200}, {650 - 100 * kRatio, 300, 200 * kRatio, 200}},
        // Larger than the picture: the largest that fits; smaller than the least: the least.
        {{0, 0, 2000, 2000}, {1000 - 450 * kRatio, 0, 900 * kRatio, 900}},
        {{800, 400, 2, 4}, {801 - 8 * kRatio, 394, 16 * kRatio, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.x());
        ExpectFrame(BoundFrame(c.asked, picture, kPanel), c.bound);
    }
}

TEST(PosterFraming, FramedPostersHaveThePanelsResolutionOrThePicturesOwnIfLess) {
    EXPECT_EQ(FramedPosterSize(900, kPanel), QSize(521, 900));
    EXPECT_EQ(FramedPosterSize(2327, kPanel), QSize(1347, 2327));
    EXPECT_EQ(FramedPosterSize(4000, kPanel), QSize(1347, 2327));
    EXPECT_EQ(FramedPosterSize(0.2, kPanel), QSize(1, 1));
}

// The colour of the poster at a point, top row first, as the cover draws it.
QRgb At(CImageObject& image, int x, int y) {
    std::uint8_t r = 0, g = 0, b = 0;
    image.GetPixelRGB(x, image.GetHeight() - 1 - y, r, g, b);
    return qRgb(r, g, b);
}

// A 1600 x 900 still: the poster is the frame's part of it, of the panel's shape within 1 %.
TEST(PosterFraming, ThePosterIsTheFramedPartAtItsResolution) {
    ScratchDir scratch;
    QImage still(1600, 900, QImage::Format_RGB32);
    still.fill(qRgb(20, 40, 200));
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 400; ++x) still.setPixel(x, y, qRgb(220, 30, 30));
    const std::string path = scratch.File("still.png");
    ASSERT_TRUE(still.save(QString::fromStdString(path)));

    ChosenPicture chosen;
    FailureReason reason;
    ASSERT_TRUE(ReadChosenPicture(path, kPanel, chosen, reason)) << EnglishText(reason);
    EXPECT_EQ(chosen.whole.width, 1600);  // the whole picture, as it would be taken
    ASSERT_EQ(chosen.pixels.pixels.size(), QSize(1600, 900));
    EXPECT_EQ(chosen.pixels.format, "PNG");

    Poster poster;
    ASSERT_TRUE(FramePoster(chosen.pixels.pixels, CentredFrame({1600, 900}, kPanel), kPanel,
                            chosen.pixels, poster, reason));
    EXPECT_EQ(poster.jpeg.substr(0, 3), "\xFF\xD8\xFF");
    ASSERT_NE(poster.image, nullptr);
    EXPECT_EQ(QSize(poster.image->GetWidth(), poster.image->GetHeight()), QSize(521, 900));
    EXPECT_NEAR(double(poster.width) / poster.height / kRatio, 1, 0.01);
    EXPECT_EQ(poster.sourceWidth, 1600);
    EXPECT_FALSE(poster.copied);
    // The blue middle, within the JPEG's loss.
    EXPECT_LT(qRed(At(*poster.image, 260, 450)), 60);
    EXPECT_GT(qBlue(At(*poster.image, 260, 450)), 160);

    // At the left edge, the frame holds the red band.
    ASSERT_TRUE(FramePoster(chosen.pixels.pixels, QRectF(0, 0, 200 * kRatio, 200), kPanel,
                            chosen.pixels, poster, reason));
    EXPECT_EQ(poster.width, 116);
    EXPECT_GT(qRed(At(*poster.image, 50, 100)), 180);
}

TEST(PosterFraming, PicturesOfThePanelsShapeAreNotDecodedForFraming) {
    ScratchDir scratch;
    QImage picture(114, 197, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string path = scratch.File("affiche.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    ChosenPicture chosen;
    FailureReason reason;
    ASSERT_TRUE(ReadChosenPicture(path, kPanel, chosen, reason));
    EXPECT_TRUE(chosen.pixels.pixels.isNull());
    EXPECT_EQ(chosen.whole.format, "BMP");
    EXPECT_FALSE(ReadChosenPicture(scratch.File("absent.png"), kPanel, chosen, reason));
    EXPECT_EQ(reason.code, ReasonCode::kSystem);
}

}  // namespace
