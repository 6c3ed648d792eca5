// Every reader and writer says why it failed, in one wording, and prints nothing itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "image/support/CodecFiles.h"
#include "support/GifWriter.h"
#include "support/ReasonPrinting.h"

using namespace velorine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 4 x 2 8-bit BMP written by our writer: file header 14, info header 40, 256 colours at 54,
// rows at 1078.
Bytes GoodBmp() {
    CImageImplBMP image(ScratchPath("reason-good.bmp"));
    EXPECT_GT(image.Create(4, 2, 8, -1), 0);
    std::uint8_t triples[3 * 256] = {};
    image.SetPalette(256, triples);
    EXPECT_EQ(image.Save(""), 1);
    return ReadFileBytes(image.imageFileName);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

// A 3 x 2 GIF without colour table: header 13, introducer at 13, width at 18, height at 20.
Bytes GoodGif() {
    gifwriter::Picture p;
    p.width = 3;
    p.height = 2;
    p.pixels = {1, 2, 3, 4, 5, 6};
    return gifwriter::Encode(p);
}

Bytes WithGifSize(Bytes b, int width, int height) {
    b[18] = std::uint8_t(width);
    b[19] = std::uint8_t(width >> 8);
    b[20] = std::uint8_t(height);
    b[21] = std::uint8_t(height >> 8);
    return b;
}

Bytes GoodPng() {
    CImageImplPNG image(ScratchPath("reason-good.png"));
    EXPECT_GT(image.Create(3, 2, 24, -1), 0);
    EXPECT_EQ(image.Save(""), 1);
    return ReadFileBytes(image.imageFileName);
}

TEST(FailureReason, EveryReaderSaysWhyInOneWordingAndPrintsNothing) {
    Bytes bmp = GoodBmp();
    Bytes deep = bmp, packed = bmp, huge = bmp, far = bmp;
    deep[28] = 7;            // biBitCount
    Put32(packed, 30, 4);    // biCompression: JPEG inside
    Put32(huge, 18, 20000);  // biWidth
    Put32(huge, 22, 20000);  // biHeight
    Put32(far, 10, 5000);    // bfOffBits past the end
    Bytes notGif = GoodGif();
    notGif[3] = '9';
    Bytes png = GoodPng();

    const struct {
        const char* name;  // the extension decides the reader
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"not-a-picture.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, "not a BMP file"},
        {"table-cut.bmp", Cut(bmp, 54 + 100), "truncated in the colour table"},
        {"pixels-far.bmp", far, "truncated before the pixel data"},
        {"seven-bits.bmp", deep, "unsupported depth: 7 bits per pixel"},
        {"jpeg-inside.bmp", packed, "unsupported compression: 4"},
        {"huge.bmp", huge, "over the pixel limit: 20000 x 20000 pixels (at most 134217728)"},
        {"header-cut.gif", Cut(GoodGif(), 9), "truncated in the header"},
        {"other-signature.gif", notGif, "not a GIF file"},
        {"no-width.gif", WithGifSize(GoodGif(), 0, 2), "bad size: 0 x 2 pixels"},
        {"huge.gif", WithGifSize(GoodGif(), 65535, 65535),
         "over the pixel limit: 65535 x 65535 pixels (at most 134217728)"},
        {"huge.png", WithSize(png, 20000, 20000),
         "over the pixel limit: 20000 x 20000 pixels (at most 134217728)"},
        {"garbage.png", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "libpng: Not a PNG file"},
        {"cut.png", Cut(png, 40), "libpng: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath(c.name);
        WriteFileBytes(path, c.bytes);
        CImageObject image;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(image.Load(path, -1), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(image.LastError().rfind(c.reason, 0), 0u) << image.LastError();
    }
}

TEST(FailureReason, FilesAndTypesThatCannotBeReadAndASuccessThatClearsTheReason) {
    for (const char* name : {"absent.bmp", "absent.gif", "absent.png", "absent.jpg"}) {
        SCOPED_TRACE(name);
        CImageObject image;
        EXPECT_EQ(image.Load(ScratchPath(std::string("missing/") + name), -1), 0);
        EXPECT_EQ(image.LastError(), "No such file or directory");
    }
    const struct {
        const char* name;
        int type;
        const char* reason;
    } types[] = {
        {"icon.xpm", -1, "XPM pictures cannot be read"},
        {"photo.jpeg", -1, "unknown picture type \".jpeg\""},
        {"noextension", -1, "no extension to tell the picture type"},
        {"photo.jpg", 7, "unsupported picture type: 7"},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.name);
        CImageObject image;
        EXPECT_EQ(image.Load(t.name, t.type), 0);
        EXPECT_EQ(image.LastError(), t.reason);
    }

    // One implementation, a failed load then a good one.
    const std::string good = ScratchPath("reason-again.gif");
    WriteFileBytes(good, GoodGif());
    const std::string bad = ScratchPath("reason-bad.gif");
    WriteFileBytes(bad, Cut(GoodGif(), 5));
    CImageObject image;
    EXPECT_EQ(image.Load(bad, -1), 0);
    EXPECT_FALSE(image.LastError().empty());
    EXPECT_EQ(image.Load(good, -1), 1);
    EXPECT_EQ(image.LastError(), "");

    CImageImplGIF gif("");
    EXPECT_EQ(gif.Save(ScratchPath("never.gif")), 0);
    EXPECT_EQ(gif.LastError(), "GIF pictures cannot be written");
}

// What a caller tells the user about a picture, whether it holds one or not.
TEST(FailureReason, LoadProblemSaysWhatIsWrongWithThePictureOrItsAbsence) {
    Bytes noImage = GoodGif();
    noImage.resize(13);
    noImage.push_back(0x3B);  // the trailer straight after the header
    const Bytes png = GoodPng();
    const struct {
        const char* name;
        Bytes bytes;
        bool valid;
        const char* problem;
    } cases[] = {
        {"good.gif", GoodGif(), true, ""},
        {"empty.gif", noImage, false, "no picture in the file"},
        {"huge.gif", WithGifSize(GoodGif(), 65535, 65535), false,
         "over the pixel limit: 65535 x 65535 pixels (at most 134217728)"},
        {"no-end.png", Cut(png, png.size() - 12), true, "libpng: Read Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = ScratchPath(c.name);
        WriteFileBytes(path, c.bytes);
        CImageObject image(path, -1);
        EXPECT_EQ(image.IsValid(), c.valid ? 1 : 0);
        EXPECT_EQ(EnglishText(image.LoadProblem()), c.problem);
    }
    CImageObject missing(ScratchPath("missing/fond.gif"), -1);
    EXPECT_EQ(missing.LoadProblem(), SystemFailure(ENOENT));
    CImageObject untyped("", -1);
    EXPECT_EQ(untyped.LoadProblem(), FailureReason(ReasonCode::kNoExtension));
}

}  // namespace
