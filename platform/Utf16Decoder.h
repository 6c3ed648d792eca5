// UTF-16, decoded one 16-bit unit at a time (the caller puts each unit's two bytes together in
// the file's byte order).
//
// A surrogate pair gives its code point; a lone surrogate is invalid, and a unit that broke a
// pair is then decoded afresh, so a high surrogate followed by 'A' gives an invalid sequence
// and then 'A'.
#pragma once

#include <cstdint>

namespace velorine {

class Utf16Decoder {
public:
    // What Feed and Finish hand to their sink for an invalid sequence.
    static constexpr char32_t kInvalid = 0xFFFFFFFF;

    // Takes the next unit; calls sink(code) for each sequence it ends (none, one or two).
    template <class Sink>
    void Feed(std::uint16_t unit, Sink&& sink) {
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high_ != 0) {
            const std::uint16_t first = high_;
            high_ = 0;
            if (low) {
                sink(0x10000 + ((char32_t(first) - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            sink(kInvalid);
        }
        if (high)
            high_ = unit;
        else
            sink(low ? kInvalid : char32_t(unit));
    }

    // The end of the units: a pair left open is invalid.
    template <class Sink>
    void Finish(Sink&& sink) {
        if (high_ != 0) sink(kInvalid);
        high_ = 0;
    }

private:
    std::uint16_t high_ = 0;  // the high surrogate waiting for its low one, or 0
};

}  // namespace velorine
