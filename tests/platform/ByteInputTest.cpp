#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/ByteInput.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Pattern(std::size_t n) {
    Bytes data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = std::uint8_t(i * 31 + i / 256);
    return data;
}

// A read function over memory that hands out at most `most` bytes a call.
struct Trickle {
    const std::uint8_t* data;
    std::size_t left;
    std::size_t most;
    static std::size_t Read(void* self, std::uint8_t* into, std::size_t n) {
        auto* t = static_cast<Trickle*>(self);
        n = std::min({n, t->left, t->most});
        std::copy(t->data, t->data + n, into);
        t->data += n;
        t->left -= n;
        return n;
    }
};

TEST(ByteInput, ServesChunksAcrossTheBoundaryAndEndsWithMinusOne) {
    const Bytes data = Pattern(ByteInput::kChunkSize * 2 + 100);
    Trickle trickle{data.data(), data.size(), data.size()};
    ByteInput source(Trickle::Read, &trickle);

    Bytes got;
    for (std::size_t i = 0; i < ByteInput::kChunkSize - 2; ++i)
        got.push_back(std::uint8_t(source.ReadByte()));
    EXPECT_EQ(source.ChunkCount(), 1);
    Bytes straddle(10);
    EXPECT_EQ(source.ReadSome(straddle.data(), 10), 10u);  // 2 from the first chunk, 8 after
    got.insert(got.end(), straddle.begin(), straddle.end());
    EXPECT_EQ(source.ChunkCount(), 2);
    for (int b; (b = source.ReadByte()) >= 0;) got.push_back(std::uint8_t(b));
    EXPECT_EQ(got, data);
    EXPECT_EQ(source.ChunkCount(), 3);
    EXPECT_EQ(source.ReadByte(), -1);
    Bytes none(4);
    EXPECT_EQ(source.ReadSome(none.data(), 4), 0u);
    EXPECT_EQ(source.Error(), 0);
}

// The same walk over memory, a file and short reads: exact reads, large reads, seeks back to
// the start and forward past a chunk, and nothing past the end.
TEST(ByteInput, EverySourceGivesTheSameBytesAndStopsAtTheEnd) {
    const Bytes data = Pattern(3 * ByteInput::kChunkSize + 1234);
    ScratchDir dir;
    const std::string path = dir.File("bytes");
    WriteBytes(path, std::string(data.begin(), data.end()));

    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind == 0 ? "memory" : kind == 1 ? "file" : "short reads");
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
        ASSERT_TRUE(file);
        Trickle trickle{data.data(), data.size(), 700};
        std::unique_ptr<ByteInput> in =
            kind == 0   ? std::make_unique<ByteInput>(data.data(), data.size())
            : kind == 1 ? std::make_unique<ByteInput>(file.get())
                        : std::make_unique<ByteInput>(Trickle::Read, &trickle);

        Bytes head(14);
        ASSERT_TRUE(in->Read(head.data(), head.size()));
        EXPECT_EQ(head, Bytes(data.begin(), data.begin() + 14));
        ASSERT_TRUE(in->Seek(0));
        EXPECT_EQ(in->ReadByte(), data[0]);

        ASSERT_TRUE(in->Seek(ByteInput::kChunkSize + 5));
        EXPECT_EQ(in->Position(), ByteInput::kChunkSize + 5);
        EXPECT_EQ(in->ReadByte(), data[ByteInput::kChunkSize + 5]);

        Bytes big(ByteInput::kChunkSize + 10);  // more than a chunk in one read
        ASSERT_TRUE(in->Read(big.data(), big.size()));
        EXPECT_TRUE(std::equal(big.begin(), big.end(), data.begin() + ByteInput::kChunkSize + 6));

        const std::uint64_t rest = data.size() - in->Position();
        Bytes tail(rest + 50);
        EXPECT_FALSE(in->Read(tail.data(), tail.size()));
        EXPECT_EQ(in->Position(), data.size());
        EXPECT_EQ(in->ReadByte(), -1);
        EXPECT_FALSE(in->Seek(data.size() + 1));
        EXPECT_EQ(in->Error(), 0);
    }
}

TEST(ByteInput, FileThatCannotBeReadEndsWithItsErrno) {
    ScratchDir dir;
    std::FILE* folder = std::fopen(dir.Path().c_str(), "rb");  // opens, but cannot be read
    ASSERT_NE(folder, nullptr);
    ByteInput in(folder);
    EXPECT_EQ(in.ReadByte(), -1);
    EXPECT_EQ(in.Error(), EISDIR);
    std::fclose(folder);
}

}  // namespace
