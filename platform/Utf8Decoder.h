// Strict UTF-8, decoded one byte at a time.
//
// Only the shortest form of a Unicode scalar value is accepted: overlong forms, surrogates
// (U+D800 to U+DFFF) and anything above U+10FFFF are invalid. An invalid sequence is reported
// once for its longest start that could still have become a character (a lead byte and the
// continuation bytes that fitted it), and a byte that broke a sequence is then decoded afresh,
// so "\xC3" "A" gives an invalid sequence and then 'A'.
#pragma once

#include <cstdint>

namespace velorine {

class Utf8Decoder {
public:
    // What Feed and Finish hand to their sink for an invalid sequence.
    static constexpr char32_t kInvalid = 0xFFFFFFFF;

    // Takes the next byte; calls sink(code) for each sequence it ends (none, one or two).
    template <class Sink>
    void Feed(std::uint8_t byte, Sink&& sink) {
        if (need_ > 0) {
            if (byte >= low_ && byte <= high_) {
                code_ = code_ << 6 | (byte & 0x3F);
                low_ = 0x80;
                high_ = 0xBF;
                if (--need_ == 0) sink(code_);
                return;
            }
            need_ = 0;
            sink(kInvalid);
        }
        if (byte < 0x80)
            sink(char32_t(byte));
        else if (!Start(byte))
            sink(kInvalid);
    }

    // The end of the bytes: a sequence left unfinished is invalid.
    template <class Sink>
    void Finish(Sink&& sink) {
        if (need_ > 0) sink(kInvalid);
        need_ = 0;
    }

private:
    // Sets up the sequence that byte (0x80 or above) leads; false when it cannot lead one.
    bool Start(std::uint8_t byte);

    int need_ = 0;          // continuation bytes still to come
    char32_t code_ = 0;     // the bits gathered so far
    std::uint8_t low_ = 0;  // the range the next continuation byte must be in
    std::uint8_t high_ = 0;
};

}  // namespace velorine
