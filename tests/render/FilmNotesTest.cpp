// The warnings the renderer prints on a film's line, from what the film and its pictures
// recorded when they were read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "film/VelorineDoc.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "render/FilmNotes.h"
#include "support/Deadline.h"
#include "support/GifWriter.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using Notes = std::vector<std::string>;

class FilmNotesTest : public testing::Test {
protected:
    // A small 24-bit picture written by one of the layer's writers; its bytes.
    template <typename Writer>
    std::string Picture(const std::string& name, int width, int height) {
        Writer picture(dir.File(name));
        EXPECT_GT(picture.Create(width, height, 24, -1), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.SetPixelRGB(x, y, std::uint8_t(x * 3), std::uint8_t(y * 5), 90);
        EXPECT_EQ(picture.Save(""), 1);
        return ReadBytes(dir.File(name));
    }
    std::string Gif(int width, int height) {
        gifwriter::Picture p;
        p.width = 2;
        p.height = 2;
        p.pixels = {0, 1, 1, 0};
        std::vector<std::uint8_t> bytes = gifwriter::Encode(p);
        bytes[6] = bytes[18] = std::uint8_t(width);  // the screen's and the image's sizes
        bytes[7] = bytes[19] = std::uint8_t(width >> 8);
        bytes[8] = bytes[20] = std::uint8_t(height);
        bytes[9] = bytes[21] = std::uint8_t(height >> 8);
        return std::string(bytes.begin(), bytes.end());
    }
    std::unique_ptr<CVelorineDoc> Open(const std::string& name) {
        WriteBytes(dir.File(name + ".Film"), "Titre\nR\n");
        auto doc = std::make_unique<CVelorineDoc>();
        std::string error;
        EXPECT_TRUE(doc->OnOpenDocument(dir.File(name + ".Film"), error)) << error;
        return doc;
    }
    ScratchDir dir;
};

TEST_F(FilmNotesTest, APosterThatIsThereButGivesNothingOrPartOfItselfIsNamed) {
    const Deadline deadline(30);
    const std::string good = Picture<CImageImplJPEG>("Bon.jpg", 300, 200);
    WriteBytes(dir.File("Coupe.jpg"), good.substr(0, good.size() * 2 / 3));
    WriteBytes(dir.File("Texte.jpg"), "not a JPEG");
    ASSERT_EQ(mkfifo(dir.File("Tube.jpg").c_str(), 0644), 0);
    const struct {
        const char* film;
        const char* note;  // after "poster PATH "
    } cases[] = {
        {"Bon", nullptr},
        {"Absent", nullptr},  // no picture beside the film is no news
        {"Texte", "not shown: libjpeg: Not a JPEG file: starts with 0x6e 0x6f"},
        {"Tube", "not shown: not a regular file"},
        {"Coupe", "shown incomplete: libjpeg: Premature end of JPEG file"},
    };
    for (const auto& c : cases) {
        const auto doc = Open(c.film);
        const Notes want =
            c.note ? Notes{"poster " + dir.File(std::string(c.film) + ".jpg") + " " + c.note}
                   : Notes{};
        EXPECT_EQ(FilmNotes(*doc), want) << c.film;
    }
}

// What the film recorded when it was opened is what is said: the files are not looked at again.
TEST_F(FilmNotesTest, ThePosterIsNamedAsItWasWhenTheFilmWasOpened) {
    WriteBytes(dir.File("Parti.jpg"), "not a JPEG");
    const auto doc = Open("Parti");
    std::filesystem::remove(dir.File("Parti.jpg"));
    EXPECT_EQ(FilmNotes(*doc).size(), 1u);
    Picture<CImageImplJPEG>("Venu.jpg", 8, 8);
    const auto shown = Open("Venu");
    WriteBytes(dir.File("Venu.jpg"), "not a JPEG any more");
    EXPECT_EQ(FilmNotes(*shown), Notes{});
}

TEST_F(FilmNotesTest, ATiledBackgroundThatCannotBeUsedIsNamedOnEachFilm) {
    const Deadline deadline(30);
    WriteBytes(dir.File("fond.gif"), Gif(2, 2));
    WriteBytes(dir.File("immense.gif"), Gif(65535, 65535));
    ASSERT_EQ(mkfifo(dir.File("tube.gif").c_str(), 0644), 0);
    const std::string png = Picture<CImageImplPNG>("entier.png", 40, 30);
    WriteBytes(dir.File("sans-fin.png"), png.substr(0, png.size() - 12));  // no IEND
    const struct {
        std::string path;
        const char* note;  // after "background PATH "
    } cases[] = {
        {dir.File("fond.gif"), nullptr},
        {dir.File("immense.gif"),
         "not shown: over the pixel limit: 65535 x 65535 pixels (at most 134217728)"},
        {dir.File("tube.gif"), "not shown: not a regular file"},
        {dir.File("absent.gif"), "not shown: No such file or directory"},
        {dir.File("sans-fin.png"), "shown incomplete: libpng: Read Error"},
    };
    const auto doc = Open("Film");
    for (const auto& c : cases) {
        CImageObject background(c.path, -1);
        const Notes want = c.note ? Notes{"background " + c.path + " " + c.note} : Notes{};
        EXPECT_EQ(FilmNotes(*doc, &background), want) << c.path;
    }
    CImageObject unnamed("", -1);
    EXPECT_EQ(FilmNotes(*doc, &unnamed),
              Notes{"background not shown: the profile names no picture"});
    EXPECT_EQ(FilmNotes(*doc, nullptr), Notes{}) << "a plain cover uses no picture";
}

}  // namespace
