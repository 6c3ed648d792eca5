/*
 * Picks the reader for a collection file and turns a failed read into a CollectionReason. The
 * extension decides first: .csv goes straight to the CSV reader, while .tc, .gcs and .xml lead to
 * a look at the first bytes, which tells a ZIP archive from an XML document. Parsing is left to
 * the readers; the code here opens the file, holds text to its size limit and records fileBytes
 * once a reader has succeeded.
 */
#include "collection/Collection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "collection/CollectionFile.h"
#include "collection/CsvCollection.h"
#include "collection/TellicoArchive.h"
#include "collection/XmlCollection.h"
#include "collection/ZipArchive.h"
#include "platform/AsciiCase.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

// The extension in lower case with its dot: "a/Films.CSV" gives ".csv". A dot before the last
// slash belongs to a folder, so "films.d/list" gives an empty string.
std::string ExtensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return AsciiLowered(path.substr(dot));
}

CollectionReason ReadReason(int error) {
    return CollectionReason::Of(SystemFailure(error), error == EFBIG
                                                          ? CollectionCode::kCollectionTooLarge
                                                          : CollectionCode::kCause);
}

// A .tc, .gcs or .xml file: a ZIP archive when it starts as one, else an XML document.
bool ReadArchiveOrXml(const std::string& path, const CollectionFile& file, Collection& collection,
                      CollectionReason& error) {
    int openError = 0;
    // No size limit at this point, because an archive may be larger than the 64 MiB allowed for
    // text; an XML document meets that limit when it is read below.
    const int fd = OpenRegularFile(path, UINT64_MAX, openError);
    if (fd < 0) {
        error = ReadReason(openError);
        return false;
    }
    char magic[4] = {};
    // pread leaves the descriptor's offset where it was, at the start, for ZipArchive. A file
    // shorter than four bytes is taken as XML.
    const ssize_t got = ::pread(fd, magic, sizeof magic, 0);
    if (got == sizeof magic && magic[0] == 'P' && magic[1] == 'K') {
        struct stat st {};
        const std::uint64_t size = ::fstat(fd, &st) == 0 ? std::uint64_t(st.st_size) : 0;
        const std::shared_ptr<const ZipArchive> archive = ZipArchive::OpenFile(fd, error);
        if (!archive || !ReadTellicoArchive(archive, file, collection, error)) return false;
        collection.fileBytes = size;
        return true;
    }
    ::close(fd);
    std::string bytes;
    if (const int readError = ReadRegularFile(path, kMaxCollectionTextBytes, bytes)) {
        error = ReadReason(readError);
        return false;
    }
    if (!ReadXmlCollection(bytes, file, nullptr, collection, error)) return false;
    // Set after the reader has run, since KeepCutShort replaces the whole Collection and an
    // earlier value would be lost.
    collection.fileBytes = bytes.size();
    return true;
}

}  // namespace

bool IsCollectionPath(std::string_view path) {
    const std::string extension = ExtensionOf(path);
    return extension == ".tc" || extension == ".gcs" || extension == ".xml" || extension == ".csv";
}

bool ReadCollection(const std::string& path, Collection& collection, CollectionReason& error) {
    const CollectionFile file = CollectionFile::At(path);
    const std::string extension = ExtensionOf(path);
    if (extension == ".csv") {
        std::string bytes;
        if (const int readError = ReadRegularFile(path, kMaxCollectionTextBytes, bytes)) {
            error = ReadReason(readError);
            return false;
        }
        if (!ReadCsvCollection(bytes, file, collection, error)) return false;
        collection.fileBytes = bytes.size();
        return true;
    }
    if (IsCollectionPath(path)) return ReadArchiveOrXml(path, file, collection, error);
    error = CollectionReason(CollectionCode::kNotCollectionFile);
    return false;
}

bool ReadCollection(const std::string& path, Collection& collection, std::string& error) {
    // The lambda's CollectionReason argument selects the other overload, which does the reading.
    return InEnglish(
        error, [&](CollectionReason& reason) { return ReadCollection(path, collection, reason); });
}

std::vector<std::string> CollectionNotes(const std::string& path, const Collection& collection) {
    std::vector<std::string> notes = collection.warnings;
    if (const std::size_t n = collection.skipped)
        notes.push_back(path + ": " + std::to_string(n) + (n == 1 ? " entry" : " entries") +
                        " without a title skipped");
    // When entries were skipped, the line above already explains an empty collection.
    if (collection.entries.empty() && collection.skipped == 0)
        notes.push_back(path + ": no film in this collection");
    return notes;
}

}  // namespace velorine
