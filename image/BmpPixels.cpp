#include "image/BmpPixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/DibLayout.h"

namespace velorine {

namespace {

// Writes one pixel index into a 4- or 8-bit row, ignoring anything outside the picture.
class IndexCanvas {
public:
    IndexCanvas(std::uint8_t* bits, std::int64_t stride, std::int64_t width, std::int64_t height,
                int depth)
        : bits_(bits), stride_(stride), width_(width), height_(height), depth_(depth) {}

    std::int64_t x = 0;
    std::int64_t y = 0;

    bool RowsLeft() const { return y < height_; }
    bool InRow() const { return x < width_; }

    void Put(std::uint8_t index) {
        if (x < width_ && y < height_) {
            std::uint8_t* row = bits_ + y * stride_;
            if (depth_ == 8) {
                row[x] = index;
            } else {
                std::uint8_t& byte = row[x / 2];
                byte = (x % 2 == 0) ? std::uint8_t((byte & 0x0F) | (index << 4))
                                    : std::uint8_t((byte & 0xF0) | (index & 0x0F));
            }
        }
        ++x;
    }

private:
    std::uint8_t* bits_;
    std::int64_t stride_, width_, height_;
    int depth_;
};

std::uint8_t NibbleOrByte(std::uint8_t value, int depth, int i) {
    if (depth == 8) return value;
    return (i % 2 == 0) ? std::uint8_t(value >> 4) : std::uint8_t(value & 0x0F);
}

// RLE8 and RLE4: runs, absolute runs (padded to 16 bits), end of line, end of bitmap, delta.
// A stream that ends early leaves the rest at index 0.
void DecodeRle(ByteInput& in, IndexCanvas& canvas, int depth) {
    std::uint8_t pair[2];
    std::uint8_t literal[256];
    while (canvas.RowsLeft() && in.Read(pair, 2)) {
        if (pair[0] > 0) {
            for (int i = 0; i < pair[0] && canvas.InRow(); ++i) {
                canvas.Put(NibbleOrByte(pair[1], depth, i));
            }
            continue;
        }
        switch (pair[1]) {
            case 0:
                canvas.x = 0;
                ++canvas.y;
                break;
            case 1:
                return;
            case 2: {
                std::uint8_t delta[2];
                if (!in.Read(delta, 2)) return;
                canvas.x += delta[0];
                canvas.y += delta[1];
                break;
            }
            default: {
                const int count = pair[1];
                const std::size_t bytes = depth == 8 ? count : (count + 1) / 2;
                const std::size_t got = in.ReadSome(literal, bytes + (bytes % 2));
                const int available = int(std::min(got, bytes)) * (depth == 8 ? 1 : 2);
                for (int i = 0; i < std::min(count, available) && canvas.InRow(); ++i) {
                    canvas.Put(NibbleOrByte(literal[depth == 8 ? i : i / 2], depth, i));
                }
                if (got < bytes) return;
                break;
            }
        }
    }
}

void FlipRows(std::uint8_t* bits, std::size_t stride, std::size_t rows) {
    std::vector<std::uint8_t> temp(stride);
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::memcpy(temp.data(), bits + top * stride, stride);
        std::memcpy(bits + top * stride, bits + bottom * stride, stride);
        std::memcpy(bits + bottom * stride, temp.data(), stride);
    }
}

}  // namespace

DibBlock DecodeDIBPixels(const DibBlock& headers, ByteInput& in) {
    if (!headers || headers.size < 40) return {};
    BITMAPINFOHEADER h = ReadInfoHeader(headers.bytes.get());
    const bool topDown = h.biHeight < 0;
    const std::int64_t rows = topDown ? -std::int64_t(h.biHeight) : h.biHeight;
    const std::int64_t stride = DibRowBytes(h.biBitCount, h.biWidth);
    const std::int64_t pixelBytes = stride * rows;

    DibBlock block;
    block.size = headers.size + std::size_t(pixelBytes);
    block.bytes.reset(new (std::nothrow) std::uint8_t[block.size]());
    if (!block) return {};
    std::memcpy(block.bytes.get(), headers.bytes.get(), headers.size);
    std::uint8_t* bits = block.bytes.get() + headers.size;

    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
        const int depth = h.biCompression == BI_RLE8 ? 8 : 4;
        IndexCanvas canvas(bits, stride, h.biWidth, rows, depth);
        DecodeRle(in, canvas, depth);
        if (topDown) FlipRows(bits, std::size_t(stride), std::size_t(rows));
        h.biCompression = BI_RGB;
    } else {
        for (std::int64_t i = 0; i < rows; ++i) {
            const std::int64_t row = topDown ? rows - 1 - i : i;
            if (in.ReadSome(bits + row * stride, std::size_t(stride)) < std::size_t(stride)) break;
        }
    }
    h.biHeight = std::int32_t(rows);
    h.biSizeImage = std::uint32_t(pixelBytes);
    WriteInfoHeader(block.bytes.get(), h);
    return block;
}

}  // namespace velorine
