/*
 * Opens a ZIP archive from a descriptor or from memory and inflates single members into strings,
 * with limits checked at each stage. Both openers build a libzip source, scan the archive's tail
 * for the member counts it declares and pass both to Open, which refuses an excessive count before
 * libzip parses the directory, then checks the names. Contains and Read share the one libzip
 * handle, so both hold mutex_ while they use it. They need an archive that Open accepted, which is
 * why the openers return null otherwise.
 */
#include "collection/ZipArchive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "collection/CollectionReason.h"
#include "platform/FailureReason.h"
#include "platform/LittleEndian.h"

namespace velorine {

namespace {

// Where every end-of-central-directory record is: within its own 22 bytes and the longest
// comment of the archive's end, after a ZIP64 locator (20 bytes).
constexpr std::size_t kEndRecordBytes = 22;
constexpr std::size_t kZip64LocatorBytes = 20;
constexpr std::size_t kZip64RecordBytes = 56;
// 22 + 65535 + 20 = 65577 bytes: even with the longest comment, the end record and the locator
// before it are both inside the tail.
constexpr std::size_t kTailBytes = kEndRecordBytes + 0xFFFF + kZip64LocatorBytes;

// The low word comes first; the high one is widened before the shift, which would otherwise lose
// it.
std::uint64_t ReadLE64(const std::uint8_t* p) {
    return std::uint64_t(ReadLE32(p)) | std::uint64_t(ReadLE32(p + 4)) << 32;
}

// The most members that any end-of-central-directory record in tail (the archive's last bytes,
// from tailOffset on) declares. libzip picks one of them and allocates for its count, so all are
// checked: a ZIP64 record is read where its locator puts it, as libzip reads it, with whatever
// lies between them (its extensible data, other bytes). at(offset, record) reads a record's 56
// bytes; a record that is not there is none, as libzip refuses such an archive.
template <typename ReadAt>
std::uint64_t DeclaredMembers(std::string_view tail, std::uint64_t tailOffset, ReadAt at) {
    static constexpr std::string_view kEnd("PK\x05\x06", 4), kLocator("PK\x06\x07", 4),
        kZip64End("PK\x06\x06", 4);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(tail.data());
    std::uint64_t most = 0;
    // The search resumes one byte after each match, so a signature inside another record or a
    // comment is counted as well. A record cut off by the end of the tail is not read.
    for (std::size_t end = tail.find(kEnd);
         end != std::string_view::npos && end + kEndRecordBytes <= tail.size();
         end = tail.find(kEnd, end + 1)) {
        // The count for this disk and the total are separate fields that may disagree, so the
        // larger one counts.
        most =
            std::max<std::uint64_t>({most, ReadLE16(bytes + end + 8), ReadLE16(bytes + end + 10)});
        // The locator sits directly before the end record; with fewer than 20 bytes in front of it
        // there can be none.
        if (end < kZip64LocatorBytes || tail.substr(end - kZip64LocatorBytes, 4) != kLocator)
            continue;
        const std::uint64_t locator = tailOffset + end - kZip64LocatorBytes;
        const std::uint64_t record = ReadLE64(bytes + end - kZip64LocatorBytes + 8);
        std::uint8_t zip64[kZip64RecordBytes];
        // The record must end at or before its locator. Testing record > locator first keeps the
        // unsigned subtraction from wrapping, and the signature is looked at only once at() has
        // filled the buffer.
        if (record > locator || locator - record < kZip64RecordBytes || !at(record, zip64) ||
            std::string_view(reinterpret_cast<const char*>(zip64), 4) != kZip64End)
            continue;
        most = std::max({most, ReadLE64(zip64 + 24), ReadLE64(zip64 + 32)});
    }
    return most;
}

// A name that would leave the folder it were extracted into: absolute, with a drive letter,
// or with a ".." step, whichever slash it uses.
bool IsUnsafeName(std::string_view name) {
    // An empty name is refused too, which also makes name[0] valid to read.
    if (name.empty() || name[0] == '/' || name[0] == '\\') return true;
    if (name.size() >= 2 && name[1] == ':') return true;
    while (!name.empty()) {
        const std::size_t slash = name.find_first_of("/\\");
        // Whole steps are compared: "a/../b" loses "a/" and is then refused at "..", while "a..b"
        // passes.
        if (name.substr(0, slash) == "..") return true;
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return false;
}

CollectionReason ZipReason(const char* message) {
    return CollectionReason::Of(LibraryFailure("libzip", message));
}

// The message belongs to the error object, so callers build the reason before zip_error_fini.
CollectionReason ZipReason(zip_error_t* error) { return ZipReason(zip_error_strerror(error)); }

CollectionReason SystemError(int error) { return CollectionReason::Of(SystemFailure(error)); }

// The number reported is the limit, not the count that was found.
CollectionReason TooManyMembers() {
    return CollectionReason::Numbered(CollectionCode::kTooManyMembers,
                                      std::int64_t(ZipArchive::kMaxMembers));
}

}  // namespace

// Ownership of fd moves along the steps: closed directly until fdopen succeeds, then by fclose
// through file, and from the creation of the source on by whoever frees that source.
std::shared_ptr<ZipArchive> ZipArchive::OpenFile(int fd, CollectionReason& error) {
    struct stat st {};
    std::string tail;
    if (::fstat(fd, &st) != 0) {
        error = SystemError(errno);
        ::close(fd);
        return nullptr;
    }
    const std::uint64_t size = std::uint64_t(std::max<off_t>(st.st_size, 0));
    tail.resize(std::size_t(std::min<std::uint64_t>(size, kTailBytes)));
    // pread leaves the descriptor's position alone. For a file of 100000 bytes it reads the last
    // 65577, from offset 34423; an empty file reads nothing and goes on to libzip.
    const ssize_t got = ::pread(fd, tail.data(), tail.size(), off_t(size - tail.size()));
    if (got < 0 || std::size_t(got) != tail.size()) {
        // errno is taken before close, which may change it.
        error = got < 0 ? SystemError(errno) : CollectionReason(CollectionCode::kArchiveTruncated);
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        error = SystemError(errno);
        ::close(fd);
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_filep_create(file, 0, 0, &zipError);
    if (!source) {
        error = ZipReason(&zipError);
        zip_error_fini(&zipError);
        std::fclose(file);
        return nullptr;
    }
    zip_error_fini(&zipError);
    const std::uint64_t tailOffset = size - tail.size();
    const std::uint64_t declared =
        DeclaredMembers(tail, tailOffset, [fd](std::uint64_t offset, std::uint8_t* record) {
            // A short read counts as no record, just like a failed one.
            return ::pread(fd, record, kZip64RecordBytes, off_t(offset)) ==
                   ssize_t(kZip64RecordBytes);
        });
    std::shared_ptr<ZipArchive> archive(new ZipArchive);
    if (!archive->Open(source, declared, error)) return nullptr;
    return archive;
}

std::shared_ptr<ZipArchive> ZipArchive::OpenBytes(std::string bytes, CollectionReason& error) {
    std::shared_ptr<ZipArchive> archive(new ZipArchive);
    archive->bytes_ = std::move(bytes);
    // The source points into the archive's own string, not the parameter: the bytes have to stay
    // in place as long as zip_ is open. The destructor's body discards zip_ before bytes_ is
    // destroyed.
    const std::string& held = archive->bytes_;
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(held.data(), held.size(), 0, &zipError);
    if (!source) {
        error = ZipReason(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    const std::size_t tail = std::min(held.size(), kTailBytes);
    const std::uint64_t declared =
        DeclaredMembers(std::string_view(held).substr(held.size() - tail), held.size() - tail,
                        [&held](std::uint64_t offset, std::uint8_t* record) {
                            // Comparing by subtraction avoids the overflow that offset + 56 could
                            // have with an offset taken from the archive.
                            if (offset > held.size() || held.size() - offset < kZip64RecordBytes)
                                return false;
                            std::memcpy(record, held.data() + offset, kZip64RecordBytes);
                            return true;
                        });
    if (!archive->Open(source, declared, error)) return nullptr;
    return archive;
}

bool ZipArchive::Open(zip_source_t* source, std::uint64_t declared, CollectionReason& error) {
    // This has to precede zip_open_from_source, which allocates for the declared count.
    if (declared > kMaxMembers) {
        zip_source_free(source);
        error = TooManyMembers();
        return false;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // On success zip_ owns the source; on failure it is still the caller's, hence the
    // zip_source_free below.
    zip_ = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!zip_) {
        error = ZipReason(&zipError);
        zip_error_fini(&zipError);
        zip_source_free(source);
        return false;
    }
    zip_error_fini(&zipError);
    const zip_int64_t members = zip_get_num_entries(zip_, 0);
    // The count libzip really arrived at is checked again. From here on a refusal just returns, as
    // the destructor discards zip_.
    if (members < 0 || std::uint64_t(members) > kMaxMembers) {
        error = TooManyMembers();
        return false;
    }
    // Two members of one name are two answers to a reader's question, and readers take either:
    // among the members read, none may share its name with another.
    std::unordered_set<std::string_view> read;
    for (zip_int64_t i = 0; i < members; ++i) {
        // Raw names are the stored bytes without conversion. They belong to zip_, so the views
        // kept in the set stay valid through the loop.
        const char* name = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!name) {
            error = ZipReason(zip_strerror(zip_));
            return false;
        }
        if (IsUnsafeName(name)) {
            error = CollectionReason(CollectionCode::kMemberNameRefused, name);
            return false;
        }
        const std::string_view named(name);
        // Two members "images/a.jpg" are refused, two "readme.txt" are not. substr shortens itself
        // for names under 7 bytes.
        if ((named == "tellico.xml" || named.substr(0, 7) == "images/") &&
            !read.insert(named).second) {
            error = CollectionReason(CollectionCode::kDuplicateMember, name);
            return false;
        }
    }
    return true;
}

ZipArchive::~ZipArchive() {
    // Discarding closes the archive without writing and frees its source. zip_ is null when
    // opening stopped early.
    if (zip_) zip_discard(zip_);
}

bool ZipArchive::Contains(const std::string& name) const {
    // Even a lookup needs the lock, since libzip records errors in the shared handle.
    std::lock_guard<std::mutex> lock(mutex_);
    return zip_name_locate(zip_, name.c_str(), 0) >= 0;
}

bool ZipArchive::Read(const std::string& name, std::string& bytes, CollectionReason& error) const {
    bytes.clear();
    // Held until the member is fully inflated, so reads from several threads run one after
    // another.
    std::lock_guard<std::mutex> lock(mutex_);
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0) {
        error = CollectionReason(CollectionCode::kNotInArchive);
        error.member = name;
        return false;
    }
    // The shift turns bytes into the 64 MiB shown in the reason.
    CollectionReason tooLarge = CollectionReason::Numbered(CollectionCode::kMemberTooLarge,
                                                           std::int64_t(kMaxMemberBytes >> 20));
    CollectionReason tooCompressed =
        CollectionReason::Numbered(CollectionCode::kMemberCompressed, std::int64_t(kMaxRatio));
    tooLarge.member = tooCompressed.member = name;
    // What the member may inflate to: the archive's own word is checked first, then every byte.
    const std::uint64_t compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    // 1000 compressed bytes allow 200000 inflated ones. The division guards the product against
    // overflow, and an unknown compressed size gives a limit of 0, which refuses a member with any
    // content.
    const std::uint64_t ratioLimit =
        compressed > std::numeric_limits<std::uint64_t>::max() / kMaxRatio
            ? std::numeric_limits<std::uint64_t>::max()
            : compressed * kMaxRatio;
    if (st.valid & ZIP_STAT_SIZE) {
        if (st.size > kMaxMemberBytes) {
            error = tooLarge;
            return false;
        }
        if (st.size > ratioLimit) {
            error = tooCompressed;
            return false;
        }
    }
    zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!file) {
        error = ZipReason(zip_strerror(zip_));
        error.member = name;
        return false;
    }
    // The declared size has passed both limits by now, so this reserves 64 MiB at most.
    if (st.valid & ZIP_STAT_SIZE) bytes.reserve(std::size_t(st.size));
    char chunk[65536];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            // The message is fetched while file is open, before the zip_fclose below.
            error = ZipReason(zip_file_strerror(file));
            error.member = name;
            ok = false;
            break;
        }
        // The total is tested before appending, so bytes never grows past either limit, whatever
        // size was declared. When both are exceeded, the reason given is the size.
        const std::uint64_t total = bytes.size() + std::uint64_t(n);
        if (total > kMaxMemberBytes || total > ratioLimit) {
            error = total > kMaxMemberBytes ? tooLarge : tooCompressed;
            ok = false;
            break;
        }
        bytes.append(chunk, std::size_t(n));
    }
    zip_fclose(file);
    // A member that failed halfway leaves no partial content with the caller.
    if (!ok) bytes.clear();
    return ok;
}

std::shared_ptr<ZipArchive> ZipArchive::OpenFile(int fd, std::string& error) {
    // The reason's type selects the overload that does the work, so this does not call itself.
    return InEnglish(error, [&](CollectionReason& reason) { return OpenFile(fd, reason); });
}

std::shared_ptr<ZipArchive> ZipArchive::OpenBytes(std::string bytes, std::string& error) {
    return InEnglish(error,
                     [&](CollectionReason& reason) { return OpenBytes(std::move(bytes), reason); });
}

bool ZipArchive::Read(const std::string& name, std::string& bytes, std::string& error) const {
    return InEnglish(error, [&](CollectionReason& reason) { return Read(name, bytes, reason); });
}

}  // namespace velorine
