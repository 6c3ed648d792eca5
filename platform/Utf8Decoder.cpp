#include "platform/Utf8Decoder.h"

namespace velorine {

bool Utf8Decoder::Start(std::uint8_t byte) {
    // The second byte's range rules out overlong forms (after E0, F0), surrogates (after ED)
    // and code points above U+10FFFF (after F4); C0, C1 and F5 to FF lead nothing.
    low_ = 0x80;
    high_ = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        need_ = 1;
        code_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        need_ = 2;
        code_ = byte & 0x0F;
        if (byte == 0xE0) low_ = 0xA0;
        if (byte == 0xED) high_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        need_ = 3;
        code_ = byte & 0x07;
        if (byte == 0xF0) low_ = 0x90;
        if (byte == 0xF4) high_ = 0x8F;
    } else {
        return false;
    }
    return true;
}

}  // namespace velorine
