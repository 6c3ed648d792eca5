// Numbers stored least significant byte first, as every file format and bitmap block we read
// keeps them: the one place they are taken apart and put together.
#pragma once

#include <cstdint>

namespace velorine {

constexpr std::uint16_t ReadLE16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
constexpr std::uint32_t ReadLE24(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
}
constexpr std::uint32_t ReadLE32(const std::uint8_t* p) {
    return ReadLE24(p) | (std::uint32_t(p[3]) << 24);
}
constexpr void WriteLE16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
constexpr void WriteLE32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

}  // namespace velorine
