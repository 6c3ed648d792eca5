// A film's poster: the JPEG beside the film file, kept only when it has a size.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "film/VelorineDoc.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "support/Deadline.h"
#include "support/LinkSwapper.h"
#include "support/ReasonPrinting.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

using State = CVelorineDoc::PosterState;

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
    EXPECT_EQ(doc->m_posterState, State::kShown);
    EXPECT_FALSE(doc->m_posterProblem);
    EXPECT_EQ(doc->m_strPosterPath, dir.File("Voyage.jpg"));
}

TEST_F(Poster, TheLastFourCharactersAreReplacedWhateverTheName) {
    WritePicture<CImageImplJPEG>(dir.File("abcjpg"), 4, 4);
    EXPECT_NE(Open("abc.txt")->m_pAffiche, nullptr);
}

TEST_F(Poster, NoUsablePictureLeavesNoPosterAndTheReason) {
    WritePicture<CImageImplPNG>(dir.File("Png.jpg"), 8, 8);  // a PNG under a JPEG name
    WriteBytes(dir.File("Vide.jpg"), "");
    std::filesystem::create_directory(dir.File("Dossier.jpg"));
    const struct {
        const char* film;
        const char* reason;
        State state;  // a picture that is there but unreadable is news, a missing one is not
    } cases[] = {
        {"Absent.Film", "No such file or directory", State::kAbsent},
        {"Png.Film", "libjpeg: Not a JPEG file: starts with 0x89 0x50", State::kUnreadable},
        {"Vide.Film", "libjpeg: Empty input file", State::kUnreadable},
        {"Dossier.Film", "Is a directory", State::kUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.film);
        // The library's text is kept for the caller, not printed without program or file.
        ::testing::internal::CaptureStderr();
        const auto doc = Open(c.film);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(doc->m_pAffiche, nullptr);
        EXPECT_EQ(doc->m_strPosterError, c.reason);
        EXPECT_EQ(doc->m_posterState, c.state);
        EXPECT_EQ(EnglishText(doc->m_posterProblem), c.state == State::kAbsent ? "" : c.reason);
    }
}

// The reader would wait for a writer for ever, or read a device without end.
TEST_F(Poster, AFifoOrADeviceIsNoPoster) {
    const Deadline deadline(30);
    ASSERT_EQ(mkfifo(dir.File("Tube.jpg").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("Zero.jpg"));
    for (const char* film : {"Tube.Film", "Zero.Film"}) {
        const auto doc = Open(film);
        EXPECT_EQ(doc->m_pAffiche, nullptr);
        EXPECT_EQ(doc->m_posterState, State::kUnreadable);
        EXPECT_EQ(doc->m_posterProblem, SystemFailure(kNotRegularFile));
    }
}

// The poster is checked on what was opened, never on its name first: a FIFO swapped in between
// would be waited on for ever.
TEST_F(Poster, APosterSwappedWithAFifoNeverBlocks) {
    const Deadline deadline(120);
    WritePicture<CImageImplJPEG>(dir.File("good.jpg"), 8, 8);
    ASSERT_EQ(mkfifo(dir.File("tube").c_str(), 0644), 0);
    const LinkSwapper swapper(dir.File("Swap.jpg"), dir.File("good.jpg"), dir.File("tube"));
    for (int i = 0; i < 300; ++i) {
        const auto doc = Open("Swap.Film");
        if (doc->m_pAffiche) {
            ASSERT_EQ(doc->m_posterState, State::kShown);
        } else {
            ASSERT_EQ(doc->m_posterState, State::kUnreadable);
            ASSERT_EQ(doc->m_posterProblem, SystemFailure(kNotRegularFile));
        }
    }
}

TEST_F(Poster, AJpegCutAfterItsHeaderKeepsItsSize) {
    WritePicture<CImageImplJPEG>(dir.File("full.jpg"), 64, 64);
    const std::string bytes = ReadBytes(dir.File("full.jpg"));
    WriteBytes(dir.File("Coupe.jpg"), bytes.substr(0, bytes.size() * 2 / 3));
    const auto doc = Open("Coupe.Film");
    ASSERT_NE(doc->m_pAffiche, nullptr);
    EXPECT_EQ(doc->m_pAffiche->GetWidth(), 64);
    EXPECT_EQ(doc->m_posterState, State::kIncomplete);
    EXPECT_EQ(doc->m_posterProblem, LibraryFailure("libjpeg", "Premature end of JPEG file"));
}

}  // namespace
