// Pictures reach the SVG generator as stand-ins and are encoded once, for the same file as when
// the generator encoded every one of them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <functional>
#include <random>

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "render/CoverPage.h"
#include "render/SvgPictureDevice.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

// What SVG file a drawing makes, with the generator encoding every picture (the stand-ins
// left out) or with stand-ins. bytesIn: what the generator wrote into the device.
QByteArray Svg(const std::function<void(QPainter&, PictureStore*)>& draw, bool standIns,
               qint64* bytesIn = nullptr) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    SvgPictureDevice pictures(file);
    QSvgGenerator plain;
    plain.setOutputDevice(&pictures);
    SvgPictureGenerator withStandIns(pictures);
    QSvgGenerator& svg = standIns ? withStandIns : plain;
    svg.setSize(QSize(2000, 1500));
    svg.setViewBox(QRect(0, 0, 2000, 1500));
    svg.setResolution(254);
    {
        QPainter painter(&svg);
        draw(painter, standIns ? &withStandIns : nullptr);
    }
    EXPECT_TRUE(pictures.Finish());
    if (bytesIn) *bytesIn = pictures.pos();
    return file.data();
}

QImage Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, QRgb(random()) | 0xFF000000);
    return image;
}

TEST(SvgStandIns, ACoverIsTheSameFileAsWhenEveryDrawIsEncoded) {
    CVelorineDoc film;
    std::string error;
    ASSERT_TRUE(film.OnOpenDocument(SourcePath("examples/le-voyage.Film"), error)) << error;
    ASSERT_NE(film.m_pAffiche, nullptr);
    CImageObject background;
    ASSERT_EQ(background.Load(SourcePath("examples/fond-etoiles.gif"), -1), 1);
    CoverStyleRecord style;
    style.IsFondImage = 1;
    style.NbXMosaique = 13;
    style.NbYMosaique = 11;
    auto cover = [&](QPainter& painter, PictureStore*) {
        PageSetup setup;
        setup.dpi = 254;
        setup.raster = false;
        setup.whitePaper = true;
        DrawCoverPage(painter, film, style, &background, setup);
    };
    qint64 withoutBytes = 0, withBytes = 0;
    const QByteArray without = Svg(cover, false, &withoutBytes);
    EXPECT_TRUE(Svg(cover, true, &withBytes) == without);
    // 143 tiles, each drawn twice (its mask, then its picture), and the poster twice.
    EXPECT_EQ(without.count("<use "), 2 * 143 + 1 - 2);
    EXPECT_LT(withBytes, withoutBytes / 3) << "the poster's data reached the generator";
}

// Where QPainter would move a picture whose source reaches outside it, the picture is drawn
// itself, and lands where it always did.
TEST(SvgStandIns, SourcesOutsideThePictureLandAsBefore) {
    const QImage picture = Noise(40, 30, 1), other = Noise(40, 30, 2);
    const QRectF sources[] = {{0, 0, 40, 30},  {10, 5, 20, 20}, {-5, 0, 40, 30}, {0, -3, 40, 30},
                              {10, 0, 40, 30}, {0, 0, 40, 31},  {0, 0, 0, 0}};
    auto draw = [&](QPainter& painter, PictureStore* store) {
        double x = 0;
        for (const QRectF& source : sources)
            for (const QImage* p : {&picture, &other, &picture}) {
                const QRectF target(x += 90, 100, 80, 60);
                if (!store || !store->DrawPicture(painter, target, *p, source))
                    painter.drawImage(target, *p, source);
            }
    };
    const QByteArray without = Svg(draw, false);
    EXPECT_TRUE(Svg(draw, true) == without);
    EXPECT_EQ(without.count("data:image/png"), 2);
}

TEST(SvgStandIns, APictureDrawnThousandsOfTimesIsEncodedOnce) {
    const QImage tile = Noise(64, 64, 3);
    auto draw = [&](QPainter& painter, PictureStore* store) {
        for (int i = 0; i < 2000; ++i)
            store->DrawPicture(painter, QRectF(i % 50 * 40, i / 50 * 37, 40, 37), tile,
                               QRectF(0, 0, 64, 64));
    };
    qint64 bytesIn = 0;
    const QByteArray svg = Svg(draw, true, &bytesIn);
    EXPECT_EQ(svg.count("data:image/png"), 1);
    EXPECT_EQ(svg.count("<use "), 1999);
    // One tile's PNG is some 16 KiB of base64: what the generator wrote holds none of it.
    const qsizetype data = svg.indexOf("\"", svg.indexOf("data:image/png")) - svg.indexOf("data:");
    EXPECT_GT(data, 12 * 1024);
    EXPECT_LT(bytesIn, 2000 * 1024) << bytesIn;
}

}  // namespace
