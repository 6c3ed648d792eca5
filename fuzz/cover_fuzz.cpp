// The whole road of a cover: a film, a profile and a picture read as the program reads them (the
// picture is the film's poster, and the background picture when the profile asks for one, in
// the format the profile names), then the cover drawn onto a small raster page and recorded.
//
// Input: one byte of drawing options, then the film and the profile, each after its length in
// two bytes (little-endian, cut to what is left), then the picture: the rest. Seeds are written
// by make_cover_corpus.py.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cover/DrawCover.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "platform/ProfileFile.h"
#include "platform/RecordingSurface.h"
#include "platform/qt/QPainterSurface.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"

namespace velorine {

namespace {

// Where each input's film and picture are written, to be read back by their paths.
std::filesystem::path folder;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return size_ ? (--size_, *data_++) : 0; }
    std::string_view Take(std::size_t n) {
        n = std::min(n, size_);
        const std::string_view out(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return out;
    }
    std::string_view Prefixed() {
        const std::size_t n = Byte();
        return Take(n | std::size_t(Byte()) << 8);
    }
    std::string_view Rest() { return Take(size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Pictures above this are read but not drawn: decoding and scaling hundreds of megabytes per
// input would slow the search down to a crawl without reaching other code.
constexpr std::int64_t kDrawnPixels = std::int64_t(1) << 20;

bool SmallEnough(CImageObject* image) {
    return !image || !image->IsValid() ||
           std::int64_t(image->GetWidth()) * image->GetHeight() <= kDrawnPixels;
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// The system's font configuration keeps a few allocations of its own to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

}  // namespace velorine

using namespace velorine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    static int argc = 1;
    static char name[] = "cover_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // fonts need it; it lives as long as the process
    std::string pattern = (std::filesystem::temp_directory_path() / "velorine-cover-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const std::uint8_t options = in.Byte();
    const std::string_view film = in.Prefixed();
    const std::string_view profile = in.Prefixed();
    const std::string_view picture = in.Rest();

    const std::filesystem::path filmPath = folder / "film.Film", picturePath = folder / "film.jpg";
    Write(filmPath, film);
    Write(picturePath, picture);
    ProfileFile settings = ProfileFile::FromText(profile);
    Check(settings.SetString("Settings", "ImageFondPath", picturePath.string()));
    LoadCoverStyle(settings);
    CVelorineDoc doc;
    std::string error;
    Check(doc.OnOpenDocument(filmPath.string(), error));
    if (!SmallEnough(doc.m_pAffiche.get()) || !SmallEnough(&BackgroundImage)) return 0;

    const bool printing = options & 1, raster = options & 2, portrait = options & 4;
    const int dpi = 8 + (options >> 3) % 32;
    const int widthMm = portrait ? 210 : 297, heightMm = portrait ? 297 : 210;

    RecordingSurface recording({widthMm, heightMm, dpi, printing, true});
    DrawCover(recording, VideoCassetteLayout(), doc, CoverStyle, &BackgroundImage);
    // The pass ends by putting the background mode back to opaque.
    Check(!recording.Calls().empty() && recording.Calls().back() == "SetBkMode 2");

    QImage page(widthMm * dpi * 10 / 254 + 1, heightMm * dpi * 10 / 254 + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QPainterSurfaceOptions o;
    o.widthMm = widthMm;
    o.heightMm = heightMm;
    o.dpi = dpi;
    o.printing = printing;
    o.raster = raster;
    QPainterSurface surface(painter, o);
    DrawCover(surface, VideoCassetteLayout(), doc, CoverStyle, &BackgroundImage);
    return 0;
}
