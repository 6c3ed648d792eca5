// A ZIP archive from another program, read through libzip and never extracted: members are
// read whole into memory, by name, within limits that a hostile archive cannot get past.
//
// Refused on opening: more than kMaxMembers members (counted from every end-of-directory record
// found, before libzip allocates for them), any member whose name is absolute or climbs out
// with "..", or two members of one name among those read (tellico.xml, images/*). Refused on
// reading a member: more than kMaxMemberBytes uncompressed, or more than kMaxRatio times its
// compressed size; both are checked against the sizes the archive declares and again against the
// bytes as they inflate.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct zip;
struct zip_source;

namespace velorine {

struct CollectionReason;

class ZipArchive {
public:
    static constexpr std::uint64_t kMaxMembers = 100000;
    static constexpr std::uint64_t kMaxMemberBytes = std::uint64_t(64) << 20;
    static constexpr std::uint64_t kMaxRatio = 200;

    // The archive in the file open for reading on fd, which the archive then owns (closed with
    // it, or at once when opening fails). Null with the reason when it is refused or no ZIP.
    static std::shared_ptr<ZipArchive> OpenFile(int fd, CollectionReason& error);
    // The archive in bytes, which it keeps.
    static std::shared_ptr<ZipArchive> OpenBytes(std::string bytes, CollectionReason& error);
    // The same with the reason in English.
    static std::shared_ptr<ZipArchive> OpenFile(int fd, std::string& error);
    static std::shared_ptr<ZipArchive> OpenBytes(std::string bytes, std::string& error);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool Contains(const std::string& name) const;
    // The whole member into bytes; false with the reason (bytes then empty). Safe to call from
    // several threads at once. The reason names the member.
    bool Read(const std::string& name, std::string& bytes, CollectionReason& error) const;
    bool Read(const std::string& name, std::string& bytes, std::string& error) const;

private:
    ZipArchive() = default;
    // Opens the archive in source, whose end records declare at most declared members; takes
    // the source either way.
    bool Open(zip_source* source, std::uint64_t declared, CollectionReason& error);

    zip* zip_ = nullptr;
    std::string bytes_;
    mutable std::mutex mutex_;
};

}  // namespace velorine
