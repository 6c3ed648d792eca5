// ZIP archives made in memory by libzip for the tests, and the header fields a hostile
// archive lies in.
#pragma once

#include <zip.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velorine {

struct ZipMember {
    std::string name;
    std::string bytes;
    bool stored = false;  // kept uncompressed instead of deflated
};

// Bytes that barely compress, as a picture's do.
inline std::string NoisyBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return bytes;
}

inline std::string ZipOf(const std::vector<ZipMember>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) throw std::runtime_error("cannot make a ZIP archive");
    zip_source_keep(buffer);
    for (const ZipMember& member : members) {
        zip_source_t* source = zip_source_buffer(zip, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, member.name.c_str(), source, 0);
        if (index < 0) throw std::runtime_error("cannot add " + member.name);
        zip_set_file_compression(zip, zip_uint64_t(index),
                                 member.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write the ZIP archive");
    zip_stat_t st;
    zip_source_open(buffer);
    zip_source_stat(buffer, &st);
    std::string bytes(st.size, '\0');
    zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

inline std::string LittleEndian(std::uint64_t value, std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += char(value >> (8 * i) & 0xFF);
    return bytes;
}

// Overwrites the little-endian field of size bytes at offset after every signature found.
inline void PatchAfterEach(std::string& archive, const std::string& signature, std::size_t offset,
                           std::uint64_t value, std::size_t size) {
    for (std::size_t at = archive.find(signature); at != std::string::npos;
         at = archive.find(signature, at + 1))
        archive.replace(at + offset, size, LittleEndian(value, size));
}

// Makes every member declare uncompressed bytes, in its local header and the directory.
inline void DeclareUncompressedSize(std::string& archive, std::uint32_t bytes) {
    PatchAfterEach(archive, std::string("PK\x03\x04", 4), 22, bytes, 4);
    PatchAfterEach(archive, std::string("PK\x01\x02", 4), 24, bytes, 4);
}

// Gives the archive a ZIP64 end of its central directory that declares members, as the ZIP64
// end record (left out when withRecord is false) and its locator before the usual end record:
// the record with an extensible data sector of extensible bytes, and gap bytes after it.
inline void DeclareZip64MemberCount(std::string& archive, std::uint64_t members,
                                    bool withRecord = true, std::size_t extensible = 0,
                                    std::size_t gap = 0) {
    const std::string end("PK\x05\x06", 4);
    const std::size_t at = archive.find(end);
    std::uint32_t directorySize = 0, directoryOffset = 0;
    std::memcpy(&directorySize, archive.data() + at + 12, 4);
    std::memcpy(&directoryOffset, archive.data() + at + 16, 4);
    const std::string record = std::string("PK\x06\x06", 4) + LittleEndian(44 + extensible, 8) +
                               LittleEndian(45, 2) + LittleEndian(45, 2) + std::string(8, '\0') +
                               LittleEndian(members, 8) + LittleEndian(members, 8) +
                               LittleEndian(directorySize, 8) + LittleEndian(directoryOffset, 8) +
                               std::string(extensible, 'x');
    const std::string locator = std::string("PK\x06\x07", 4) + LittleEndian(0, 4) +
                                LittleEndian(at, 8) + LittleEndian(1, 4);
    archive.insert(at, (withRecord ? record : "") + std::string(gap, 'g') + locator);
    PatchAfterEach(archive, end, 8, 0xFFFF, 2);
    PatchAfterEach(archive, end, 10, 0xFFFF, 2);
}

}  // namespace velorine
