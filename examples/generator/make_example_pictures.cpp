// Makes the example posters (one JPEG beside each example film) and the tiled background
// picture of the example profile: run once, the results are committed.
//   velorine-make-examples EXAMPLES_DIR
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "image/ImageImplJPEG.h"
#include "support/GifWriter.h"

namespace velorine {

namespace {

struct Poster {
    const char* file;   // beside the film of the same name
    const char* title;  // as drawn on the poster
    const char* tagline;
    QColor sky, ground, accent;
};

// The poster's pixels into the image layer, then out through its own JPEG writer.
bool SaveJpeg(const QImage& picture, const std::string& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    CImageImplJPEG jpeg(path);
    jpeg.quality = 85;
    if (jpeg.Create(rgb.width(), rgb.height(), 24, -1) == 0) return false;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* src = rgb.constScanLine(y);
        std::uint8_t* dst = jpeg.imageBits + std::size_t(rgb.height() - 1 - y) * jpeg.imageStride;
        for (int x = 0; x < rgb.width(); ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return jpeg.Save("") == 1;
}

QImage DrawPoster(const Poster& p) {
    QImage image(600, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 620);
    sky.setColorAt(0, p.sky.darker(180));
    sky.setColorAt(1, p.sky);
    painter.fillRect(0, 0, 600, 620, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.accent);
    painter.drawEllipse(QPointF(420, 430), 120, 120);
    // Hills in front of the sun, then the ground.
    QPainterPath hills;
    hills.moveTo(0, 560);
    for (int x = 0; x <= 600; x += 20) hills.lineTo(x, 540 - 60 * std::sin(x / 95.0));
    hills.lineTo(600, 900);
    hills.lineTo(0, 900);
    painter.setBrush(p.ground);
    painter.drawPath(hills);
    painter.setBrush(p.ground.darker(150));
    painter.drawRect(0, 700, 600, 200);

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(30, 60, 540, 300), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8(p.title));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(26);
    painter.setFont(line);
    painter.drawText(QRect(30, 760, 540, 100), Qt::AlignHCenter | Qt::TextWordWrap,
                     QString::fromUtf8(p.tagline));
    return image;
}

// A 96 x 96 tile: pale gold stars and a pink ring on a transparent ground.
std::vector<std::uint8_t> BackgroundGif() {
    gifwriter::Picture gif;
    gif.width = gif.height = 96;
    gif.globalTable = {255, 0,   255,  // 0: transparent
                       245, 222, 150, 225, 190, 190, 0, 0, 0, 255, 255, 255};
    gif.minCodeSize = 3;
    gif.globalTable.resize(8 * 3);
    gif.transparent = 0;
    gif.pixels.assign(96 * 96, 0);
    auto star = [&](double cx, double cy, double r) {
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                const double dx = x - cx, dy = y - cy;
                const double a = std::atan2(dy, dx), d = std::hypot(dx, dy);
                const double edge = r * (0.55 + 0.45 * std::cos(5 * a));
                if (d <= edge) gif.pixels[std::size_t(y * 96 + x)] = 1;
            }
    };
    star(48, 48, 30);
    star(8, 8, 10);
    star(88, 88, 10);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double d = std::hypot(x - 48.0, y - 48.0);
            if (d > 40 && d < 44) gif.pixels[std::size_t(y * 96 + x)] = 2;
        }
    return gifwriter::Encode(gif);
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EXAMPLES_DIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string dir = argv[1];
    const Poster posters[] = {
        {"le-voyage.jpg", "Le Voyage", "Deux cousins, une 2 CV, toute la France",
         QColor(240, 140, 60), QColor(60, 110, 50), QColor(255, 230, 120)},
        {"cent-ans-plus-tard.jpg", "Cent ans plus tard", "Une bobine, un village, aucune carte",
         QColor(40, 90, 170), QColor(30, 40, 70), QColor(200, 230, 255)},
        {"le-chat-et-la-souris.jpg", "Le Chat & la Souris", "Paris, la nuit, une partie d'échecs",
         QColor(90, 90, 100), QColor(20, 20, 25), QColor(250, 250, 210)},
        {"le-long-dimanche.jpg", "Le très long dimanche", "Une famille, un secret chacun",
         QColor(180, 60, 80), QColor(90, 60, 40), QColor(255, 200, 150)},
        {"comedie-a-l-ete.jpg", "Comédie à l'été", "Une pension, trois générations, une chambre",
         QColor(70, 160, 220), QColor(215, 190, 130), QColor(255, 245, 190)},
    };
    int status = 0;
    for (const Poster& p : posters) {
        const std::string path = dir + "/" + p.file;
        if (!SaveJpeg(DrawPoster(p), path)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            status = 1;
        }
    }
    const auto gif = BackgroundGif();
    std::ofstream(dir + "/fond-etoiles.gif", std::ios::binary)
        .write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
    return status;
}
