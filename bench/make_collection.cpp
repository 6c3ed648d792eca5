// Makes a collection of films with a poster each, as another program would keep it, for the
// import benchmark (bench/import-vs-render): a Tellico archive with its covers inside, a GCstar
// file or a spreadsheet's CSV file with the pictures beside it. Every poster is drawn here and
// differs from the others, as a real collection's do; or, with --shared-cover, one picture of
// SIDE x SIDE pixels stored once in the Tellico archive is every entry's cover. --title gives
// every entry that title, and --director their director, so that two collections of one title
// make other films.
//   velorine-make-collection [--entries N] [--format tc|gcs|csv] [--posters jpeg|png|none]
//                            [--shared-cover SIDE] [--title TITLE] [--director NAME] DIR
#include <zip.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace velorine {

namespace {

struct Options {
    int entries = 1000;
    std::string format = "tc";
    std::string posters = "jpeg";
    int sharedCover = 0;  // the side of the one cover of every entry, 0 for one each
    std::string title;    // every entry's, empty for "Film 0001", "Film 0002"...
    std::string director = "Anne Martin";
    std::string dir;
};

const char* const kSummary =
    "Un \xC3\xA9t\xC3\xA9 \xC3\xA0 Cannes, deux cousins que tout oppose traversent la France "
    "\xC3\xA0 bord d'une voiture hors d'\xC3\xA2ge. Au fil des \xC3\xA9tapes, ils d\xC3\xA9"
    "couvrent qu'ils ont plus en commun qu'ils ne le pensaient, et que la route compte plus que "
    "l'arriv\xC3\xA9"
    "e.";

// A 600 x 900 picture of its own for entry n: bands of colour that drift with n, and grain, so
// that it compresses as a photograph does rather than as a flat drawing.
QImage Poster(int n) {
    QImage image(600, 900, QImage::Format_RGB32);
    std::uint32_t state = 2654435761u * std::uint32_t(n + 1);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int grain = int(state & 31) - 16;
            auto channel = [&](int v) { return std::clamp(v + grain, 0, 255); };
            row[x] = qRgb(channel((x + 3 * n) % 256), channel((y / 4 + 7 * n) % 256),
                          channel((x + y + 11 * n) / 6 % 256));
        }
    }
    return image;
}

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, std::strcmp(format, "JPEG") == 0 ? 85 : -1);
    return bytes.toStdString();
}

// The one cover: a flat picture with a faint gradient, which PNG keeps in little room.
std::string SharedCover(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) row[x] = qRgb(40, 60 + y * 60 / side, 90);
    }
    return Encoded(image, "PNG");
}

// Every poster, drawn and encoded on all cores.
std::vector<std::string> Posters(const Options& options) {
    if (options.sharedCover > 0 && options.posters != "none")
        return {SharedCover(options.sharedCover)};
    std::vector<std::string> posters(options.posters == "none" ? 0 : options.entries);
    const char* format = options.posters == "png" ? "PNG" : "JPEG";
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        pool.emplace_back([&] {
            for (int n; (n = next++) < int(posters.size());)
                posters[n] = Encoded(Poster(n), format);
        });
    for (std::thread& thread : pool) thread.join();
    return posters;
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n + 1);
    return text;
}

std::string PosterName(const Options& options, int n) {
    if (options.sharedCover > 0) return "shared.png";
    return Number(n) + (options.posters == "png" ? ".png" : ".jpg");
}

std::string Title(const Options& options, int n) {
    return options.title.empty() ? "Film " + Number(n) : options.title;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return bool(out);
}

std::string Tellico(const Options& options) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
        " <collection title=\"Cassettes\" type=\"3\">\n";
    for (int n = 0; n < options.entries; ++n) {
        xml += "  <entry id=\"" + std::to_string(n + 1) + "\">\n   <title>" + Title(options, n) +
               "</title>\n   <years><year>" + std::to_string(1950 + n % 70) +
               "</year></years>\n   <nationalitys><nationality>France</nationality>"
               "</nationalitys>\n   <genres><genre>Com\xC3\xA9"
               "die</genre></genres>\n"
               "   <running-time>" +
               std::to_string(80 + n % 60) +
               "</running-time>\n"
               "   <directors><director>" +
               options.director +
               "</director></directors>\n"
               "   <casts><cast><column>Paul Durand</column><column>Le p\xC3\xA8re</column></cast>"
               "<cast><column>Marie Leroy</column></cast><cast><column>Zo\xC3\xA9 Blanc</column>"
               "</cast></casts>\n   <plot>&lt;p&gt;" +
               std::string(kSummary) + "&lt;/p&gt;</plot>\n";
        if (options.posters != "none") xml += "   <cover>" + PosterName(options, n) + "</cover>\n";
        xml += "  </entry>\n";
    }
    return xml + " </collection>\n</tellico>\n";
}

std::string Gcstar(const Options& options) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection type=\"GCfilms\">\n";
    for (int n = 0; n < options.entries; ++n) {
        xml += " <item id=\"" + std::to_string(n + 1) + "\" title=\"" + Title(options, n) +
               "\" date=\"12/05/" + std::to_string(1950 + n % 70) + "\" time=\"" +
               std::to_string(80 + n % 60) + " min\" director=\"" + options.director +
               "\" country=\"France\"";
        if (options.posters != "none") xml += " image=\"images/" + PosterName(options, n) + "\"";
        xml += ">\n  <synopsis>" + std::string(kSummary) +
               "</synopsis>\n  <genre><line><col>Com\xC3\xA9"
               "die</col></line></genre>\n"
               "  <actors><line><col>Paul Durand</col><col>Le p\xC3\xA8re</col></line>"
               "<line><col>Marie Leroy</col></line><line><col>Zo\xC3\xA9 Blanc</col></line>"
               "</actors>\n </item>\n";
    }
    return xml + "</collection>\n";
}

std::string Csv(const Options& options) {
    std::string csv =
        "Titre;R\xC3\xA9"
        "alisateur;Ann\xC3\xA9"
        "e;Pays;Genre;Dur\xC3\xA9"
        "e;Acteurs;"
        "R\xC3\xA9sum\xC3\xA9;Affiche\r\n";
    for (int n = 0; n < options.entries; ++n)
        csv += Title(options, n) + ";" + options.director + ";" + std::to_string(1950 + n % 70) +
               ";France;Com\xC3\xA9"
               "die;" +
               std::to_string(80 + n % 60) + ";Paul Durand | Marie Leroy | Zo\xC3\xA9 Blanc;\"" +
               kSummary + "\";" +
               (options.posters == "none" ? "" : "images/" + PosterName(options, n)) + "\r\n";
    return csv;
}

// The Tellico archive: its document, and the covers stored as they are (JPEG and PNG do not
// compress further).
bool WriteArchive(const std::string& path, const std::string& xml, const Options& options,
                  const std::vector<std::string>& posters) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    auto add = [&](const std::string& name, const std::string& bytes, bool store) {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, 0) : -1;
        if (index < 0) return false;
        return !store || zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
    };
    bool ok = add("tellico.xml", xml, false);
    for (std::size_t n = 0; ok && n < posters.size(); ++n)
        ok = add("images/" + PosterName(options, int(n)), posters[n], true);
    if (!ok) {
        zip_discard(zip);
        return false;
    }
    return zip_close(zip) == 0;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--entries" && i + 1 < argc) {
            options.entries = std::atoi(argv[++i]);
        } else if (arg == "--format" && i + 1 < argc) {
            options.format = argv[++i];
        } else if (arg == "--posters" && i + 1 < argc) {
            options.posters = argv[++i];
        } else if (arg == "--shared-cover" && i + 1 < argc) {
            options.sharedCover = std::atoi(argv[++i]);
        } else if (arg == "--title" && i + 1 < argc) {
            options.title = argv[++i];
        } else if (arg == "--director" && i + 1 < argc) {
            options.director = argv[++i];
        } else if (options.dir.empty() && !arg.empty() && arg[0] != '-') {
            options.dir = arg;
        } else {
            return false;
        }
    }
    return !options.dir.empty() && options.entries > 0 && options.sharedCover >= 0 &&
           (options.sharedCover == 0 || options.format == "tc") &&
           (options.format == "tc" || options.format == "gcs" || options.format == "csv") &&
           (options.posters == "jpeg" || options.posters == "png" || options.posters == "none");
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: velorine-make-collection [--entries N] [--format tc|gcs|csv] "
                     "[--posters jpeg|png|none] [--shared-cover SIDE] [--title TITLE] "
                     "[--director NAME] DIR\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const std::vector<std::string> posters = Posters(options);
    const std::string path = options.dir + "/collection." + options.format;
    bool ok = true;
    if (options.format == "tc") {
        ok = WriteArchive(path, Tellico(options), options, posters);
    } else {
        ok = WriteFile(path, options.format == "gcs" ? Gcstar(options) : Csv(options));
        const std::string images = options.dir + "/images";
        std::error_code failure;
        if (!posters.empty() && !std::filesystem::create_directories(images, failure) && failure)
            ok = false;
        for (std::size_t n = 0; ok && n < posters.size(); ++n)
            ok = WriteFile(images + "/" + PosterName(options, int(n)), posters[n]);
    }
    if (!ok) {
        std::fprintf(stderr, "velorine-make-collection: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
