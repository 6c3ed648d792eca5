// A small GIF writer for tests and fuzz seeds: an LZW encoder, a code packer that follows the
// decoder's code-width rules (to write hand-made code streams), and a file assembler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velorine {

namespace gifwriter {

// Packs codes least significant bit first, widening them exactly as a GIF decoder does. The
// first code of a stream counts as the first code after a clear code.
class CodePacker {
public:
    explicit CodePacker(int minCodeSize)
        : minCodeSize_(minCodeSize), clear_(1 << minCodeSize), width_(minCodeSize + 1) {
        slot_ = clear_ + 2;
        limit_ = 1 << width_;
    }

    int Clear() const { return clear_; }
    int End() const { return clear_ + 1; }
    int FirstFree() const { return clear_ + 2; }
    int Width() const { return width_; }

    void Put(int code) {
        PutBits(code, width_);
        if (code == clear_) {
            width_ = minCodeSize_ + 1;
            limit_ = 1 << width_;
            slot_ = clear_ + 2;
            afterClear_ = true;
        } else if (code == clear_ + 1) {
        } else if (afterClear_) {
            afterClear_ = false;
        } else {
            if (slot_ < limit_) ++slot_;
            if (slot_ >= limit_ && width_ < 12) {
                limit_ <<= 1;
                ++width_;
            }
        }
    }
    void Put(std::initializer_list<int> codes) {
        for (int c : codes) Put(c);
    }
    void PutBits(int value, int width) {
        acc_ |= std::uint64_t(value & ((1 << width) - 1)) << count_;
        count_ += width;
        while (count_ >= 8) {
            bytes_.push_back(std::uint8_t(acc_));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out = bytes_;
        if (count_ > 0) out.push_back(std::uint8_t(acc_));
        return out;
    }

private:
    int minCodeSize_, clear_, width_, slot_, limit_;
    bool afterClear_ = true;
    std::uint64_t acc_ = 0;
    int count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Codes for pixels: a clear code first (unless leadingClear is false), a clear whenever the
// table fills (or, with deferredClear, the full table kept), the end code last.
inline std::vector<std::uint8_t> LzwEncode(const std::vector<std::uint8_t>& pixels, int minCodeSize,
                                           bool deferredClear = false, bool leadingClear = true) {
    CodePacker packer(minCodeSize);
    const int clear = packer.Clear();
    std::vector<std::int16_t> code(4096 * 256);
    std::vector<std::uint32_t> stamp(4096 * 256, 0);
    std::uint32_t generation = 1;
    int next = clear + 2;
    if (leadingClear) packer.Put(clear);
    if (pixels.empty()) {
        packer.Put(clear + 1);
        return packer.Bytes();
    }
    int current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const std::size_t key = std::size_t(current) * 256 + pixels[i];
        if (stamp[key] == generation) {
            current = code[key];
            continue;
        }
        packer.Put(current);
        if (next < 4096) {
            stamp[key] = generation;
            code[key] = std::int16_t(next++);
        } else if (!deferredClear) {
            packer.Put(clear);
            ++generation;
            next = clear + 2;
        }
        current = pixels[i];
    }
    packer.Put(current);
    packer.Put(clear + 1);
    return packer.Bytes();
}

// Cuts data into sub-blocks of at most blockSize bytes and adds the terminator.
inline std::vector<std::uint8_t> SubBlocks(const std::vector<std::uint8_t>& data,
                                           std::size_t blockSize = 255) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < data.size(); i += blockSize) {
        const std::size_t n = std::min(blockSize, data.size() - i);
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(i),
                   data.begin() + std::ptrdiff_t(i + n));
    }
    out.push_back(0);
    return out;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;       // top row first; interlacing is done by the writer
    std::vector<std::uint8_t> globalTable;  // red, green, blue triples; empty: none
    std::vector<std::uint8_t> localTable;
    int transparent = -1;  // a Graphic Control Extension with this index; -1: none
    bool interlaced = false;
    int minCodeSize = 8;
    bool deferredClear = false;
    bool leadingClear = true;  // false: the image data does not start with a clear code
    std::string version = "GIF89a";
    // Used in place of the encoded pixels when not empty (already in sub-blocks).
    std::vector<std::uint8_t> rawData;
};

inline void PutWord(std::vector<std::uint8_t>& out, int v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

// The size field for a table of n triples (n a power of two from 2 to 256).
inline int SizeField(std::size_t triples) {
    int field = 0;
    while ((std::size_t(2) << field) < triples) ++field;
    return field;
}

inline std::vector<std::uint8_t> ImageData(const Picture& p) {
    if (!p.rawData.empty()) return p.rawData;
    std::vector<std::uint8_t> order;
    if (!p.interlaced) {
        order = p.pixels;
    } else {
        const int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = starts[pass]; y < p.height; y += steps[pass])
                order.insert(order.end(), p.pixels.begin() + std::ptrdiff_t(y) * p.width,
                             p.pixels.begin() + std::ptrdiff_t(y + 1) * p.width);
    }
    std::vector<std::uint8_t> data{std::uint8_t(p.minCodeSize)};
    const std::vector<std::uint8_t> blocks =
        SubBlocks(LzwEncode(order, p.minCodeSize, p.deferredClear, p.leadingClear));
    data.insert(data.end(), blocks.begin(), blocks.end());
    return data;
}

inline std::vector<std::uint8_t> Encode(const Picture& p) {
    std::vector<std::uint8_t> out(p.version.begin(), p.version.end());
    PutWord(out, p.width);
    PutWord(out, p.height);
    const std::size_t globalCount = p.globalTable.size() / 3;
    out.push_back(globalCount ? std::uint8_t(0x80 | SizeField(globalCount)) : 0);
    out.push_back(0);
    out.push_back(0);
    out.insert(out.end(), p.globalTable.begin(), p.globalTable.end());
    if (globalCount)
        out.insert(out.end(), 3 * ((std::size_t(2) << SizeField(globalCount)) - globalCount), 0);
    if (p.transparent >= 0)
        out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, std::uint8_t(p.transparent), 0});
    out.push_back(0x2C);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, p.width);
    PutWord(out, p.height);
    const std::size_t localCount = p.localTable.size() / 3;
    out.push_back(
        std::uint8_t((localCount ? 0x80 | SizeField(localCount) : 0) | (p.interlaced ? 0x40 : 0)));
    out.insert(out.end(), p.localTable.begin(), p.localTable.end());
    if (localCount)
        out.insert(out.end(), 3 * ((std::size_t(2) << SizeField(localCount)) - localCount), 0);
    const std::vector<std::uint8_t> data = ImageData(p);
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(0x3B);
    return out;
}

// A table of n distinct colours, none of them pure white.
inline std::vector<std::uint8_t> DistinctColours(int n) {
    std::vector<std::uint8_t> t;
    for (int i = 0; i < n; ++i) {
        t.push_back(std::uint8_t(i));
        t.push_back(std::uint8_t(255 - i));
        t.push_back(std::uint8_t(i * 7));
    }
    return t;
}

}  // namespace gifwriter

}  // namespace velorine
