#include "image/GifLzwDecoder.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/LittleEndian.h"

namespace velorine {

namespace {

constexpr std::uint32_t kCodeMask[CGifLzwDecoder::kMaxCodeWidth + 1] = {
    0, 0x1, 0x3, 0x7, 0xF, 0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};

struct SubBlock {
    int first;  // its first byte, or a negative value when the data has ended
    int left;   // bytes after the first; -1 for a sub-block of length 0
};

// Reads the next sub-block into block. A sub-block of length 0 inside the data does not end it:
// the byte at the start of the buffer (left from the previous sub-block) is taken as data, and
// the byte after the zero is read as the next length.
SubBlock ReadSubBlock(ByteInput& source, std::uint8_t* block) {
    const int length = source.ReadByte();
    if (length < 0) return {length, 0};
    if (length != 0 && !source.Read(block, std::size_t(length))) return {-1, 0};
    return {block[0], length - 1};
}

}  // namespace

// One Decode call: the code reader, the table's running state and the line being filled. It
// lives on Decode's stack and its steps are all inlined into Decode, so that its address never
// leaves the function and the compiler keeps its fields in registers across the byte stores
// into the line and the stack (the decoder's speed depends on it).
class CGifLzwDecoder::Run {
public:
    Run(CGifLzwDecoder& decoder, ByteInput& source, GifLineSink& sink, std::uint8_t* line,
        int lineWidth, int minCodeSize)
        : source_(source),
          sink_(sink),
          block_(decoder.block_),
          prefix_(decoder.prefix_),
          suffix_(decoder.suffix_),
          stack_(decoder.stack_),
          stackTop_(decoder.stack_ + kMaxCodes),
          line_(line),
          out_(line),
          lineWidth_(lineWidth),
          left_(lineWidth),
          minCodeSize_(minCodeSize),
          clear_(1 << minCodeSize),
          end_(clear_ + 1),
          firstFree_(clear_ + 2),
          next_(decoder.block_) {
        std::memset(decoder.block_, 0, sizeof decoder.block_);
    }

    // The stream's first code, then one code after the other up to the end code. Every step
    // consumes input, so the loop ends with the data at the latest.
    [[gnu::always_inline]] int Decode() {
        for (int step = StartTable();; step = Step()) {
            if (step == kEndCode) return HandPartialLine();
            if (step == kOutOfData) return 0;  // the partial line is dropped
            if (step < 0) return step;
        }
    }

private:
    // What a step tells Decode besides a negative result, which stops it with that result.
    static constexpr int kMore = 1, kEndCode = 2, kOutOfData = 3;

    [[gnu::always_inline]] int Step() {
        const int code = NextCode();
        if (code < 0) return kOutOfData;
        if (code == end_) return kEndCode;
        return code == clear_ ? StartTable() : Expand(code);
    }

    // At the start of the data and after each clear code: the table emptied and the code width
    // reset, then the first code of the new table output as it is (one not yet in the table
    // counts as 0). It adds no entry and becomes the previous code and the first character.
    [[gnu::always_inline]] int StartTable() {
        width_ = minCodeSize_ + 1;
        limit_ = 1 << width_;
        slot_ = firstFree_;
        int code;
        do {
            code = NextCode();
            if (code < 0) return kOutOfData;
        } while (code == clear_);
        if (code == end_) return kEndCode;
        if (code >= slot_) code = 0;
        previous_ = first_ = code;
        return PutPixel(std::uint8_t(code));
    }

    // Any other code: its string unwound onto the stack from the top down (so that it ends up in
    // order), a new entry for the previous string and this one's first character, the string
    // output. The walk is bounded by the stack: a longer chain is a corrupt table.
    [[gnu::always_inline]] int Expand(int code) {
        std::uint8_t* sp = stackTop_;
        int walk = code;
        if (walk >= slot_) {  // not in the table yet: the previous string and its first character
            walk = previous_;
            *--sp = std::uint8_t(first_);
        }
        while (walk >= firstFree_) {
            if (sp == stack_) return kStringTooLong;
            *--sp = suffix_[walk];
            walk = prefix_[walk];
        }
        if (sp == stack_) return kStringTooLong;
        *--sp = std::uint8_t(walk);
        AddEntry(code, walk);
        return Output(sp, int(stackTop_ - sp));
    }

    // A full table takes nothing and keeps the previous code and first character.
    [[gnu::always_inline]] void AddEntry(int code, int root) {
        if (slot_ < limit_) {
            first_ = root;
            suffix_[slot_] = std::uint8_t(root);
            prefix_[slot_] = std::uint16_t(previous_);
            ++slot_;
            previous_ = code;
        }
        if (slot_ >= limit_ && width_ < kMaxCodeWidth) {
            limit_ <<= 1;
            ++width_;
        }
    }

    [[gnu::always_inline]] int PutPixel(std::uint8_t pixel) {
        *out_++ = pixel;
        return --left_ == 0 ? HandLine() : kMore;
    }

    // A string from the stack into the line, handing each line that fills to the sink.
    [[gnu::always_inline]] int Output(const std::uint8_t* s, int length) {
        if (length <= kSlack && length < left_) {
            // Short strings, the common case: one fixed-size copy into the line's slack.
            std::memcpy(out_, s, kSlack);
            out_ += length;
            left_ -= length;
            return kMore;
        }
        while (length >= left_) {
            std::memcpy(out_, s, std::size_t(left_));
            s += left_;
            length -= left_;
            if (const int answer = HandLine(); answer < 0) return answer;
        }
        std::memcpy(out_, s, std::size_t(length));
        out_ += length;
        left_ -= length;
        return kMore;
    }

    [[gnu::always_inline]] int HandLine() {
        const int answer = sink_.PutLine(line_, lineWidth_);
        if (answer < 0) return answer;
        out_ = line_;
        left_ = lineWidth_;
        return kMore;
    }

    [[gnu::always_inline]] int HandPartialLine() {
        return left_ < lineWidth_ ? sink_.PutLine(line_, lineWidth_ - left_) : 0;
    }

    // The next code of the current width, or a negative value when the data has ended.
    [[gnu::always_inline]] int NextCode() {
        if (bitCount_ < width_) {
            if (bytesLeft_ >= 3) {
                // Three bytes of the current sub-block at once: the same bits as one at a time.
                bits_ |= std::uint64_t(ReadLE24(next_)) << bitCount_;
                next_ += 3;
                bytesLeft_ -= 3;
                bitCount_ += 24;
            } else if (const int ended = GatherBytes(); ended < 0) {
                return ended;
            }
        }
        const int code = int(bits_ & kCodeMask[width_]);
        bits_ >>= width_;
        bitCount_ -= width_;
        return code;
    }

    // Bytes one at a time, across sub-blocks, until a code's bits are there; negative when the
    // data ends first.
    [[gnu::always_inline]] int GatherBytes() {
        do {
            int byte;
            if (bytesLeft_ > 0) {
                --bytesLeft_;
                byte = *next_++;
            } else {
                const SubBlock sub = ReadSubBlock(source_, block_);
                if (sub.first < 0) return sub.first;
                byte = sub.first;
                bytesLeft_ = sub.left;
                next_ = block_ + 1;
            }
            bits_ |= std::uint64_t(byte) << bitCount_;
            bitCount_ += 8;
        } while (bitCount_ < width_);
        return 0;
    }

    ByteInput& source_;
    GifLineSink& sink_;
    std::uint8_t* const block_;
    std::uint16_t* const prefix_;
    std::uint8_t* const suffix_;
    std::uint8_t* const stack_;
    std::uint8_t* const stackTop_;
    std::uint8_t* const line_;
    std::uint8_t* out_;
    const int lineWidth_;
    int left_;  // room in the line
    const int minCodeSize_, clear_, end_, firstFree_;
    int width_ = 0, limit_ = 0, slot_ = 0;
    int previous_ = 0, first_ = 0;
    std::uint64_t bits_ = 0;  // gathered bits not yet used, lowest first
    int bitCount_ = 0;
    int bytesLeft_ = 0;  // in the current sub-block; below 0 after a sub-block of length 0
    const std::uint8_t* next_;
};

int CGifLzwDecoder::Decode(ByteInput& source, GifLineSink& sink, int lineWidth) {
    const int minCodeSize = source.ReadByte();
    if (minCodeSize < 0) return minCodeSize;
    if (minCodeSize < 2 || minCodeSize > 9) return kBadCodeSize;
    if (lineWidth < 1) return kNoLineBuffer;
    std::unique_ptr<std::uint8_t[]> line(new (std::nothrow)
                                             std::uint8_t[std::size_t(lineWidth) + kSlack]);
    if (!line) return kNoLineBuffer;
    Run run(*this, source, sink, line.get(), lineWidth, minCodeSize);
    return run.Decode();
}

}  // namespace velorine
