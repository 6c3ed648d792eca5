#include "app/resources/ShellResources.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace velorine {

QIcon IconFrom(const char* path) {
    return QFile::exists(QString::fromLatin1(path)) ? QIcon(QString::fromLatin1(path)) : QIcon();
}

QIcon ApplicationIcon() { return IconFrom(":/icons/velorine.svg"); }

QIcon DocumentIcon() {
    QIcon icon = IconFrom(":/icons/film.svg");
    if (!icon.isNull()) return icon;
    // A blank one rather than Qt's own logo in the window's corner.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

std::vector<QIcon> ToolbarIcons() {
    constexpr int kCellWidth = 16, kCellHeight = 15, kCells = 4;
    const QImage bitmap(QStringLiteral(":/toolbar.png"));
    if (bitmap.width() < kCellWidth * kCells || bitmap.height() < kCellHeight) return {};
    std::vector<QIcon> icons;
    for (int i = 0; i < kCells; ++i)
        icons.emplace_back(
            QPixmap::fromImage(bitmap.copy(i * kCellWidth, 0, kCellWidth, kCellHeight)));
    return icons;
}

}  // namespace velorine
