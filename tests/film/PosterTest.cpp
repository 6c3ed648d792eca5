// A film's poster: the JPEG beside the film file, kept only when it has a size.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "film/VelorineDoc.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "support/Deadline.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// A small true-colour picture written by one of the layer's writers.
template <typename Writer>
void WritePicture(const std::string& path, int w, int h) {
    Writer picture(path);
    ASSERT_GT(picture.Create(w, h, 24, -1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.SetPixelRGB(x, y, std::uint8_t(x * 9), 80, std::uint8_t(y * 7));
    ASSERT_EQ(picture.Save(""), 1);
}

class Poster : public testing::Test {
protected:
    std::unique_ptr<CVelorineDoc> Open(const std::string& filmName) {
        const std::string film = dir.File(filmName);
        WriteBytes(film,
                   "Titre\r\nR\xE9"
                   "alisateur\r\n");
        auto doc = std::make_unique<CVelorineDoc>();
        std::string error;
        EXPECT_TRUE(doc->OnOpenDocument(film, error)) << error;
        EXPECT_EQ(doc->m_strTitre, "Titre") << "the film opens whatever happens to its poster";
        return doc;
    }
    ScratchDir dir;
};

TEST_F(Poster, TheJpegBesideTheFilmIsLoaded) {
    WritePicture<CImageImplJPEG>(dir.File("Voyage.jpg"), 30, 45);
    const auto doc = Open("Voyage.Film");
    ASSERT_NE(doc->m_pAffiche, nullptr);
    EXPECT_EQ(doc->m_pAffiche->GetWidth(), 30);
    EXPECT_EQ(doc->m_pAffiche->GetHeight(), 45);
    EXPECT_EQ(doc->m_pAffiche->GetType(), IMAGE_JPEG);
    EXPECT_EQ(doc->m_strPosterError, "");
}

TEST_F(Poster, TheLastFourCharactersAreReplacedWhateverTheName) {
    WritePicture<CImageImplJPEG>(dir.File("abcjpg"), 4, 4);
    EXPECT_NE(Open("abc.txt")->m_pAffiche, nullptr);
}

TEST_F(Poster, NoUsablePictureLeavesNoPosterAndTheReason) {
    WritePicture<CImageImplPNG>(dir.File("Png.jpg"), 8, 8);  // a PNG under a JPEG name
    WriteBytes(dir.File("Vide.jpg"), "");
    const struct {
        const char* film;
        const char* reason;
    } cases[] = {
        {"Absent.Film", "No such file or directory"},
        {"Png.Film", "libjpeg: Not a JPEG file: starts with 0x89 0x50"},
        {"Vide.Film", "libjpeg: Empty input file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        // The library's text is kept for the caller, not printed without program or file.
        ::testing::internal::CaptureStderr();
        const auto doc = Open(c.film);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(doc->m_pAffiche, nullptr);
        EXPECT_EQ(doc->m_strPosterError, c.reason);
    }
}

// The reader would wait for a writer for ever, or read a device without end.
TEST_F(Poster, AFifoOrADeviceIsNoPoster) {
    const Deadline deadline(30);
    ASSERT_EQ(mkfifo(dir.File("Tube.jpg").c_str(), 0644), 0);
    EXPECT_EQ(Open("Tube.Film")->m_pAffiche, nullptr);
    std::filesystem::create_symlink("/dev/zero", dir.File("Zero.jpg"));
    EXPECT_EQ(Open("Zero.Film")->m_pAffiche, nullptr);
}

TEST_F(Poster, AJpegCutAfterItsHeaderKeepsItsSize) {
    WritePicture<CImageImplJPEG>(dir.File("full.jpg"), 64, 64);
    const std::string bytes = ReadBytes(dir.File("full.jpg"));
    WriteBytes(dir.File("Coupe.jpg"), bytes.substr(0, bytes.size() * 2 / 3));
    const auto doc = Open("Coupe.Film");
    ASSERT_NE(doc->m_pAffiche, nullptr);
    EXPECT_EQ(doc->m_pAffiche->GetWidth(), 64);
}

}  // namespace
