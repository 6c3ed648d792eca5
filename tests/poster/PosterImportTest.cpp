// A chosen picture becomes the film's poster: the JPEG beside the film, drawable before.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "poster/PictureCodec.h"
#include "poster/PosterImport.h"
#include "support/GifWriter.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// Four quadrants: red, green, blue, yellow (top left, top right, bottom left, bottom right).
constexpr QRgb kQuadrants[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210),
                                qRgb(230, 220, 40)};

// The lower half adds 2 to the index and the right half 1: in a 40 x 30 picture, (25, 20) gives 3,
// yellow. With an odd side the middle row or column goes to the lower or right half.
QImage Quadrants(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)]);
    return image;
}

// The format must be one Qt has a writer for; otherwise the save fails, the test is marked failed
// and the bytes returned are no usable picture.
std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// Qt reads GIF but does not write it, hence a writer of the tests' own. The transparent argument
// is an index in the colour table: 0 makes the red quadrant transparent, and the default -1 leaves
// all four opaque.
std::string Gif(int width, int height, int transparent = -1) {
    gifwriter::Picture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels.push_back(std::uint8_t((y >= height / 2) * 2 + (x >= width / 2)));
    // The table follows the order of kQuadrants, because the pixels above are stored as quadrant
    // numbers.
    for (QRgb c : kQuadrants)
        p.globalTable.insert(p.globalTable.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)),
                                                   std::uint8_t(qBlue(c))});
    p.transparent = transparent;
    const auto bytes = gifwriter::Encode(p);
    return {bytes.begin(), bytes.end()};
}

// The poster's colour at a point of the picture, as the cover draws it (top row first).
QRgb PosterColour(CImageObject& image, int x, int y) {
    std::uint8_t r = 0, g = 0, b = 0;
    // The image counts its rows from the bottom: in one 30 high, row 7 from the top is row 22.
    // Without the turn, red and blue would change places.
    image.GetPixelRGB(x, image.GetHeight() - 1 - y, r, g, b);
    return qRgb(r, g, b);
}

void ExpectNear(QRgb actual, QRgb expected, const std::string& where) {
    // Two different quadrants are at least 170 apart in one of the channels, so no colour can be
    // within 40 of both, and a swapped quadrant is caught.
    const int tolerance = 40;  // JPEG at 90, then the cover's 128 colours
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance) << where;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance) << where;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance) << where;
}

void ExpectQuadrants(CImageObject& image, const std::string& where) {
    const int w = image.GetWidth(), h = image.GetHeight();
    // The quarter points are the middles of the quadrants, far from the borders where JPEG mixes
    // colours. For 40 x 30 they are x 10 and 30, y 7 and 22.
    const int xs[2] = {w / 4, 3 * w / 4}, ys[2] = {h / 4, 3 * h / 4};
    for (int q = 0; q < 4; ++q)
        ExpectNear(PosterColour(image, xs[q % 2], ys[q / 2]), kQuadrants[q],
                   where + " quadrant " + std::to_string(q));
}

TEST(PosterImport, EveryAcceptedFormatBecomesAJpegTheCoverDraws) {
    const QImage picture = Quadrants(40, 30);
    struct Case {
        std::string bytes;
        const char* format;
    };
    // JPEG is left out because it takes another road: it is copied, not encoded again.
    const Case cases[] = {
        {Encoded(picture, "PNG"), "PNG"},
        {Encoded(picture, "BMP"), "BMP"},
        {Gif(40, 30), "GIF"},
        {Encoded(picture, "WEBP"), "WEBP"},
        {Encoded(picture, "TIFF"), "TIFF"},
    };
    for (const Case& c : cases) {
        Poster poster;
        std::string error;
        ASSERT_TRUE(ImportPosterBytes(c.bytes, poster, error)) << c.format << ": " << error;
        EXPECT_EQ(poster.format, c.format);
        EXPECT_FALSE(poster.copied) << c.format;
        EXPECT_FALSE(poster.scaled) << c.format;
        // The bytes every JPEG file opens with, whatever the format of the picture chosen.
        EXPECT_EQ(poster.jpeg.substr(0, 3), "\xFF\xD8\xFF") << c.format;
        EXPECT_EQ(poster.width, 40);
        EXPECT_EQ(poster.height, 30);
        ASSERT_TRUE(poster.image) << c.format;
        EXPECT_EQ(poster.image->GetWidth(), 40);
        EXPECT_EQ(poster.image->GetHeight(), 30);
        ExpectQuadrants(*poster.image, c.format);
        // A dropped file is told a picture by its first bytes.
        EXPECT_TRUE(HasPictureSignature(c.bytes.substr(0, 12))) << c.format;
    }
    EXPECT_TRUE(HasPictureSignature(Encoded(picture, "JPEG").substr(0, 12)));
    using namespace std::string_literals;
    // The strings need the s suffix: one holds zero bytes, at which a plain literal would be cut.
    // WAVE shares the RIFF container with WEBP, and "II" is only the start of a TIFF signature, so
    // neither may pass for a picture.
    for (const std::string& other :
         {""s, "Le Voyage\r\n"s, "RIFF\x10\0\0\0WAVEfmt "s, "RIFF\x10"s, "II"s, "%PDF-1.7"s})
        EXPECT_FALSE(HasPictureSignature(other)) << other;
}

TEST(PosterImport, JpegIsCopiedByteForByte) {
    const std::string jpeg = Encoded(Quadrants(64, 48), "JPEG");
    Poster poster;
    std::string error;
    ASSERT_TRUE(ImportPosterBytes(jpeg, poster, error)) << error;
    EXPECT_TRUE(poster.copied);
    EXPECT_EQ(poster.jpeg, jpeg);
    EXPECT_EQ(poster.format, "JPEG");
    ASSERT_TRUE(poster.image);
    ExpectQuadrants(*poster.image, "copied JPEG");

    // An importer that only writes files gets no image, and the same poster: a JPEG it checks
    // at an eighth of its size keeps its own size, and one too large is still scaled down.
    for (const std::string& bytes :
         {Encoded(Quadrants(8, 8), "PNG"), jpeg, Encoded(Quadrants(61, 97), "JPEG"),
          Encoded(Quadrants(4003, 9), "JPEG")}) {
        // 61 x 97 is no multiple of 8: an eighth, rounded up, is 8 x 13, and eight times that is
        // 64 x 104. The size reported must therefore come from the JPEG's header, not from the
        // reduced picture.
        Poster whole, fileOnly;
        ASSERT_TRUE(ImportPosterBytes(bytes, whole, error)) << error;
        ASSERT_TRUE(ImportPosterBytes(bytes, fileOnly, error, PosterImage::NotNeeded)) << error;
        EXPECT_FALSE(fileOnly.image);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole JPEGs.
        EXPECT_TRUE(fileOnly.jpeg == whole.jpeg);
        EXPECT_EQ(fileOnly.copied, whole.copied);
        EXPECT_EQ(fileOnly.scaled, whole.scaled);
        EXPECT_EQ(QSize(fileOnly.width, fileOnly.height), QSize(whole.width, whole.height));
        EXPECT_EQ(QSize(fileOnly.sourceWidth, fileOnly.sourceHeight),
                  QSize(whole.sourceWidth, whole.sourceHeight));
    }
    // A JPEG the cover cannot show is not copied, checked either way.
    for (const PosterImage wanted : {PosterImage::Decoded, PosterImage::NotNeeded}) {
        Poster poster;
        // A start of image and the marker of a segment that never comes: enough to be recognised
        // as JPEG, too little to decode.
        EXPECT_FALSE(ImportPosterBytes("\xFF\xD8\xFF\xE0", poster, error, wanted));
        // rfind from position 0 asks whether the text starts so; what follows the prefix is left
        // open.
        EXPECT_EQ(error.rfind("libjpeg: ", 0), 0u) << error;
    }
}

// Qt's reader refuses 2-bit BMP files; the program's own reads them.
TEST(PosterImport, PictureQtRefusesIsReadByTheImageLayer) {
    Poster poster;
    std::string error;
    ASSERT_TRUE(ImportPoster(SuitePath("bmpsuite/q/pal2color.bmp"), poster, error)) << error;
    EXPECT_EQ(poster.format, "BMP");
    // At 2 bits a pixel, 127 pixels take 254 bits of a 32-byte row; the two bits left over must
    // not appear as a 128th column.
    EXPECT_EQ(poster.width, 127);
    EXPECT_EQ(poster.height, 64);
    ASSERT_TRUE(poster.image);
    EXPECT_EQ(poster.image->GetWidth(), 127);
}

TEST(PosterImport, PictureOverTheLimitIsScaledDown) {
    struct Case {
        std::string bytes;
        int width, height;
    };
    // The longer side becomes 4000 and the other follows in proportion, rounded: 20 x 4000 / 4100
    // is 19.5, so 20. Each case is over the limit on one side only.
    const Case cases[] = {
        {Encoded(Quadrants(4100, 20), "JPEG"), 4000, 20},  // not copied: too large
        {Encoded(Quadrants(10, 4001), "PNG"), 10, 4000},
        {Gif(4002, 6), 4000, 6},
    };
    for (const Case& c : cases) {
        Poster poster;
        std::string error;
        ASSERT_TRUE(ImportPosterBytes(c.bytes, poster, error)) << error;
        EXPECT_TRUE(poster.scaled);
        EXPECT_FALSE(poster.copied);
        EXPECT_EQ(poster.width, c.width);
        EXPECT_EQ(poster.height, c.height);
        // The source fields keep the size before scaling; were they overwritten with the reduced
        // size, the two areas would be equal.
        EXPECT_GT(poster.sourceWidth * poster.sourceHeight, poster.width * poster.height);
        ASSERT_TRUE(poster.image);
        EXPECT_EQ(poster.image->GetWidth(), c.width);
        ExpectQuadrants(*poster.image, poster.format + " scaled");
    }
    EXPECT_EQ(FittedSize({8000, 2}, 4000), QSize(4000, 1));
    // 3000 x 4000 / 4500 is 2666.7, rounded to the nearest pixel. The next line has both sides
    // exactly at the limit, which is still allowed and changes nothing.
    EXPECT_EQ(FittedSize({3000, 4500}, 4000), QSize(2667, 4000));
    EXPECT_EQ(FittedSize({4000, 4000}, 4000), QSize(4000, 4000));
}

TEST(PosterImport, TransparentPartsAreThePapersWhite) {
    QImage png = Quadrants(20, 20, QImage::Format_ARGB32);
    png.setPixel(2, 2, qRgba(0, 0, 0, 0));
    // The cleared quadrant is black with no opacity, so an import that merely dropped the alpha
    // channel would show black there, not white.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) png.setPixel(x, y, qRgba(0, 0, 0, 0));
    const std::pair<std::string, const char*> cases[] = {{Encoded(png, "PNG"), "PNG"},
                                                         {Gif(20, 20, 0), "GIF"}};
    for (const auto& [bytes, format] : cases) {
        Poster poster;
        std::string error;
        ASSERT_TRUE(ImportPosterBytes(bytes, poster, error)) << error;
        ASSERT_TRUE(poster.image);
        ExpectNear(PosterColour(*poster.image, 5, 5), qRgb(255, 255, 255), format);
        // The opposite quadrant must keep its yellow: only the transparent part turns white.
        ExpectNear(PosterColour(*poster.image, 15, 15), kQuadrants[3], format);
    }
}

TEST(PosterImport, PictureThatCannotBeReadSaysWhy) {
    ScratchDir dir;
    const std::string png = Encoded(Quadrants(40, 30), "PNG");
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;  // its start
    };
    // Sixty bytes of the PNG hold its 8-byte signature and 25-byte header chunk. It is thus
    // recognised, and the reason comes from the decoder, unlike the text file, which no decoder
    // takes.
    const Case cases[] = {
        {"text", "Le Voyage\r\n",
         "not a picture of a kind this program reads (BMP, GIF, PNG, JPEG"},
        {"empty", "", "empty file"},
        {"PNG cut short", png.substr(0, 60), "libpng: "},
        {"JPEG header only", "\xFF\xD8\xFF\xE0", "libjpeg: "},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("picture");
        WriteBytes(path, c.bytes);
        Poster poster;
        // A mark to show that a failed import leaves the JPEG already in the poster untouched.
        poster.jpeg = "old";
        std::string error;
        EXPECT_FALSE(ImportPoster(path, poster, error)) << c.name;
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(poster.jpeg, "old") << c.name;
    }
    Poster poster;
    std::string error;
    EXPECT_FALSE(ImportPoster(dir.File("absent.png"), poster, error));
    EXPECT_EQ(error, "No such file or directory");
    // On Linux a folder can be opened for reading and only the read fails, so a check of the
    // opening alone would not give this reason.
    EXPECT_FALSE(ImportPoster(dir.Path().string(), poster, error));
    EXPECT_EQ(error, "Is a directory");

    // The same reasons for the desktop program, as codes and details.
    FailureReason reason;
    WriteBytes(dir.File("text"), "Le Voyage\r\n");
    // The type of the last argument selects this overload. The code gives the kind of failure and
    // the subject its variable part, here the list of formats that the text version puts in
    // brackets.
    EXPECT_FALSE(ImportPoster(dir.File("text"), poster, reason));
    EXPECT_EQ(reason.code, ReasonCode::kNotAPicture);
    EXPECT_EQ(reason.subject.rfind("BMP, GIF, PNG, JPEG", 0), 0u) << reason.subject;
    // The reason still holds the previous failure, which this call has to replace.
    EXPECT_FALSE(ImportPoster(dir.File("absent.png"), poster, reason));
    EXPECT_EQ(reason, SystemFailure(ENOENT));
}

TEST(PosterImport, WrittenBesideTheFilmUnderItsName) {
    ScratchDir dir;
    const std::string film = dir.File("Kate.Film");
    WriteBytes(film, "Kate && Leopold\r\n");
    Poster poster;
    std::string error;
    ASSERT_TRUE(ImportPosterBytes(Encoded(Quadrants(40, 30), "BMP"), poster, error)) << error;
    // Only the film's path is given; the poster's name comes from it, with .jpg in place of .Film.
    ASSERT_TRUE(WritePoster(film, poster.jpeg, error)) << error;
    EXPECT_EQ(ReadBytes(dir.File("Kate.jpg")), poster.jpeg);

    // The document too is told only the film's path, so this holds only while the writer and the
    // reader derive the same poster name.
    CVelorineDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(film, error)) << error;
    ASSERT_TRUE(doc.m_pAffiche);
    EXPECT_EQ(doc.m_pAffiche->GetWidth(), 40);
    ExpectQuadrants(*doc.m_pAffiche, "reopened");

    // A failed write says why and leaves the old poster.
    EXPECT_FALSE(WritePoster(dir.File("absent/Kate.Film"), poster.jpeg, error));
    EXPECT_EQ(error, "No such file or directory");
    std::filesystem::remove(dir.File("Kate.jpg"));
    // A folder under the poster's name can be neither overwritten nor replaced by a file, so the
    // write fails though the film's own folder is writable. The wording depends on the call that
    // fails, hence only a check that there is some.
    std::filesystem::create_directory(dir.File("Kate.jpg"));
    EXPECT_FALSE(WritePoster(film, poster.jpeg, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
