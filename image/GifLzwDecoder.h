// LZW decoding of GIF image data (codes packed least significant bit first, in sub-blocks of a
// length byte and up to 255 data bytes), apart from the file format so that it can be driven by
// raw code streams.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ByteInput.h"

namespace velorine {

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
    // pixels. The first code of the data is taken as the first code after a clear code, whether
    // a clear code came before it or not. 0 at the end code or when the data runs out, a
    // negative code above, or the sink's negative answer (the decoding stops at once).
    int Decode(ByteInput& source, GifLineSink& sink, int lineWidth);

private:
    class Run;

    std::uint16_t prefix_[kMaxCodes] = {};
    std::uint8_t suffix_[kMaxCodes] = {};
    // Room after the line and the stack for the fixed-size copy of short strings.
    static constexpr int kSlack = 8;
    std::uint8_t stack_[kMaxCodes + kSlack] = {};
    std::uint8_t block_[257] = {};
};

}  // namespace velorine
