// Makes the raster resources from their sources in resources/: every size of the two icons from
// their SVG drawings (the toolbar's pictures are SVG drawings the program draws itself). Run by
// hand after editing a source (target velorine-make-resources); the output is committed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace velorine {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

bool fail(const QString& message) {
    std::fprintf(stderr, "velorine-make-resources: %s\n", qPrintable(message));
    return false;
}

// A small size has its own drawing when there is one (NAME-small.svg): fine detail of the
// large drawing turns to mud at 16 and 32 pixels.
QString drawingFor(const QDir& icons, const QString& name, int size) {
    const QString small = icons.filePath(name + "-small.svg");
    if (size <= 32 && QFile::exists(small)) return small;
    return icons.filePath(name + ".svg");
}

bool renderIcon(const QString& svg, int size, const QString& out) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return fail("cannot read " + svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QDir().mkpath(QFileInfo(out).path());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG"))
        return fail("cannot write " + out);
    return true;
}

bool makeIcons(const QDir& resources, const QString& name, const QString& context,
               const QString& installedName) {
    const QDir icons(resources.filePath("icons"));
    for (int size : kIconSizes) {
        const QString dir = QString("icons/hicolor/%1x%1/%2").arg(size).arg(context);
        if (!renderIcon(drawingFor(icons, name, size), size,
                        resources.filePath(dir + "/" + installedName + ".png")))
            return false;
    }
    return true;
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Usage: velorine-make-resources RESOURCES-FOLDER\n");
        return 2;
    }
    const QDir resources(args[1]);
    const bool ok = makeIcons(resources, "velorine", "apps", "velorine") &&
                    makeIcons(resources, "film", "mimetypes", "application-x-velorine-film");
    return ok ? 0 : 1;
}
