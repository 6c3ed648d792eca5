#include "image/ImageImplGIF.h"

#include <cstring>
#include <memory>

#include "image/GifLzwDecoder.h"
#include "image/GifRowSink.h"
#include "platform/ByteInput.h"
#include "platform/FailureReason.h"
#include "platform/LittleEndian.h"

namespace velorine {

namespace {

// Colour tables hold 2^(size field + 1) entries of red, green, blue.
int TableCount(std::uint8_t packed) { return 2 << (packed & 7); }

// The palette of a table: with a transparent index, masked drawing needs pure black (the
// transparent entry) and pure white, so entries past the table turn white, and entry 255 too
// when the table has no white of its own.
void AttachTable(CImageImpl& image, const std::uint8_t (&table)[768], int count) {
    std::uint8_t reds[256] = {}, greens[256] = {}, blues[256] = {};
    bool hasWhite = false;
    for (int i = 0; i < count; ++i) {
        reds[i] = table[3 * i];
        greens[i] = table[3 * i + 1];
        blues[i] = table[3 * i + 2];
        if ((reds[i] & greens[i] & blues[i]) == 255) hasWhite = true;
    }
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

int ReadImage(CImageImpl& image, ByteInput& input, std::uint8_t (&table)[768], int count,
              bool hasTable) {
    std::uint8_t descriptor[9];
    if (!input.Read(descriptor, sizeof descriptor)) return 1;
    if (descriptor[8] & 0x80) {
        count = TableCount(descriptor[8]);
        hasTable = true;
        if (!input.Read(table, std::size_t(3 * count))) return 1;
    }
    // Create refuses an empty picture and one above kMaxImagePixels before allocating, and
    // says why.
    if (image.Create(ReadLE16(descriptor + 4), ReadLE16(descriptor + 6), 8, -1) == 0) return 0;
    if (hasTable) AttachTable(image, table, count);

    GifRowSink sink(image, (descriptor[8] & 0x40) != 0);
    auto decoder = std::make_unique<CGifLzwDecoder>();
    decoder->Decode(input, sink, image.imageWidth);
    return 1;
}

int LoadGif(CImageImpl& image, ByteInput& input) {
    std::uint8_t header[13];
    if (!input.Read(header, sizeof header))
        return image.Fail(TruncatedFailure(PicturePart::kHeader));
    if (std::memcmp(header, "GIF8", 4) != 0) return image.Fail(NotAFileFailure("GIF"));

    image.transparentIndex = -1;
    std::uint8_t table[768] = {};
    const int count = TableCount(header[10]);
    const bool hasTable = (header[10] & 0x80) != 0;
    if (hasTable && !input.Read(table, std::size_t(3 * count))) return 1;

    std::uint8_t block[256];
    for (;;) {
        const int introducer = input.ReadByte();
        if (introducer == 0x21) {
            const int label = input.ReadByte();
            if (label < 0) return 1;
            if (label == 0xF9) {
                const int size = input.ReadByte();
                if (size < 0) return 1;
                std::uint8_t control[4] = {};
                if (input.ReadSome(control, 4) != std::size_t(size)) return 1;
                if (control[0] & 1) image.transparentIndex = control[3];
            }
            for (int length = input.ReadByte(); length > 0; length = input.ReadByte()) {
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

int CImageImplGIF::Read(ByteInput& input) {
    ClearError();
    const int result = LoadGif(*this, input);
    // The reader takes an early end for the end of the picture; an input that failed is not.
    return input.Error() != 0 ? Fail(SystemFailure(input.Error())) : result;
}

int CImageImplGIF::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
    ByteInput input(data, size);
    return Read(input);
}

int CImageImplGIF::Save(const std::string& fileName) {
    UseFileName(fileName);
    return Fail(FailureReason(ReasonCode::kGifUnwritable));
}

}  // namespace velorine
