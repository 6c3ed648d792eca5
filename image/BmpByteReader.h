// The one way the BMP reader takes bytes from its input: a memory span or an open file from its
// current position to its end. It knows how many bytes are left and never hands out more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

class BmpByteReader {
public:
    BmpByteReader(const std::uint8_t* data, std::size_t size);
    // Reads from the file's current position; a file that cannot be measured reads as empty.
    explicit BmpByteReader(std::FILE* file);

    BmpByteReader(const BmpByteReader&) = delete;
    BmpByteReader& operator=(const BmpByteReader&) = delete;

    std::uint64_t Size() const { return size_; }
    std::uint64_t Position() const { return pos_; }
    std::uint64_t Remaining() const { return size_ - pos_; }

    // Moves to an offset from the start; false (and no move) past the end.
    bool Seek(std::uint64_t offset);
    // Exactly n bytes, or false with the position at the end of the input.
    bool Read(std::uint8_t* out, std::size_t n);
    // Up to n bytes; returns how many were read.
    std::size_t ReadSome(std::uint8_t* out, std::size_t n);
    bool ReadByte(std::uint8_t& out);

    // The file offset of the current position (file inputs), for leaving the file there.
    long FileOffset() const { return long(base_ + pos_); }

private:
    bool Refill();

    const std::uint8_t* data_ = nullptr;
    std::FILE* file_ = nullptr;
    std::uint64_t base_ = 0;  // file offset of position 0
    std::uint64_t size_ = 0;
    std::uint64_t pos_ = 0;
    std::vector<std::uint8_t> buffer_;  // file inputs: bytes [bufferStart_, + buffer_.size())
    std::uint64_t bufferStart_ = 0;
};

inline std::uint16_t ReadLE16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
inline std::uint32_t ReadLE32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
inline void WriteLE16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
inline void WriteLE32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}
