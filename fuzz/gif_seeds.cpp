// Writes the GIF fuzz seeds (fuzz/corpus/gif/), the reader's fixture pairs (tests/data/gif/: a
// picture and its indices, one text line per row, top row first) and the hand-made broken files
// of its tests (tests/data/corrupt/). Not part of the build; run from the project root:
//   c++ -std=c++20 -I. -Itests fuzz/gif_seeds.cpp -o /tmp/gif_seeds && /tmp/gif_seeds
#include <fstream>
#include <random>

#include "support/GifWriter.h"

namespace velorine {

namespace {

using Bytes = std::vector<std::uint8_t>;
using gifwriter::Picture;

void Write(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Picture Noise(int width, int height, int colours, unsigned seed) {
    Picture p;
    p.width = width;
    p.height = height;
    p.globalTable = gifwriter::DistinctColours(colours);
    std::mt19937 rng(seed);
    p.pixels.resize(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < p.pixels.size(); ++i)
        p.pixels[i] = std::uint8_t(rng() % 3 == 0 ? rng() % unsigned(colours) : i / 7 % colours);
    return p;
}

// A picture and its indices, one text line per row, top row first.
void WriteFixture(const std::string& stem, const Picture& p) {
    Write(stem + ".gif", gifwriter::Encode(p));
    std::ofstream rows(stem + ".txt");
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x)
            rows << (x ? " " : "") << int(p.pixels[std::size_t(y * p.width + x)]);
        rows << "\n";
    }
}

Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main() {
    const std::string corpus = "fuzz/corpus/gif/";
    Picture plain = Noise(16, 12, 16, 1);
    Write(corpus + "plain.gif", gifwriter::Encode(plain));
    Picture transparent = Noise(9, 7, 4, 2);
    transparent.transparent = 2;
    transparent.minCodeSize = 2;
    Write(corpus + "transparent.gif", gifwriter::Encode(transparent));
    Picture interlaced = Noise(11, 19, 32, 3);
    interlaced.interlaced = true;
    interlaced.localTable = gifwriter::DistinctColours(32);
    Write(corpus + "interlaced-local.gif", gifwriter::Encode(interlaced));
    Picture full = Noise(120, 90, 256, 4);
    full.deferredClear = true;
    Write(corpus + "full-table.gif", gifwriter::Encode(full));
    Picture old = Noise(5, 5, 2, 5);
    old.version = "GIF87a";
    old.globalTable.clear();
    old.minCodeSize = 2;
    Write(corpus + "gif87a-no-table.gif", gifwriter::Encode(old));

    Picture fixture = Noise(11, 7, 8, 7);
    fixture.interlaced = true;
    fixture.transparent = 5;
    fixture.localTable = gifwriter::DistinctColours(8);
    fixture.minCodeSize = 3;
    WriteFixture("tests/data/gif/interlaced-transparent", fixture);
    // Image data that does not begin with a clear code.
    Picture noClear = Noise(9, 6, 8, 8);
    noClear.minCodeSize = 3;
    noClear.leadingClear = false;
    WriteFixture("tests/data/gif/no-leading-clear", noClear);

    const std::string corrupt = "tests/data/corrupt/";
    const Bytes good = gifwriter::Encode(plain);  // header 13, table 48, descriptor at 61
    Write(corrupt + "header-cut.gif", Cut(good, 9));
    Write(corrupt + "global-table-cut.gif", Cut(good, 40));
    Write(corrupt + "descriptor-cut.gif", Cut(good, 66));
    Write(corrupt + "no-data-after-code-size.gif", Cut(good, 71));
    Bytes huge = good;
    huge[61 + 5] = huge[61 + 6] = huge[61 + 7] = huge[61 + 8] = 0xFF;
    Write(corrupt + "huge-descriptor.gif", huge);
    Write(corrupt + "local-table-cut.gif", Cut(gifwriter::Encode(interlaced), 13 + 96 + 10 + 40));
    Bytes extension = Cut(good, 61);
    extension.insert(extension.end(), {0x21, 0xFE, 200, 'a', 'b'});
    Write(corrupt + "extension-cut.gif", extension);

    // Entry 7 gets itself as its prefix: the next code 7 unwinds without end.
    gifwriter::CodePacker codes(2);
    codes.Put({4, 0, 7, 7, 7, 5});
    Picture cyclic = Noise(3, 3, 4, 6);
    cyclic.rawData = {2};
    const Bytes blocks = gifwriter::SubBlocks(codes.Bytes());
    cyclic.rawData.insert(cyclic.rawData.end(), blocks.begin(), blocks.end());
    Write(corrupt + "cyclic-prefix.gif", gifwriter::Encode(cyclic));
    return 0;
}
