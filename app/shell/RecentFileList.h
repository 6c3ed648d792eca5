// The recent-file list: the last films opened, most recent first, kept in the profile's
// "Recent File List" section as File1, File2...
#pragma once

#include <QString>
#include <QStringList>

namespace velorine {

class ProfileFile;

class RecentFileList {
public:
    explicit RecentFileList(int size = 10) : size_(size) {}

    int Size() const { return size_; }
    const QStringList& Files() const { return files_; }

    // Puts path first; a path already in the list moves up, the oldest falls off a full list.
    void Add(const QString& path);
    void Remove(int index);

    // Keys File1..FileN; empty or missing keys are skipped.
    void ReadList(const ProfileFile& profile);
    // Every key File1..FileN, those past the list's end emptied.
    void WriteList(ProfileFile& profile) const;

    // The menu text of entry index: "&1 " to "&9 ", then "1&0 ", before the shortened name.
    QString MenuText(int index, const QString& currentDir) const;

private:
    int size_;
    QStringList files_;
};

// A path as the menu shows it, at most maxLength characters: the file name alone for a file of
// currentDir; the whole path when it fits; otherwise the root, "...", and as many of the last
// folders as fit before the file name; the file name alone when even "/.../name" is too long.
QString AbbreviatePath(const QString& path, int maxLength, const QString& currentDir);

}  // namespace velorine
