// Between the SVG generator and the file. The generator writes every picture it draws in full,
// as PNG data inside an image element; this device keeps the first element of each picture and
// turns every later copy into a reference to it, so a picture drawn more than once (a poster on
// the front and on the spine, the tiles of a background) is stored once.
#pragma once

#include <QIODevice>
#include <string>
#include <unordered_map>

namespace velorine {

class SvgPictureDevice : public QIODevice {
public:
    explicit SvgPictureDevice(QIODevice& out);

    // Writes what is held back. False when a write failed.
    bool Finish();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Picture {
        int number;
        double x, y, width, height;
    };
    void Process();
    std::string Element(const std::string& image);
    bool Emit(const char* data, std::size_t size);

    QIODevice& out_;
    std::string pending_;
    bool failed_ = false;
    std::unordered_map<std::string, Picture> pictures_;  // by their data
};

}  // namespace velorine
