#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "image/GifLzwDecoder.h"
#include "support/GifWriter.h"

using namespace velorine;

namespace {

using gifwriter::CodePacker;
using Bytes = std::vector<std::uint8_t>;

struct CollectingSink final : GifLineSink {
    std::vector<Bytes> lines;
    int refuseAfter = -1;  // lines accepted before answering -7
    int PutLine(const std::uint8_t* pixels, int count) override {
        if (refuseAfter >= 0 && int(lines.size()) >= refuseAfter) return -7;
        lines.emplace_back(pixels, pixels + count);
        return 0;
    }
    Bytes All() const {
        Bytes all;
        for (const Bytes& l : lines) all.insert(all.end(), l.begin(), l.end());
        return all;
    }
};

struct Decoded {
    int result;
    CollectingSink sink;
};

// Decodes a stream given as its minimum code size followed by sub-blocks.
Decoded DecodeStream(const Bytes& stream, int lineWidth) {
    ByteInput source(stream.data(), stream.size());
    auto decoder = std::make_unique<CGifLzwDecoder>();
    Decoded d;
    d.result = decoder->Decode(source, d.sink, lineWidth);
    return d;
}

Bytes Stream(int minCodeSize, const Bytes& codeBytes, std::size_t blockSize = 255) {
    Bytes s{std::uint8_t(minCodeSize)};
    const Bytes blocks = gifwriter::SubBlocks(codeBytes, blockSize);
    s.insert(s.end(), blocks.begin(), blocks.end());
    return s;
}

Bytes Codes(int minCodeSize, std::initializer_list<int> codes) {
    CodePacker p(minCodeSize);
    p.Put(codes);
    return p.Bytes();
}

Bytes RandomPixels(std::size_t n, int colours, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes px(n);
    // Runs make long strings (deep prefix chains); noise fills the table fast.
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t v = std::uint8_t(rng() % unsigned(colours));
        std::size_t run = rng() % 4 == 0 ? rng() % 300 : 1;
        for (; run > 0 && i < n; --run) px[i++] = v;
    }
    return px;
}

TEST(GifLzwDecoder, RoundTripsEncodedPictures) {
    struct Case {
        int minCodeSize, colours, width;
        std::size_t pixels;
        bool deferredClear;
        bool leadingClear = true;
    } cases[] = {
        {2, 4, 7, 500, false},
        {3, 8, 64, 20000, false},
        {8, 256, 301, 90000, false},
        {8, 256, 300, 90000, true},  // the table stays full at 4096 without a clear
        {2, 2, 1, 3000, true},
        {9, 256, 1000, 60000, false},
        {5, 32, 4000, 400000, false},
        {8, 256, 301, 90000, false, false},  // no clear code before the first pixel
        {2, 4, 7, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "min code size " << c.minCodeSize << " width " << c.width << " deferred "
                     << c.deferredClear << " leading clear " << c.leadingClear);
        const Bytes px = RandomPixels(c.pixels, c.colours, unsigned(c.pixels));
        const Decoded d = DecodeStream(
            Stream(c.minCodeSize,
                   gifwriter::LzwEncode(px, c.minCodeSize, c.deferredClear, c.leadingClear)),
            c.width);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.sink.All(), px);
        ASSERT_FALSE(d.sink.lines.empty());
        for (std::size_t i = 0; i + 1 < d.sink.lines.size(); ++i)
            ASSERT_EQ(int(d.sink.lines[i].size()), c.width);
        EXPECT_EQ(d.sink.lines.back().size(), c.pixels % c.width ? c.pixels % c.width : c.width);
    }
}

TEST(GifLzwDecoder, HandMadeCodeStreams) {
    // Minimum code size 2: clear 4, end 5, first free code 6.
    struct Case {
        const char* what;
        Bytes codes;
        int result;
        Bytes pixels;
    } cases[] = {
        {"plain roots", Codes(2, {4, 1, 2, 3, 0, 5}), 0, {1, 2, 3, 0}},
        {"string followed by its own first byte", Codes(2, {4, 1, 6, 5}), 0, {1, 1, 1}},
        {"table strings", Codes(2, {4, 1, 2, 6, 7, 5}), 0, {1, 2, 1, 2, 2, 1}},
        // The first code of a stream is read as the first code after a clear: it adds no entry,
        // so code 6 is the string of 1 followed by its own first byte.
        {"no leading clear", Codes(2, {1, 6, 5}), 0, {1, 1, 1}},
        {"no leading clear, first code not in the table counts as 0",
         Codes(2, {7, 1, 5}),
         0,
         {0, 1}},
        {"repeated clears", Codes(2, {4, 4, 4, 3, 4, 2, 5}), 0, {3, 2}},
        {"a code above the table after a clear counts as 0", Codes(2, {4, 7, 1, 5}), 0, {0, 1}},
        {"a code above the next slot repeats the previous string",
         Codes(2, {4, 2, 7, 5}),
         0,
         {2, 2, 2}},
        {"end right after a clear", Codes(2, {4, 3, 4, 5}), 0, {3}},
        {"data ending without an end code drops the partial line", Codes(2, {4, 1, 2, 3}), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = DecodeStream(Stream(2, c.codes), 100);
        EXPECT_EQ(d.result, c.result);
        EXPECT_EQ(d.sink.All(), c.pixels);
    }
}

TEST(GifLzwDecoder, CodeWidthGrowsAtTheLimitAndStopsAtTwelveBits) {
    // After the clear, codes 6 and 7 fill the 3-bit range: the next code is read in 4 bits.
    CodePacker p(2);
    p.Put({4, 1, 6});
    EXPECT_EQ(p.Width(), 3);
    p.Put(7);
    EXPECT_EQ(p.Width(), 4);
    p.Put({8, 5});
    const Decoded d = DecodeStream(Stream(2, p.Bytes()), 100);
    EXPECT_EQ(d.sink.All(), (Bytes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // The same 4-bit code read one code too early decodes differently.
    CodePacker early(2);
    early.Put({4, 1, 6});
    early.PutBits(7, 4);
    early.PutBits(5, 4);
    EXPECT_NE(DecodeStream(Stream(2, early.Bytes()), 100).sink.All(), d.sink.All());

    // Filling all 4096 entries keeps 12-bit codes: each further code is still read whole.
    CodePacker full(2);
    full.Put({4, 0});
    int slot = 6;
    while (slot < 4096) full.Put(slot++);  // each string one longer than the last
    EXPECT_EQ(full.Width(), 12);
    full.Put({1, 2, 3, 5});
    const Decoded f = DecodeStream(Stream(2, full.Bytes()), 1 << 24);
    ASSERT_EQ(f.result, 0);
    const Bytes all = f.sink.All();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(Bytes(all.end() - 3, all.end()), (Bytes{1, 2, 3}));
}

TEST(GifLzwDecoder, RefusesBadSetUpAndPassesTheSinksAnswerOn) {
    EXPECT_EQ(DecodeStream(Stream(1, Codes(2, {4, 1, 5})), 10).result,
              CGifLzwDecoder::kBadCodeSize);
    EXPECT_EQ(DecodeStream(Stream(10, Codes(2, {4, 1, 5})), 10).result,
              CGifLzwDecoder::kBadCodeSize);
    EXPECT_EQ(DecodeStream({}, 10).result, -1);
    EXPECT_EQ(DecodeStream(Stream(2, Codes(2, {4, 1, 5})), 0).result,
              CGifLzwDecoder::kNoLineBuffer);
    EXPECT_EQ(DecodeStream({2}, 10).result, 0);  // no sub-block at all

    const Bytes px = RandomPixels(1000, 4, 1);
    const Bytes stream = Stream(2, gifwriter::LzwEncode(px, 2));
    ByteInput source(stream.data(), stream.size());
    CollectingSink sink;
    sink.refuseAfter = 3;
    auto decoder = std::make_unique<CGifLzwDecoder>();
    EXPECT_EQ(decoder->Decode(source, sink, 10), -7);
    EXPECT_EQ(sink.lines.size(), 3u);
}

TEST(GifLzwDecoder, EmptySubBlockReusesTheBufferStartAndReadsOn) {
    // Roots 1, 2, 3 in 3-bit codes, then an empty sub-block, then more data: the byte at the
    // start of the buffer is taken again as data before the next length byte is read.
    CodePacker p(2);
    p.Put({4, 1});
    const Bytes first = p.Bytes();  // 6 bits: exactly one byte
    ASSERT_EQ(first.size(), 1u);
    Bytes stream{2, 1, first[0], 0};
    const Bytes rest = Codes(2, {5});
    stream.push_back(std::uint8_t(rest.size()));
    stream.insert(stream.end(), rest.begin(), rest.end());
    stream.push_back(0);
    const Decoded d = DecodeStream(stream, 100);
    EXPECT_EQ(d.result, 0);
    // 0x0C read again after the two bits left of it gives the codes 0, 6 and 0 before the end.
    EXPECT_EQ(d.sink.All(), (Bytes{1, 0, 1, 0, 0}));
}

TEST(GifLzwDecoder, CyclicPrefixChainStopsWithoutOverrunningTheStack) {
    // A code above the table makes the previous code 7 before entry 7 exists; entry 7 then gets
    // itself as its prefix, and the next code 7 would unwind forever.
    const Decoded d = DecodeStream(Stream(2, Codes(2, {4, 0, 7, 7, 7, 5})), 2);
    EXPECT_EQ(d.result, CGifLzwDecoder::kStringTooLong);
    EXPECT_EQ(d.sink.All(), (Bytes{0, 0, 0, 0, 0, 0}));  // the full lines before it stay
}

TEST(GifLzwDecoder, DecodesAStreamSplitOverChunksAndShortReads) {
    // A reader that hands out at most 1000 bytes a call: chunks are not always full.
    struct Trickle {
        const std::uint8_t* data;
        std::size_t left;
        static std::size_t Read(void* self, std::uint8_t* into, std::size_t n) {
            auto* t = static_cast<Trickle*>(self);
            n = std::min({n, t->left, std::size_t(1000)});
            std::copy(t->data, t->data + n, into);
            t->data += n;
            t->left -= n;
            return n;
        }
    };
    const Bytes px = RandomPixels(400000, 256, 5);
    const Bytes stream = Stream(8, gifwriter::LzwEncode(px, 8), 200);
    ASSERT_GT(stream.size(), 3 * ByteInput::kChunkSize);
    Trickle trickle{stream.data(), stream.size()};
    ByteInput source(Trickle::Read, &trickle);
    CollectingSink sink;
    auto decoder = std::make_unique<CGifLzwDecoder>();
    EXPECT_EQ(decoder->Decode(source, sink, 600), 0);
    EXPECT_EQ(sink.All(), px);
}

}  // namespace
