// The one way the readers take bytes from their input (a film, a BMP or a GIF file): a span of
// memory, an open file from its current position, or any read function. Streams are read in
// chunks of kChunkSize bytes; nothing is ever made up past the end of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace velorine {

class ByteInput {
public:
    static constexpr std::size_t kChunkSize = 16384;
    // Fills up to capacity bytes at into and returns how many it gave; 0 at the end of the data.
    using ReadFn = std::size_t (*)(void* context, std::uint8_t* into, std::size_t capacity);

    // The bytes are read in place; they must outlive the input.
    ByteInput(const std::uint8_t* data, std::size_t size);
    // A failed read ends the data, with its errno kept in Error().
    explicit ByteInput(std::FILE* file);
    ByteInput(ReadFn read, void* context);

    ByteInput(const ByteInput&) = delete;
    ByteInput& operator=(const ByteInput&) = delete;

    // The next byte (0 to 255), or -1 once the data has ended.
    int ReadByte() { return pos_ < end_ ? chunk_[pos_++] : Refill(); }
    // Up to n bytes; returns how many there were.
    std::size_t ReadSome(std::uint8_t* into, std::size_t n);
    // Exactly n bytes, or false when the data ends first.
    bool Read(std::uint8_t* into, std::size_t n) { return ReadSome(into, n) == n; }
    // Moves to an offset from the start: forward any distance, backward within the chunk in
    // hand (or anywhere in memory or a seekable file). False when the data ends before it.
    bool Seek(std::uint64_t offset);
    // A stream that holds more than maxBytes from its start ends there, with Error() EFBIG: a
    // file that never ends (a size the system does not know, a file that grows) is read only
    // that far. Memory inputs have their size already and take no limit.
    void LimitTo(std::uint64_t maxBytes) { limit_ = maxBytes; }

    // Bytes taken so far, counted from the start.
    std::uint64_t Position() const { return chunkStart_ + pos_; }
    // The errno of a failed file read, EFBIG past the limit, 0 when the data simply ended.
    int Error() const { return error_; }
    // Chunks read from a stream so far (a memory input is one chunk).
    int ChunkCount() const { return chunks_; }

private:
    int Refill();
    // Reads the next chunk; false at the end of the data.
    bool NextChunk();
    std::size_t ReadStream(std::uint8_t* into, std::size_t n);

    ReadFn read_ = nullptr;
    void* context_ = nullptr;
    std::FILE* file_ = nullptr;
    long fileStart_ = -1;  // the file's offset at position 0; -1 when it cannot seek
    const std::uint8_t* chunk_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t chunkStart_ = 0;  // position of chunk_[0]
    std::uint64_t fetched_ = 0;     // position of the stream's next byte
    std::uint64_t limit_ = UINT64_MAX;
    bool ended_ = false;
    int error_ = 0;
    int chunks_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;
};

}  // namespace velorine
