// A picture of random pixels drawn from a given number of distinct colours.
#pragma once

#include <QImage>
#include <random>

namespace velorine {

inline QImage Noise(int width, int height, unsigned seed, int colours) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned c = unsigned(random()) % unsigned(colours);
            image.setPixel(x, y, qRgb(int(c & 255), int((c >> 8) & 255), int(c * 7 % 256)));
        }
    return image;
}

}  // namespace velorine
