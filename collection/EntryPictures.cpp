/*
 * Works out where a picture is from the reference a collection gives, and reads its bytes on
 * request. PictureAt only classifies the reference and builds a location, without reading the
 * picture; LoadEntryPicture then branches on the kind. A URL to another place is kept as a
 * reference and refused when its bytes are asked for.
 */
#include "collection/EntryPictures.h"

#include <QDir>
#include <QString>
#include <QUrl>
#include <cerrno>

#include "collection/ZipArchive.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

bool IsUrl(std::string_view reference) {
    const std::size_t colon = reference.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = reference[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other)) return false;
    }
    return true;
}

EntryPicture PictureAt(std::string_view reference, const CollectionFile& file) {
    EntryPicture picture;
    if (reference.empty()) return picture;
    QString path = QString::fromUtf8(reference.data(), qsizetype(reference.size()));
    if (IsUrl(reference)) {
        QUrl url(path);
        // "localhost" names this machine; any other host another one, where a path means
        // nothing here.
        if (url.isLocalFile() && url.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
            url.setHost(QString());
        if (!url.isLocalFile() || !url.host().isEmpty()) {
            picture.kind = EntryPicture::Kind::kUrl;
            picture.location = reference;
            return picture;
        }
        path = url.toLocalFile();
    }
    picture.kind = EntryPicture::Kind::kFile;
    // An absolute path ignores the folder, and cleanPath resolves ".." in the text alone: folder
    // "/films" with "img/../a.jpg" gives "/films/a.jpg".
    picture.location =
        QDir::cleanPath(QDir(QString::fromStdString(file.folder)).absoluteFilePath(path))
            .toStdString();
    return picture;
}

bool LoadEntryPicture(const EntryPicture& picture, std::string& bytes, CollectionReason& reason) {
    bytes.clear();
    switch (picture.kind) {
        case EntryPicture::Kind::kNone:
            // Leads to the kNoPicture refusal after the switch, as does a kBytes picture whose
            // pointer is null.
            break;
        case EntryPicture::Kind::kUrl:
            reason = CollectionReason(CollectionCode::kUrlNotFetched);
            return false;
        case EntryPicture::Kind::kBytes:
            if (!picture.bytes) break;
            bytes = *picture.bytes;
            return true;
        case EntryPicture::Kind::kArchive:
            if (picture.archive) return picture.archive->Read(picture.location, bytes, reason);
            reason = CollectionReason(CollectionCode::kNoArchive);
            return false;
        case EntryPicture::Kind::kFile: {
            const int error = ReadRegularFile(picture.location, kMaxPictureBytes, bytes);
            if (error == 0) return true;
            // EFBIG gets its own code so that the text also states the size limit; other errors
            // show the system's words alone.
            reason = CollectionReason::Of(
                SystemFailure(error),
                error == EFBIG ? CollectionCode::kPictureTooLarge : CollectionCode::kCause);
            return false;
        }
    }
    reason = CollectionReason(CollectionCode::kNoPicture);
    return false;
}

bool LoadEntryPicture(const EntryPicture& picture, std::string& bytes, std::string& reason) {
    return InEnglish(reason,
                     [&](CollectionReason& why) { return LoadEntryPicture(picture, bytes, why); });
}

}  // namespace velorine
