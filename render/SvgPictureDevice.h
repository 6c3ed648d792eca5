// Between the SVG generator and the file. The generator writes every picture it draws in full,
// as PNG data inside an image element; this device keeps the first element of each picture and
// turns every later copy into a reference to it, so a picture drawn more than once (a poster on
// the front and on the spine, the tiles of a background) is stored once.
//
// The generator encodes a picture again at each draw and holds the whole document in memory
// until its end, so a picture drawn through SvgPictureGenerator reaches it only as a stand-in of
// one pixel, encoded in its turn; this device encodes the picture once and puts its data back
// in the stand-in's place.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QSvgGenerator>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/qt/PictureStore.h"

namespace velorine {

class SvgPictureDevice : public QIODevice {
public:
    explicit SvgPictureDevice(QIODevice& out);

    // Writes what is held back. False when a write failed.
    bool Finish();

    // The picture to hand the generator in place of picture: one pixel, which this device
    // replaces by picture's own data (encoded the first time, as the generator encodes it).
    QImage StandIn(const QImage& picture);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Picture {
        int number = 0;  // 0 until its first element is written
        double x = 0, y = 0, width = 0, height = 0;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };
    void Process();
    std::string Element(const std::string& image);
    bool Emit(const char* data, std::size_t size);

    QIODevice& out_;
    std::string pending_;
    bool failed_ = false;
    int written_ = 0;  // pictures whose first element is written
    // By their data (the image element's whole href); nodes keep their place, so the stand-ins
    // can point at their keys.
    std::unordered_map<std::string, Picture, StringHash, std::equal_to<>> pictures_;
    std::unordered_map<qint64, QImage> standIns_;  // by the cacheKey of the picture stood for
    // The stand-ins' data, to the data of the picture each stands for.
    std::unordered_map<std::string, const std::string*, StringHash, std::equal_to<>> standInData_;
};

// The SVG generator a cover is drawn on: it writes into pictures, and a QPainterSurface drawing
// on it hands its pictures through pictures' stand-ins.
class SvgPictureGenerator : public QSvgGenerator, public PictureStore {
public:
    explicit SvgPictureGenerator(SvgPictureDevice& pictures);

    // Declines where QPainter would move the target for a source reaching outside the picture,
    // so that the stand-in lands exactly where the picture would have.
    bool DrawPicture(QPainter& painter, const QRectF& target, const QImage& picture,
                     const QRectF& source) override;

private:
    SvgPictureDevice& pictures_;
};

}  // namespace velorine
