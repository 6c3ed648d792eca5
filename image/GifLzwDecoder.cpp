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
    bytesLeft_ = 0;
    blockPos_ = 0;
    bits_ = 0;
    bitCount_ = 0;
    std::memset(block_, 0, sizeof block_);
}

// A sub-block of length 0 inside the data does not end it: the byte at the start of the
// sub-block buffer (left from the previous sub-block) is taken as data, and the byte after the
// zero is read as the next length.
inline int CGifLzwDecoder::NextDataByte() {
    if (bytesLeft_ <= 0) {
        blockPos_ = 0;
        const int length = source_->ReadByte();
        if (length < 0) return length;
        bytesLeft_ = length;
        if (length != 0 && source_->ReadBytes(block_, std::size_t(length)) != std::size_t(length))
            return -1;
    }
    --bytesLeft_;
    return block_[blockPos_++];
}

inline int CGifLzwDecoder::NextCode() {
    while (bitCount_ < codeWidth_) {
        const int byte = NextDataByte();
        if (byte < 0) return byte;
        bits_ |= std::uint32_t(byte) << bitCount_;
        bitCount_ += 8;
    }
    const int code = int(bits_ & kCodeMask[codeWidth_]);
    bits_ >>= codeWidth_;
    bitCount_ -= codeWidth_;
    return code;
}

int CGifLzwDecoder::Decode(GifByteSource& source, GifLineSink& sink, int lineWidth) {
    source_ = &source;
    const int minCodeSize = source.ReadByte();
    if (minCodeSize < 0) return minCodeSize;
    if (minCodeSize < 2 || minCodeSize > 9) return kBadCodeSize;
    if (lineWidth < 1) return kNoLineBuffer;
    InitCodes(minCodeSize);

    std::unique_ptr<std::uint8_t[]> line(new (std::nothrow)
                                             std::uint8_t[std::size_t(lineWidth) + 1]);
    if (!line) return kNoLineBuffer;
    std::uint8_t* out = line.get();
    int left = lineWidth;  // room in the line

    int previous = 0;
    int first = 0;
    std::uint8_t* const stackEnd = stack_ + kMaxCodes;

    for (;;) {
        int code = NextCode();
        if (code < 0) return 0;
        if (code == endCode_) break;

        if (code == clearCode_) {
            codeWidth_ = minCodeSize_ + 1;
            slot_ = firstFree_;
            limit_ = 1 << codeWidth_;
            do {
                code = NextCode();
                if (code < 0) return 0;
            } while (code == clearCode_);
            if (code == endCode_) break;
            if (code >= slot_) code = 0;
            previous = first = code;
            *out++ = std::uint8_t(code);
            if (--left == 0) {
                const int answer = sink.PutLine(line.get(), lineWidth);
                if (answer < 0) return answer;
                out = line.get();
                left = lineWidth;
            }
            continue;
        }

        // Unwind the string onto the stack, last byte first.
        std::uint8_t* sp = stack_;
        int walk = code;
        if (walk >= slot_) {
            walk = previous;
            *sp++ = std::uint8_t(first);
        }
        while (walk >= firstFree_) {
            if (sp == stackEnd) return kStringTooLong;
            *sp++ = suffix_[walk];
            walk = prefix_[walk];
        }
        if (sp == stackEnd) return kStringTooLong;
        *sp++ = std::uint8_t(walk);

        if (slot_ < limit_) {
            first = walk;
            suffix_[slot_] = std::uint8_t(walk);
            prefix_[slot_] = std::uint16_t(previous);
            ++slot_;
            previous = code;
        }
        if (slot_ >= limit_ && codeWidth_ < kMaxCodeWidth) {
            limit_ <<= 1;
            ++codeWidth_;
        }

        while (sp != stack_) {
            const int n = std::min(int(sp - stack_), left);
            for (int i = 0; i < n; ++i) *out++ = *--sp;
            left -= n;
            if (left == 0) {
                const int answer = sink.PutLine(line.get(), lineWidth);
                if (answer < 0) return answer;
                out = line.get();
                left = lineWidth;
            }
        }
    }

    if (left < lineWidth) return sink.PutLine(line.get(), lineWidth - left);
    return 0;
}
