/*
 * Keeps one folder per FileKind in an array indexed by the enum's value, an order kKeys must
 * share. Read and Write move the folders as they are; whether one still exists is checked only in
 * Last, so a folder that is absent for a while is not forgotten.
 */
#include "app/dialogs/FileFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ProfileFile.h"

namespace velorine {

namespace {

constexpr const char* kSection = "Dossiers";
// The profile's key of each kind, in FileKind's order.
constexpr const char* kKeys[] = {"Films", "Images", "Exports", "Collections"};

}  // namespace

std::optional<QString> FileFolders::Last(FileKind kind) const {
    const QString& folder = folders_[std::size_t(kind)];
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return std::nullopt;
    return folder;
}

QString FileFolders::Start(FileKind kind) const { return Last(kind).value_or(QDir::homePath()); }

// An empty file name changes nothing.
void FileFolders::Used(FileKind kind, const QString& file) {
    if (!file.isEmpty()) folders_[std::size_t(kind)] = QFileInfo(file).absolutePath();
}

void FileFolders::Read(const ProfileFile& profile) {
    for (std::size_t i = 0; i < folders_.size(); ++i)
        if (const auto folder = profile.Find(kSection, kKeys[i]))
            folders_[i] = QFile::decodeName(QByteArray::fromStdString(*folder));
}

// A kind never used writes no key, so Read leaves its folder empty next time.
void FileFolders::Write(ProfileFile& profile) const {
    for (std::size_t i = 0; i < folders_.size(); ++i)
        if (!folders_[i].isEmpty())
            profile.SetString(kSection, kKeys[i], QFile::encodeName(folders_[i]).toStdString());
}

}  // namespace velorine
