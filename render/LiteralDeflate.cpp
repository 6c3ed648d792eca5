#include "render/LiteralDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <numeric>
#include <vector>

namespace velorine {

namespace {

// A block's stretch of input: long enough for its table to cost little, short enough for the
// table to follow a picture whose colours change from top to bottom.
constexpr std::size_t kBlockBytes = 256 * 1024;
constexpr int kEndOfBlock = 256;
constexpr int kLiterals = 257;  // the bytes and the end of the block
constexpr int kLongestCode = 15;
constexpr int kLengthCodes = 19;
constexpr int kLongestLengthCode = 7;
// The order in which the code lengths' own lengths are stored.
constexpr std::array<int, kLengthCodes> kLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                        11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits written from the least significant up, as deflate stores them, four bytes at a time
// into room made beforehand.
class BitWriter {
public:
    explicit BitWriter(char* out) : out_(out) {}
    void Put(std::uint32_t bits, int count) {
        buffer_ |= std::uint64_t(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const std::uint32_t word = std::uint32_t(buffer_);
            for (int k = 0; k < 4; ++k) out_[k] = char((word >> (8 * k)) & 255);
            out_ += 4;
            buffer_ >>= 32;
            filled_ -= 32;
        }
    }
    // The bits left, to the next whole byte; where the stream ends.
    char* Flush() {
        for (; filled_ > 0; filled_ -= 8, buffer_ >>= 8) *out_++ = char(buffer_ & 255);
        filled_ = 0;
        return out_;
    }

private:
    char* out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// Huffman code lengths for the counts, none longer than longest; a symbol not counted gets 0.
// Counts are halved until the plain Huffman code fits within longest.
std::vector<int> CodeLengths(std::vector<std::uint64_t> counts, int longest) {
    const int n = int(counts.size());
    std::vector<int> lengths(std::size_t(n), 0);
    for (;;) {
        std::vector<int> used;
        for (int s = 0; s < n; ++s)
            if (counts[std::size_t(s)] > 0) used.push_back(s);
        if (used.size() == 1) {
            lengths[std::size_t(used[0])] = 1;
            return lengths;
        }
        // Nodes: the leaves, then the joined ones; each node's parent, to read the depths.
        std::vector<std::uint64_t> weight;
        for (int s : used) weight.push_back(counts[std::size_t(s)]);
        std::vector<int> order(used.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return weight[std::size_t(a)] < weight[std::size_t(b)]; });
        std::vector<int> parent(2 * used.size(), -1);
        std::vector<int> joined;
        std::size_t leaf = 0, inner = 0;
        const auto next = [&] {
            if (inner < joined.size() &&
                (leaf >= order.size() ||
                 weight[std::size_t(joined[inner])] < weight[std::size_t(order[leaf])]))
                return joined[inner++];
            return order[leaf++];
        };
        while (order.size() - leaf + joined.size() - inner > 1) {
            const int a = next(), b = next();
            const int node = int(weight.size());
            weight.push_back(weight[std::size_t(a)] + weight[std::size_t(b)]);
            parent[std::size_t(a)] = parent[std::size_t(b)] = node;
            joined.push_back(node);
        }
        int deepest = 0;
        for (std::size_t k = 0; k < used.size(); ++k) {
            int depth = 0;
            for (int p = parent[k]; p >= 0; p = parent[std::size_t(p)]) ++depth;
            lengths[std::size_t(used[k])] = depth;
            deepest = std::max(deepest, depth);
        }
        if (deepest <= longest) return lengths;
        for (std::uint64_t& c : counts)
            if (c > 0) c = (c + 1) / 2;
    }
}

// The canonical codes of the lengths, bits reversed for writing from the least significant up.
std::vector<std::uint32_t> Codes(const std::vector<int>& lengths) {
    std::array<int, kLongestCode + 2> perLength{};
    for (int l : lengths) ++perLength[std::size_t(l)];
    perLength[0] = 0;
    std::array<std::uint32_t, kLongestCode + 2> next{};
    std::uint32_t code = 0;
    for (int l = 1; l <= kLongestCode; ++l) {
        code = (code + std::uint32_t(perLength[std::size_t(l - 1)])) << 1;
        next[std::size_t(l)] = code;
    }
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        const int l = lengths[s];
        if (l == 0) continue;
        std::uint32_t c = next[std::size_t(l)]++, reversed = 0;
        for (int b = 0; b < l; ++b, c >>= 1) reversed = reversed << 1 | (c & 1);
        codes[s] = reversed;
    }
    return codes;
}

void WriteBlock(std::string_view in, bool last, BitWriter& bits) {
    std::vector<std::uint64_t> counts(kLiterals, 0);
    for (const char c : in) ++counts[std::uint8_t(c)];
    counts[kEndOfBlock] = 1;
    const std::vector<int> lengths = CodeLengths(counts, kLongestCode);
    const std::vector<std::uint32_t> codes = Codes(lengths);

    // The code lengths, each stored as itself (no runs), with a code of their own; then one
    // distance code of no bits: the block holds literals only.
    std::vector<std::uint64_t> lengthCounts(kLengthCodes, 0);
    for (int l : lengths) ++lengthCounts[std::size_t(l)];
    ++lengthCounts[0];  // the distance code's
    const std::vector<int> lengthLengths = CodeLengths(lengthCounts, kLongestLengthCode);
    const std::vector<std::uint32_t> lengthCodes = Codes(lengthLengths);
    int stored = kLengthCodes;
    while (stored > 4 && lengthLengths[std::size_t(kLengthOrder[std::size_t(stored - 1)])] == 0)
        --stored;

    bits.Put(last ? 1 : 0, 1);
    bits.Put(2, 2);  // dynamic Huffman codes
    bits.Put(kLiterals - 257, 5);
    bits.Put(0, 5);  // one distance code
    bits.Put(std::uint32_t(stored - 4), 4);
    for (int k = 0; k < stored; ++k)
        bits.Put(std::uint32_t(lengthLengths[std::size_t(kLengthOrder[std::size_t(k)])]), 3);
    const auto putLength = [&](int l) {
        bits.Put(lengthCodes[std::size_t(l)], lengthLengths[std::size_t(l)]);
    };
    for (int l : lengths) putLength(l);
    putLength(0);
    for (const char c : in) {
        const std::size_t s = std::uint8_t(c);
        bits.Put(codes[s], lengths[s]);
    }
    bits.Put(codes[kEndOfBlock], lengths[kEndOfBlock]);
}

}  // namespace

bool DeflateLiterals(std::string_view in, std::string& out) {
    try {
        // At most 15 bits a byte, and each block's table.
        out.resize(in.size() * 2 + (in.size() / kBlockBytes + 1) * 256 + 16);
        out[0] = char(0x78);  // deflate, a 32 KiB window
        out[1] = char(0x01);  // the fastest kind, and the header's check
        BitWriter bits(out.data() + 2);
        std::size_t at = 0;
        do {
            const std::size_t size = std::min(kBlockBytes, in.size() - at);
            WriteBlock(in.substr(at, size), at + size == in.size(), bits);
            at += size;
        } while (at < in.size());
        char* end = bits.Flush();
        const std::uint32_t check = libdeflate_adler32(1, in.data(), in.size());
        for (int shift : {24, 16, 8, 0}) *end++ = char((check >> shift) & 255);
        out.resize(std::size_t(end - out.data()));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace velorine
