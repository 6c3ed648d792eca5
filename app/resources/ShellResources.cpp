#include "app/resources/ShellResources.h"

#include <QFile>
#include <QPixmap>

namespace velorine {

namespace {
QIcon IconFrom(const char* path) {
    return QFile::exists(QString::fromLatin1(path)) ? QIcon(QString::fromLatin1(path)) : QIcon();
}
}  // namespace

QIcon ApplicationIcon() { return IconFrom(":/icons/velorine.svg"); }

QIcon DocumentIcon() {
    QIcon icon = IconFrom(":/icons/film.svg");
    if (!icon.isNull()) return icon;
    // A blank one rather than Qt's own logo in the window's corner.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QIcon ToolbarIcon(const char* name) {
    if (!*name) return QIcon();
    return IconFrom(qPrintable(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(name))));
}

}  // namespace velorine
