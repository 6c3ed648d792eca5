// The folder each kind of file was last opened or written in, so that a file dialog starts
// there rather than in the folder the program was started from: films, pictures (posters and
// backgrounds), covers exported, collections. Kept from one run to the next in the profile
// (section [Dossiers]); the user's home for a kind never used, or whose folder is gone.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace velorine {

class ProfileFile;

enum class FileKind { Film, Picture, Export, Collection };

class FileFolders {
public:
    // The last folder of kind, when there is one that still exists.
    std::optional<QString> Last(FileKind kind) const;
    // Where a dialog for kind starts: Last, else the home folder.
    QString Start(FileKind kind) const;
    // file, of kind, was opened or written: its folder is the kind's.
    void Used(FileKind kind, const QString& file);

    void Read(const ProfileFile& profile);
    void Write(ProfileFile& profile) const;

private:
    std::array<QString, 4> folders_;
};

}  // namespace velorine
