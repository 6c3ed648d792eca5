// How every reader of the image layer reaches its file: a regular file only, opened without
// blocking and checked on what was opened, and read no further than the picture file limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "image/PictureFile.h"
#include "support/Deadline.h"
#include "support/GifWriter.h"
#include "support/LinkSwapper.h"
#include "support/ReasonPrinting.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One reader of each format, as the image object makes them.
struct Codec {
    const char* extension;
    std::function<std::unique_ptr<CImageImplFile>()> make;
};
const Codec kCodecs[] = {
    {"bmp", [] { return std::make_unique<CImageImplBMP>(""); }},
    {"gif", [] { return std::make_unique<CImageImplGIF>(""); }},
    {"jpg", [] { return std::make_unique<CImageImplJPEG>(""); }},
    {"png", [] { return std::make_unique<CImageImplPNG>(""); }},
};

// A small good picture of the format at path.
void WritePicture(const std::string& extension, const std::string& path) {
    if (extension == "gif") {
        gifwriter::Picture p;
        p.width = 2;
        p.height = 2;
        p.pixels = {0, 1, 1, 0};
        const Bytes bytes = gifwriter::Encode(p);
        WriteBytes(path, std::string(bytes.begin(), bytes.end()));
        return;
    }
    std::unique_ptr<CImageImpl> writer;
    if (extension == "bmp") writer = std::make_unique<CImageImplBMP>(path);
    if (extension == "jpg") writer = std::make_unique<CImageImplJPEG>(path);
    if (extension == "png") writer = std::make_unique<CImageImplPNG>(path);
    ASSERT_GT(writer->Create(8, 8, 24, -1), 0);
    ASSERT_EQ(writer->Save(""), 1) << writer->LastError();
}

// A FIFO would wait for a writer for ever and a device never ends: each reader refuses them,
// and a folder, at once.
TEST(PictureFile, EveryReaderRefusesWhatIsNotARegularFileWithoutBlocking) {
    const Deadline deadline(30);
    ScratchDir dir;
    const std::string fifo = dir.File("tube");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.Path().string(), std::strerror(EISDIR)},
    };
    for (const Codec& codec : kCodecs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(codec.extension) + " " + c.path);
            const auto reader = codec.make();
            EXPECT_EQ(reader->Load(c.path), 0);
            EXPECT_EQ(reader->LastError(), c.reason);
        }
    }
    FailureReason reason;
    EXPECT_FALSE(ReadDIBFile(fifo, &reason));
    EXPECT_EQ(reason, SystemFailure(kNotRegularFile));
}

// A name looked at and then opened can lead somewhere else by the time it is opened: every
// picture is checked on what was opened, so a FIFO swapped in is refused, never waited on.
TEST(PictureFile, APictureSwappedWithAFifoNeverBlocks) {
    const Deadline deadline(120);
    ScratchDir dir;
    const std::string fifo = dir.File("tube");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.extension);
        const std::string good = dir.File(std::string("good.") + codec.extension);
        WritePicture(codec.extension, good);
        const std::string name = dir.File(std::string("picture.") + codec.extension);
        const LinkSwapper swapper(name, good, fifo);
        for (int i = 0; i < 400; ++i) {
            CImageObject image(name, -1);  // as the background and velorine-image load it
            if (!image.IsValid()) {
                ASSERT_EQ(image.LastError(), "not a regular file");
            }
        }
    }
}

// Bytes that never end: a head, then one unit again and again, as a file reporting no size
// (a FUSE or /proc file) or one that grows as it is read would give them.
struct EndlessSource {
    Bytes head, unit;
    std::size_t at = 0;
    static std::size_t Read(void* self, std::uint8_t* into, std::size_t n) {
        auto* s = static_cast<EndlessSource*>(self);
        for (std::size_t i = 0; i < n; ++i, ++s->at)
            into[i] = s->at < s->head.size() ? s->head[s->at]
                                             : s->unit[(s->at - s->head.size()) % s->unit.size()];
        return n;
    }
};

void Put(Bytes& b, std::uint32_t v, int bytes, bool bigEndian = false) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(std::uint8_t(v >> (8 * (bigEndian ? bytes - 1 - i : i))));
}

// A PNG chunk with its length and CRC.
Bytes PngChunk(const char* type, const Bytes& data) {
    Bytes chunk;
    Put(chunk, std::uint32_t(data.size()), 4, true);
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    const std::uint32_t crc = std::uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4)));
    Put(chunk, crc, 4, true);
    return chunk;
}

// Each format's way of going on for ever within a valid file: escapes that draw nothing, empty
// extension blocks, comments, chunks nobody knows.
EndlessSource Endless(const std::string& extension) {
    EndlessSource s;
    if (extension == "bmp") {  // 4 x 4 RLE8, then "move by (0, 0)" for ever
        s.head = {'B', 'M'};
        Put(s.head, 0, 4);
        Put(s.head, 0, 4);
        Put(s.head, 14 + 40 + 8, 4);
        for (const std::uint32_t v : {40u, 4u, 4u}) Put(s.head, v, 4);
        Put(s.head, 1, 2);
        Put(s.head, 8, 2);
        for (const std::uint32_t v : {1u, 0u, 0u, 0u, 2u, 0u, 0u, 0xFFFFFFu}) Put(s.head, v, 4);
        s.unit = {0, 2, 0, 0};
    } else if (extension == "gif") {  // a comment of endless sub-blocks
        s.head = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x21, 0xFE};
        s.unit = Bytes(256, 'x');
        s.unit[0] = 255;
    } else if (extension == "jpg") {  // comment segments
        s.head = {0xFF, 0xD8};
        s.unit = {0xFF, 0xFE, 0, 16};
        s.unit.resize(18, 'x');
    } else {  // chunks of a private kind, which every reader skips
        s.head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        const Bytes ihdr = PngChunk("IHDR", {0, 0, 0, 4, 0, 0, 0, 4, 8, 2, 0, 0, 0});
        s.head.insert(s.head.end(), ihdr.begin(), ihdr.end());
        s.unit = PngChunk("vlOr", Bytes(100, 'x'));
    }
    return s;
}

TEST(PictureFile, EveryReaderStopsAtTheLimitOfAnInputThatNeverEnds) {
    const Deadline deadline(60);
    constexpr std::uint64_t kLimit = 1 << 20;
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.extension);
        EndlessSource source = Endless(codec.extension);
        ByteInput input(EndlessSource::Read, &source);
        input.LimitTo(kLimit);
        const auto reader = codec.make();
        EXPECT_EQ(reader->Read(input), 0);
        EXPECT_EQ(input.Error(), EFBIG);
        EXPECT_LE(source.at, kLimit + 1) << "one byte past the limit at most is asked for";
        if (codec.extension == std::string("bmp")) {
            EXPECT_EQ(reader->imageDIB, nullptr) << "a BMP that fails partway gives no picture";
        }
    }
}

// The limit also holds against the size a file reports: one larger is refused before a byte
// is read, with the picture's own words; one at the limit is read (and found to be no picture).
TEST(PictureFile, AFileReportingMoreThanTheLimitIsRefusedAtOnce) {
    ScratchDir dir;
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.extension);
        const std::string path = dir.File(std::string("sparse.") + codec.extension);
        WriteBytes(path, "");
        for (const std::uint64_t size : {kMaxPictureFileBytes + 1, kMaxPictureFileBytes}) {
            ASSERT_EQ(::truncate(path.c_str(), off_t(size)), 0) << std::strerror(errno);
            CImageObject image;
            EXPECT_EQ(image.Load(path, -1), 0);
            if (size > kMaxPictureFileBytes) {
                EXPECT_EQ(image.LastError(),
                          std::strerror(EFBIG) + std::string(" (a picture has at most 2 GiB)"));
            } else {
                EXPECT_NE(image.LastReason(), TooLargeFailure(SizeLimit::kPicture));
            }
        }
        std::filesystem::remove(path);
    }
}

}  // namespace
