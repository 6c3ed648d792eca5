// LZW decoding of GIF image data (codes packed least significant bit first, in sub-blocks of a
// length byte and up to 255 data bytes), apart from the file format so that it can be driven by
// raw code streams.
#pragma once

#include <cstddef>
#include <cstdint>

// Fills up to `capacity` bytes at `into` and returns how many it gave; 0 at the end of the data.
using GifReadFn = std::size_t (*)(void* context, std::uint8_t* into, std::size_t capacity);

// Reads a FILE* (the context) or a GifMemoryInput.
std::size_t GifReadFile(void* file, std::uint8_t* into, std::size_t capacity);

struct GifMemoryInput {
    const std::uint8_t* data;
    std::size_t left;
    static std::size_t Read(void* self, std::uint8_t* into, std::size_t capacity);
};

// Serves bytes one at a time from a chunk of kChunkSize bytes, reading the next chunk when the
// current one is used up.
class GifByteSource {
public:
    static constexpr std::size_t kChunkSize = 16384;

    GifByteSource(GifReadFn read, void* context) : read_(read), context_(context) {}

    // The next byte (0 to 255), or -1 when the data has ended.
    int ReadByte() { return pos_ < end_ ? chunk_[pos_++] : Refill(); }
    // Copies up to n bytes; returns how many there were.
    std::size_t ReadBytes(std::uint8_t* into, std::size_t n);
    // How many chunks have been read so far.
    int ChunkCount() const { return chunks_; }

private:
    int Refill();

    GifReadFn read_;
    void* context_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int chunks_ = 0;
    std::uint8_t chunk_[kChunkSize];
};

// Receives the decoded lines. 0 to go on, a negative value to stop the decoder.
class GifLineSink {
public:
    virtual int PutLine(const std::uint8_t* pixels, int count) = 0;

protected:
    ~GifLineSink() = default;
};

// The string table belongs to the object and carries over between Decode calls, as entries past
// the next free slot are only read for corrupt streams; the reader uses a fresh decoder per load
// so that a load never depends on an earlier one.
class CGifLzwDecoder {
public:
    static constexpr int kNoLineBuffer = -10;  // also for a line width below 1
    static constexpr int kBadCodeSize = -20;
    // A corrupt string table whose prefix chain is longer than the stack (a cycle, say): the
    // decoding stops there. Lines already handed to the sink stay; the partial line is dropped.
    static constexpr int kStringTooLong = -30;

    static constexpr int kMaxCodes = 4096;
    static constexpr int kMaxCodeWidth = 12;

    // Decodes one image's data, starting at its minimum-code-size byte, into lines of lineWidth
    // pixels. 0 at the end code or when the data runs out, a negative code above, or the sink's
    // negative answer.
    int Decode(GifByteSource& source, GifLineSink& sink, int lineWidth);

private:
    void InitCodes(int minCodeSize);
    int ReadSubBlock(int& bytesLeft);

    GifByteSource* source_ = nullptr;
    int minCodeSize_ = 0;
    int codeWidth_ = 0;
    int clearCode_ = 0;
    int endCode_ = 0;
    int firstFree_ = 0;
    int limit_ = 0;
    int slot_ = 0;
    std::uint8_t block_[257] = {};

    std::uint16_t prefix_[kMaxCodes] = {};
    std::uint8_t suffix_[kMaxCodes] = {};
    // Room after the line and the stack for the fixed-size copy of short strings.
    static constexpr int kSlack = 8;
    std::uint8_t stack_[kMaxCodes + kSlack] = {};
};
