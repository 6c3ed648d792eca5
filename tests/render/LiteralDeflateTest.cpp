// Bytes coded one by one into a zlib stream: what any inflater reads back is the input.
#include <gtest/gtest.h>

#include <QByteArray>
#include <random>
#include <string>

#include "render/LiteralDeflate.h"

using namespace velorine;

namespace {

// What zlib's inflater makes of stream, for input of size bytes.
std::string Inflated(const std::string& stream, std::size_t size) {
    QByteArray zlib;
    for (int shift : {24, 16, 8, 0}) zlib += char((size >> shift) & 255);  // qUncompress's prefix
    zlib += QByteArray(stream.data(), qsizetype(stream.size()));
    const QByteArray bytes = qUncompress(zlib);
    return {bytes.constData(), std::size_t(bytes.size())};
}

std::string Random(std::size_t size, unsigned values, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = char(random() % values);
    return bytes;
}

TEST(LiteralDeflate, AnyInflaterReadsBackTheInput) {
    // Counts growing as the Fibonacci numbers: a plain Huffman code would need 25 bits for the
    // rarest byte, past deflate's 15.
    std::string skewed;
    for (std::size_t a = 1, b = 1, value = 0; value < 26; ++value, b = a + b, a = b - a)
        skewed.append(a, char(value));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"one byte", "x"},
        {"one value only", std::string(5000, '\x07')},
        {"every value at random", Random(100000, 256, 1)},
        {"a few values", Random(70000, 5, 2)},
        {"counts past the longest code", skewed},
        {"several blocks", Random(700000, 128, 3)},
    };
    for (const auto& c : cases) {
        std::string stream;
        ASSERT_TRUE(DeflateLiterals(c.bytes, stream)) << c.name;
        EXPECT_EQ(Inflated(stream, c.bytes.size()), c.bytes) << c.name;
    }
    // Coded by whole bits: five values at random take 2 or 3 bits each, never eight.
    std::string stream;
    ASSERT_TRUE(DeflateLiterals(Random(70000, 5, 2), stream));
    EXPECT_LT(stream.size(), 70000u * 2.7 / 8);
}

}  // namespace
