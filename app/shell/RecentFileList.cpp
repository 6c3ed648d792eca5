/*
 * Keeps a bounded list of film paths without duplicates, newest first, moves it to and from a
 * profile section, and words its entries for a menu. Reading and writing build their key names the
 * same way, so a path's place in the list is the number of its key. The shortening works on the
 * text of the path, so an entry whose file is gone can still be shown.
 */
#include "app/shell/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ProfileFile.h"

namespace velorine {

namespace {
constexpr const char* kSection = "Recent File List";

std::string Key(int index) { return "File" + std::to_string(index + 1); }
}  // namespace

void RecentFileList::Add(const QString& path) {
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > size_) files_.removeLast();
}

void RecentFileList::Remove(int index) {
    if (index >= 0 && index < files_.size()) files_.removeAt(index);
}

void RecentFileList::ReadList(const ProfileFile& profile) {
    files_.clear();
    for (int i = 0; i < size_; ++i) {
        const std::string value = profile.GetString(kSection, Key(i), "");
        const QString path = QFile::decodeName(QByteArray::fromStdString(value));
        // Of two equal values the first keeps its place, so the list holds no duplicates whatever
        // the profile contains.
        if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
    }
}

void RecentFileList::WriteList(ProfileFile& profile) const {
    for (int i = 0; i < size_; ++i) {
        // An empty value replaces what a longer list left under this key; otherwise ReadList would
        // bring the old path back.
        const QByteArray value = i < files_.size() ? QFile::encodeName(files_[i]) : QByteArray();
        profile.SetString(kSection, Key(i), value.toStdString());
    }
}

QString RecentFileList::MenuText(int index, const QString& currentDir) const {
    const QString number =
        index < 9 ? QStringLiteral("&%1").arg(index + 1)
                  : QStringLiteral("%1&%2").arg((index + 1) / 10).arg((index + 1) % 10);
    QString name = AbbreviatePath(files_.value(index), 30, currentDir);
    // Doubled after the shortening, so that the limit of 30 counts the characters shown.
    name.replace('&', QStringLiteral("&&"));
    return number + ' ' + name;
}

QString AbbreviatePath(const QString& path, int maxLength, const QString& currentDir) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!currentDir.isEmpty() &&
        QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(currentDir))
        return name;
    if (path.size() <= maxLength) return path;
    // Keep the root ("/" or nothing for a relative path) and the tail of the folders.
    const bool absolute = path.startsWith('/');
    const QString root = absolute ? QStringLiteral("/") : QString();
    const QString ellipsis = root + QStringLiteral("...");
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString tail = '/' + name;
    if (ellipsis.size() + tail.size() > maxLength) return name;
    // With maxLength 30, "/data/films/archive/1998/Vertigo.Film" (37 characters) takes in "/1998"
    // (22 with "/...") and "/archive" (30), then stops at "/films" (36):
    // "/.../archive/1998/Vertigo.Film".
    for (qsizetype i = parts.size() - 2; i >= 0; --i) {
        const QString longer = '/' + parts[i] + tail;
        if (ellipsis.size() + longer.size() > maxLength) break;
        tail = longer;
    }
    return ellipsis + tail;
}

}  // namespace velorine
