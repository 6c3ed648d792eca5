#include "render/SvgPictureDevice.h"

#include <QBuffer>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

namespace velorine {

namespace {

constexpr std::string_view kImage = "<image ";
constexpr std::string_view kEnd = "/>";

// The value of attribute name in an element, or empty.
std::string_view Attribute(std::string_view element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + key.size();
    const std::size_t to = element.find('"', from);
    if (to == std::string_view::npos) return {};
    return element.substr(from, to - from);
}

bool Number(std::string_view text, double& value) {
    if (text.empty()) return false;
    const std::string s(text);
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// The href of an image element the generator writes for image.
std::string PngDataUrl(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QBuffer::ReadWrite);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64().toStdString();
}

std::string Format(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace

SvgPictureDevice::SvgPictureDevice(QIODevice& out) : out_(out) { open(QIODevice::WriteOnly); }

bool SvgPictureDevice::Emit(const char* data, std::size_t size) {
    if (!failed_ && size && out_.write(data, qint64(size)) != qint64(size)) failed_ = true;
    return !failed_;
}

qint64 SvgPictureDevice::writeData(const char* data, qint64 size) {
    pending_.append(data, std::size_t(size));
    Process();
    return failed_ ? -1 : size;
}

void SvgPictureDevice::Process() {
    std::size_t done = 0;
    for (;;) {
        const std::size_t image = pending_.find(kImage, done);
        if (image == std::string::npos) {
            // Keep what could be the start of a partly received element.
            const std::size_t keep = std::min(pending_.size() - done, kImage.size() - 1);
            Emit(pending_.data() + done, pending_.size() - done - keep);
            done = pending_.size() - keep;
            break;
        }
        const std::size_t end = pending_.find(kEnd, image);
        if (end == std::string::npos) {
            Emit(pending_.data() + done, image - done);
            done = image;
            break;
        }
        Emit(pending_.data() + done, image - done);
        const std::string element = Element(pending_.substr(image, end + kEnd.size() - image));
        Emit(element.data(), element.size());
        done = end + kEnd.size();
    }
    pending_.erase(0, done);
}

QImage SvgPictureDevice::StandIn(const QImage& picture) {
    auto [standIn, fresh] = standIns_.try_emplace(picture.cacheKey());
    if (fresh) {
        const auto data = pictures_.try_emplace(PngDataUrl(picture)).first;
        // Its text makes it unlike any picture of the cover, and unlike the other stand-ins.
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(0);
        one.setText(QStringLiteral("Velorine"), QString::number(standIns_.size()));
        standInData_.emplace(PngDataUrl(one), &data->first);
        standIn->second = one;
    }
    return standIn->second;
}

std::string SvgPictureDevice::Element(const std::string& image) {
    const std::string_view href = Attribute(image, "xlink:href");
    const std::string* standsFor = nullptr;
    if (const auto s = standInData_.find(href); !href.empty() && s != standInData_.end())
        standsFor = s->second;
    const std::string_view data = standsFor ? std::string_view(*standsFor) : href;
    // The element as the generator would have written it: a stand-in's with the picture's data.
    auto restored = [&] {
        if (!standsFor) return image;
        const std::size_t at = std::size_t(href.data() - image.data());
        return image.substr(0, at) + *standsFor + image.substr(at + href.size());
    };
    Picture here{};
    if (data.empty() || !Number(Attribute(image, "x"), here.x) ||
        !Number(Attribute(image, "y"), here.y) || !Number(Attribute(image, "width"), here.width) ||
        !Number(Attribute(image, "height"), here.height) || here.width == 0 || here.height == 0)
        return restored();
    auto it = pictures_.find(data);
    if (it == pictures_.end()) it = pictures_.emplace(std::string(data), Picture{}).first;
    if (it->second.number == 0) {
        here.number = ++written_;
        it->second = here;
        return "<image id=\"picture" + std::to_string(here.number) + "\"" +
               restored().substr(kImage.size() - 1);
    }
    // The first element's place mapped onto this one's.
    const Picture& p = it->second;
    std::string use = "<use xlink:href=\"#picture" + std::to_string(p.number) + "\"";
    if (here.x != p.x || here.y != p.y || here.width != p.width || here.height != p.height) {
        const double sx = here.width / p.width, sy = here.height / p.height;
        use += " transform=\"matrix(" + Format(sx) + ",0,0," + Format(sy) + "," +
               Format(here.x - sx * p.x) + "," + Format(here.y - sy * p.y) + ")\"";
    }
    return use + " />";
}

bool SvgPictureDevice::Finish() {
    Emit(pending_.data(), pending_.size());
    pending_.clear();
    return !failed_;
}

SvgPictureGenerator::SvgPictureGenerator(SvgPictureDevice& pictures) : pictures_(pictures) {
    setOutputDevice(&pictures);
}

bool SvgPictureGenerator::DrawPicture(QPainter& painter, const QRectF& target,
                                      const QImage& picture, const QRectF& source) {
    // With a source inside the picture QPainter hands the engine the target as it is given,
    // and the engine draws the whole picture there whatever the source: so does the stand-in.
    const bool inside = source.x() >= 0 && source.y() >= 0 && source.width() > 0 &&
                        source.height() > 0 && source.right() <= picture.width() &&
                        source.bottom() <= picture.height();
    if (!inside || target.width() < 0 || target.height() < 0 || picture.devicePixelRatio() != 1)
        return false;
    painter.drawImage(target, pictures_.StandIn(picture), QRectF(0, 0, 1, 1));
    return true;
}

}  // namespace velorine
