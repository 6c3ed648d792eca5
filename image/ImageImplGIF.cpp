#include "image/ImageImplGIF.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "image/GifLzwDecoder.h"

namespace {

// Hands decoded lines to the picture rows, top row first (the last row in memory), or in the
// four passes of an interlaced image.
class RowSink final : public GifLineSink {
public:
    RowSink(CImageImpl& image, bool interlaced) : image_(image), interlaced_(interlaced) {
        row_ = image.imageHeight - 1;
    }

    int PutLine(const std::uint8_t* pixels, int count) override {
        const int height = image_.imageHeight;
        if (!interlaced_) {
            if (row_ < 0 || row_ >= height) return -1;
            Store(row_, pixels, count);
            --row_;
            return 0;
        }
        if (height <= 0) return -1;
        Store(height - 1 - pictureRow_, pixels, count);
        pictureRow_ += step_;
        // Past the bottom: the next pass starts at half the step of this one (8, 4, 2, 1).
        while (pictureRow_ >= height) {
            if (pass_ > 0) step_ /= 2;
            pictureRow_ = step_ / 2;
            ++pass_;
        }
        return 0;
    }

private:
    void Store(int memoryRow, const std::uint8_t* pixels, int count) {
        if (count > image_.imageWidth) count = image_.imageWidth;
        std::memcpy(image_.imageBits + std::size_t(memoryRow) * std::size_t(image_.imageStride),
                    pixels, std::size_t(count));
    }

    CImageImpl& image_;
    bool interlaced_;
    int row_;  // memory row of a sequential image's next line
    int pictureRow_ = 0;
    int step_ = 8;
    int pass_ = 0;
};

// Reads the parts of the file before the image data, straight from the input: exactly n bytes, or
// false when the data ends first.
class HeaderInput {
public:
    HeaderInput(GifReadFn read, void* context) : read_(read), context_(context) {}

    bool Read(std::uint8_t* into, std::size_t n) {
        while (n != 0) {
            const std::size_t got = read_(context_, into, n);
            if (got == 0) return false;
            into += got;
            n -= got;
        }
        return true;
    }
    // The next byte, or -1 at the end.
    int Byte() {
        std::uint8_t b;
        return Read(&b, 1) ? b : -1;
    }
    // Reads up to n bytes and says how many there were.
    std::size_t ReadSome(std::uint8_t* into, std::size_t n) {
        std::size_t done = 0;
        while (done < n) {
            const std::size_t got = read_(context_, into + done, n - done);
            if (got == 0) break;
            done += got;
        }
        return done;
    }

    GifReadFn read_;
    void* context_;
};

// Colour tables hold 2^(size field + 1) entries of red, green, blue.
int TableCount(std::uint8_t packed) { return 2 << (packed & 7); }

int ReadImage(CImageImpl& image, HeaderInput& input, std::uint8_t (&table)[768], int count,
              bool hasTable) {
    std::uint8_t descriptor[9];
    if (!input.Read(descriptor, sizeof descriptor)) return 1;
    if (descriptor[8] & 0x80) {
        count = TableCount(descriptor[8]);
        hasTable = true;
        if (!input.Read(table, std::size_t(3 * count))) return 1;
    }
    const int width = descriptor[4] | descriptor[5] << 8;
    const int height = descriptor[6] | descriptor[7] << 8;
    // Create refuses an empty picture and one above kMaxImagePixels before allocating.
    if (image.Create(width, height, 8, -1) == 0 || image.imageBits == nullptr) return 0;

    if (hasTable) {
        std::uint8_t reds[256] = {}, greens[256] = {}, blues[256] = {};
        bool hasWhite = false;
        for (int i = 0; i < count; ++i) {
            reds[i] = table[3 * i];
            greens[i] = table[3 * i + 1];
            blues[i] = table[3 * i + 2];
            if ((reds[i] & greens[i] & blues[i]) == 255) hasWhite = true;
        }
        // Masked drawing looks up pure black (the transparent entry) and pure white.
        const int t = image.transparentIndex;
        if (t != -1) {
            reds[t] = greens[t] = blues[t] = 0;
            if (count < 256) {
                std::memset(reds + count, 255, std::size_t(256 - count));
                std::memset(greens + count, 255, std::size_t(256 - count));
                std::memset(blues + count, 255, std::size_t(256 - count));
                hasWhite = true;
            }
            if (!hasWhite) reds[255] = greens[255] = blues[255] = 255;
        }
        image.SetPalette(t != -1 ? 256 : count, reds, greens, blues);
    }

    RowSink sink(image, (descriptor[8] & 0x40) != 0);
    GifByteSource source(input.read_, input.context_);
    auto decoder = std::make_unique<CGifLzwDecoder>();
    decoder->Decode(source, sink, image.imageWidth);
    return 1;
}

int LoadGif(CImageImpl& image, GifReadFn read, void* context) {
    HeaderInput input(read, context);
    std::uint8_t header[13];
    if (!input.Read(header, sizeof header) || std::memcmp(header, "GIF8", 4) != 0) return 0;

    image.transparentIndex = -1;
    std::uint8_t table[768] = {};
    const int count = TableCount(header[10]);
    const bool hasTable = (header[10] & 0x80) != 0;
    if (hasTable && !input.Read(table, std::size_t(3 * count))) return 1;

    std::uint8_t block[256];
    for (;;) {
        const int introducer = input.Byte();
        if (introducer == 0x21) {
            const int label = input.Byte();
            if (label < 0) return 1;
            if (label == 0xF9) {
                const int size = input.Byte();
                if (size < 0) return 1;
                std::uint8_t control[4] = {};
                if (input.ReadSome(control, 4) != std::size_t(size)) return 1;
                if (control[0] & 1) image.transparentIndex = control[3];
            }
            for (int length = input.Byte(); length > 0; length = input.Byte()) {
                if (!input.Read(block, std::size_t(length))) return 1;
            }
        } else if (introducer == 0x2C) {
            return ReadImage(image, input, table, count, hasTable);
        } else {
            return 1;  // the trailer, the end of the file, or anything else
        }
    }
}

}  // namespace

int CImageImplGIF::Load(const std::string& fileName) {
    std::FILE* file = std::fopen(UseFileName(fileName).c_str(), "rb");
    if (file == nullptr) return 0;
    const int result = LoadGif(*this, GifReadFile, file);
    std::fclose(file);
    return result;
}

int CImageImplGIF::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
    GifMemoryInput input{data, size};
    return LoadGif(*this, GifMemoryInput::Read, &input);
}

int CImageImplGIF::Save(const std::string& fileName) {
    UseFileName(fileName);
    return 0;
}
