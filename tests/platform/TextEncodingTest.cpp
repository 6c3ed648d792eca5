#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Utf8Decoder.h"

using namespace velorine;

namespace {

constexpr char32_t X = Utf8Decoder::kInvalid;

std::vector<char32_t> Decode(const std::string& bytes) {
    std::vector<char32_t> out;
    auto sink = [&](char32_t code) { out.push_back(code); };
    Utf8Decoder decoder;
    for (unsigned char b : bytes) decoder.Feed(b, sink);
    decoder.Finish(sink);
    return out;
}

TEST(Utf8Decoder, AcceptsOnlyShortestFormsOfScalarValues) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> codes;
    };
    const Case cases[] = {
        {"ASCII and NUL", std::string("a\0\x7F", 3), {U'a', 0, 0x7F}},
        {"two bytes, both ends", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"three bytes, both ends", "\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
        {"four bytes, both ends", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
        {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        {"overlong two bytes", "\xC0\x80\xC1\xBF", {X, X, X, X}},
        {"overlong three bytes", "\xE0\x9F\xBF", {X, X, X}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {X, X, X, X}},
        {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", {X, X, X, X, X, X}},
        {"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", {X, X, X, X, X, X}},
        {"FE and FF", "\xFE\xFF", {X, X}},
        {"lone continuation bytes", "a\x80\xBF", {U'a', X, X}},
        {"broken sequence is one, the breaking byte decoded afresh",
         "\xE2\x82"
         "A\xC3\xC3\xA9",
         {X, U'A', X, 0xE9}},
        {"unfinished at the end", "caf\xC3", {U'c', U'a', U'f', X}},
        {"Windows-1252 French", "\xE9t\xE9", {X, U't', X}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.codes) << c.name;
}

TEST(Cp1252, UnicodeToCp1252IsTheExactReverseOfTheTable) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(std::uint8_t(byte))), byte) << byte;
    int mapped = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        const int byte = UnicodeToCp1252(code);
        if (byte < 0) continue;
        ++mapped;
        EXPECT_EQ(Cp1252ToUnicode(std::uint8_t(byte)), code) << std::hex << std::uint32_t(code);
    }
    EXPECT_EQ(mapped, 256);
    // No best fit: the C1 controls the code page uses for letters, look-alikes and the rest.
    for (char32_t code : {0x80, 0x8C, 0x9F, 0x0100, 0x2212, 0xFEFF, 0xFFFD, 0x65E5, 0x1F3AC})
        EXPECT_EQ(UnicodeToCp1252(code), -1) << std::hex << std::uint32_t(code);
}

}  // namespace
