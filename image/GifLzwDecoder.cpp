#include "image/GifLzwDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

std::size_t GifReadFile(void* file, std::uint8_t* into, std::size_t capacity) {
    return std::fread(into, 1, capacity, static_cast<std::FILE*>(file));
}

std::size_t GifMemoryInput::Read(void* self, std::uint8_t* into, std::size_t capacity) {
    auto* input = static_cast<GifMemoryInput*>(self);
    const std::size_t n = std::min(capacity, input->left);
    if (n != 0) std::memcpy(into, input->data, n);
    input->data += n;
    input->left -= n;
    return n;
}

int GifByteSource::Refill() {
    pos_ = 0;
    end_ = read_(context_, chunk_, kChunkSize);
    if (end_ == 0) return -1;
    ++chunks_;
    return chunk_[pos_++];
}

std::size_t GifByteSource::ReadBytes(std::uint8_t* into, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        if (pos_ == end_) {
            const int first = Refill();
            if (first < 0) break;
            pos_ = 0;
        }
        const std::size_t take = std::min(n - done, end_ - pos_);
        std::memcpy(into + done, chunk_ + pos_, take);
        pos_ += take;
        done += take;
    }
    return done;
}

namespace {

constexpr std::uint32_t kCodeMask[CGifLzwDecoder::kMaxCodeWidth + 1] = {
    0, 0x1, 0x3, 0x7, 0xF, 0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};

}  // namespace

void CGifLzwDecoder::InitCodes(int minCodeSize) {
    minCodeSize_ = minCodeSize;
    codeWidth_ = minCodeSize + 1;
    limit_ = 1 << codeWidth_;
    clearCode_ = 1 << minCodeSize;
    endCode_ = clearCode_ + 1;
    firstFree_ = slot_ = clearCode_ + 2;
    std::memset(block_, 0, sizeof block_);
}

// Reads the next sub-block into the buffer and returns its first byte, or a negative value when
// the data ends. A sub-block of length 0 inside the data does not end it: the byte at the start
// of the buffer (left from the previous sub-block) is taken as data, and the byte after the zero
// is read as the next length.
int CGifLzwDecoder::ReadSubBlock(int& bytesLeft) {
    const int length = source_->ReadByte();
    if (length < 0) return length;
    if (length != 0 && source_->ReadBytes(block_, std::size_t(length)) != std::size_t(length))
        return -1;
    bytesLeft = length - 1;
    return block_[0];
}

int CGifLzwDecoder::Decode(GifByteSource& source, GifLineSink& sink, int lineWidth) {
    source_ = &source;
    const int minCodeSize = source.ReadByte();
    if (minCodeSize < 0) return minCodeSize;
    if (minCodeSize < 2 || minCodeSize > 9) return kBadCodeSize;
    if (lineWidth < 1) return kNoLineBuffer;
    InitCodes(minCodeSize);

    std::unique_ptr<std::uint8_t[]> line(new (std::nothrow)
                                             std::uint8_t[std::size_t(lineWidth) + kSlack]);
    if (!line) return kNoLineBuffer;
    std::uint8_t* const lineStart = line.get();
    std::uint8_t* out = lineStart;
    int left = lineWidth;  // room in the line

    // The running state lives in locals so that the byte stores below cannot make the compiler
    // reload it from the object.
    const int clear = clearCode_, end = endCode_, firstFree = firstFree_;
    int width = codeWidth_, limit = limit_, slot = slot_;
    std::uint64_t bits = 0;  // gathered bits not yet used, lowest first
    int bitCount = 0;
    int bytesLeft = 0;  // in the current sub-block; below 0 after a sub-block of length 0
    const std::uint8_t* next = block_;
    std::uint16_t* const prefix = prefix_;
    std::uint8_t* const suffix = suffix_;
    std::uint8_t* const stack = stack_;
    std::uint8_t* const stackTop = stack_ + kMaxCodes;

    auto nextCode = [&]() -> int {
        if (bitCount < width) {
            if (bytesLeft >= 3) {
                // Three bytes of the current sub-block at once: the bytes come in the same order
                // as one at a time, only earlier.
                bits |= std::uint64_t(next[0] | next[1] << 8 | next[2] << 16) << bitCount;
                next += 3;
                bytesLeft -= 3;
                bitCount += 24;
            } else {
                do {
                    int byte;
                    if (bytesLeft > 0) {
                        --bytesLeft;
                        byte = *next++;
                    } else {
                        byte = ReadSubBlock(bytesLeft);
                        if (byte < 0) return byte;
                        next = block_ + 1;
                    }
                    bits |= std::uint64_t(byte) << bitCount;
                    bitCount += 8;
                } while (bitCount < width);
            }
        }
        const int code = int(bits & kCodeMask[width]);
        bits >>= width;
        bitCount -= width;
        return code;
    };

    int previous = 0;
    int first = 0;
    for (;;) {
        int code = nextCode();
        if (code < 0) return 0;
        if (code == end) break;

        if (code == clear) {
            width = minCodeSize + 1;
            slot = firstFree;
            limit = 1 << width;
            do {
                code = nextCode();
                if (code < 0) return 0;
            } while (code == clear);
            if (code == end) break;
            if (code >= slot) code = 0;
            previous = first = code;
            *out++ = std::uint8_t(code);
            if (--left == 0) {
                const int answer = sink.PutLine(lineStart, lineWidth);
                if (answer < 0) return answer;
                out = lineStart;
                left = lineWidth;
            }
            continue;
        }

        // Unwind the string onto the stack from its top down, so that it ends up in order.
        std::uint8_t* sp = stackTop;
        int walk = code;
        if (walk >= slot) {
            walk = previous;
            *--sp = std::uint8_t(first);
        }
        while (walk >= firstFree) {
            if (sp == stack) return kStringTooLong;
            *--sp = suffix[walk];
            walk = prefix[walk];
        }
        if (sp == stack) return kStringTooLong;
        *--sp = std::uint8_t(walk);

        if (slot < limit) {
            first = walk;
            suffix[slot] = std::uint8_t(walk);
            prefix[slot] = std::uint16_t(previous);
            ++slot;
            previous = code;
        }
        if (slot >= limit && width < kMaxCodeWidth) {
            limit <<= 1;
            ++width;
        }

        int length = int(stackTop - sp);
        if (length <= 8 && length < left) {
            // Short strings, the common case: one fixed-size copy into the line's slack.
            std::memcpy(out, sp, 8);
            out += length;
            left -= length;
            continue;
        }
        while (length >= left) {
            std::memcpy(out, sp, std::size_t(left));
            sp += left;
            length -= left;
            const int answer = sink.PutLine(lineStart, lineWidth);
            if (answer < 0) return answer;
            out = lineStart;
            left = lineWidth;
        }
        std::memcpy(out, sp, std::size_t(length));
        out += length;
        left -= length;
    }

    if (left < lineWidth) return sink.PutLine(lineStart, lineWidth - left);
    return 0;
}
