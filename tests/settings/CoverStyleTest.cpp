#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "image/ImageObject.h"
#include "platform/Gdi.h"
#include "platform/ProfileFile.h"
#include "settings/BackgroundImage.h"
#include "settings/ColourPresets.h"
#include "settings/CoverStyle.h"
#include "settings/CoverStyleProfile.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// The background picture as the profile stores it: its path and type code.
using Stored = std::pair<std::string, int>;
Stored Background() { return {BackgroundImage.GetFileName(), BackgroundImage.GetType()}; }

// Every field different from its default and from the others, so that a key read into or
// written from the wrong field shows.
CoverStyleRecord DistinctStyle() {
    CoverStyleRecord s;
    s.CouleurFondVelorine = 1;
    s.CouleurTourVelorine = 2;
    s.CouleurFondPetiteAffiche = 3;
    s.CouleurTourPetiteAffiche = 4;
    s.CouleurTitreTranche = 5;
    s.CouleurTitre = 6;
    s.CouleurRealisateur = 7;
    s.CouleurActeurs = 8;
    s.CouleurResume = 9;
    s.CouleurAnnee = 10;
    s.CouleurPays = 11;
    s.CouleurType = 12;
    s.CouleurDuree = 0x00FF0000;
    s.NbXMosaique = 0;
    s.NbYMosaique = -3;
    s.IsFondImage = 1;
    s.ProblemeTitre = 2;
    return s;
}

// The file written for DistinctStyle() and {"/img/fond.gif", 2}: every key, in order.
const char* const kDistinctSettings =
    "CouleurFondVelorine=1\n"
    "CouleurTourVelorine=2\n"
    "CouleurFondPetiteAffiche=3\n"
    "CouleurTourPetiteAffiche=4\n"
    "CouleurTitreTranche=5\n"
    "CouleurTitre=6\n"
    "CouleurRealisateur=7\n"
    "CouleurActeurs=8\n"
    "CouleurResume=9\n"
    "CouleurAnnee=10\n"
    "CouleurPays=11\n"
    "CouleurType=12\n"
    "CouleurDuree=16711680\n"
    "NbXMosaique=0\n"
    "NbYMosaique=-3\n"
    "IsFondImage=1\n"
    "ImageFondPath=/img/fond.gif\n"
    "ImageFondType=2\n"
    "ProblemeTitre=2\n";

class CoverStyleTest : public testing::Test {
protected:
    void SetUp() override {
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
        BackgroundImage.Load("", -1);
    }
    void TearDown() override {
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
        BackgroundImage.Load("", -1);
    }
    ScratchDir dir;
    std::string path = dir.File("velorine.INI");
};

TEST_F(CoverStyleTest, MissingOrEmptyProfileGivesTheDefaults) {
    const CoverStyleRecord defaults;
    EXPECT_EQ(defaults.CouleurTourPetiteAffiche, 0x00FFFFFFu);
    EXPECT_EQ(defaults.CouleurResume, 0x0000FFFFu);
    EXPECT_EQ(defaults.NbXMosaique, 10);

    for (const char* content :
         {static_cast<const char*>(nullptr), "", "[Other]\nCouleurTitre=5\n"}) {
        if (content) WriteBytes(path, content);
        CoverStyle = DistinctStyle();
        BackgroundImage.Load("/x.gif", 2);
        LoadCoverStyle(path);
        EXPECT_EQ(CoverStyle, defaults) << (content ? content : "no file");
        EXPECT_EQ(Background(), Stored("", -1));
    }
}

TEST_F(CoverStyleTest, LoadReadsEveryKeyIntoItsField) {
    WriteBytes(path, std::string("[Recent File List]\nFile1=/f/a.Film\n[Settings]\n") +
                         kDistinctSettings + "PreviewPages=2\n");
    LoadCoverStyle(path);
    EXPECT_EQ(CoverStyle, DistinctStyle());
    EXPECT_EQ(Background(), Stored("/img/fond.gif", 2));
}

TEST_F(CoverStyleTest, LoadTakesValuesUnchecked) {
    WriteBytes(path,
               "[settings]\ncouleurtitre=-1\nNbXMosaique=junk\nIsFondImage=  7x\n"
               "ImageFondType=3\n");
    LoadCoverStyle(path);
    EXPECT_EQ(CoverStyle.CouleurTitre, 0xFFFFFFFFu);
    EXPECT_EQ(CoverStyle.NbXMosaique, 0);
    EXPECT_EQ(CoverStyle.IsFondImage, 7);
    EXPECT_EQ(BackgroundImage.GetType(), 3);
}

TEST_F(CoverStyleTest, SaveWritesEveryKeyInOrder) {
    CoverStyle = DistinctStyle();
    BackgroundImage.Load("/img/fond.gif", 2);
    EXPECT_TRUE(SaveCoverStyle(path));
    EXPECT_EQ(ReadBytes(path), std::string("[Settings]\n") + kDistinctSettings);
}

TEST_F(CoverStyleTest, SaveUpdatesAnExistingProfileInPlace) {
    WriteBytes(path,
               "[Settings]\nPreviewPages=1\nCouleurTitre=99\nImageFondPath=/old.bmp\n\n"
               "[Recent File List]\nFile1=/f/a.Film\n");
    SaveCoverStyle(path);  // defaults, no picture chosen

    EXPECT_EQ(ReadBytes(path),
              "[Settings]\n"
              "PreviewPages=1\n"
              "CouleurTitre=16777215\n"
              "ImageFondPath=\n"
              "CouleurFondVelorine=0\n"
              "CouleurTourVelorine=0\n"
              "CouleurFondPetiteAffiche=0\n"
              "CouleurTourPetiteAffiche=16777215\n"
              "CouleurTitreTranche=16777215\n"
              "CouleurRealisateur=16777215\n"
              "CouleurActeurs=16777215\n"
              "CouleurResume=65535\n"
              "CouleurAnnee=16777215\n"
              "CouleurPays=16777215\n"
              "CouleurType=16777215\n"
              "CouleurDuree=16777215\n"
              "NbXMosaique=10\n"
              "NbYMosaique=10\n"
              "IsFondImage=0\n"
              "ImageFondType=-1\n"
              "ProblemeTitre=0\n"
              "\n"
              "[Recent File List]\nFile1=/f/a.Film\n");
}

// The cover's words: the reader's until a profile says otherwise, written once changed, read
// back whole (a space at the end included), and written again once the profile has them.
TEST_F(CoverStyleTest, TheCoverWordsAreWrittenOnceChanged) {
    CoverStyle.PrefixeRealisateur = "Directed by ";
    CoverStyle.PrefixeActeurs = "";
    ASSERT_TRUE(SaveCoverStyle(path));
    const std::string written = ReadBytes(path);
    EXPECT_NE(
        written.find("\n\n[Jaquette]\nPrefixeRealisateur=\"Directed by \"\nPrefixeActeurs=\n"),
        std::string::npos)
        << written;
    CoverStyle = CoverStyleRecord{};
    LoadCoverStyle(path);
    EXPECT_EQ(CoverStyle.PrefixeRealisateur, "Directed by ");
    EXPECT_EQ(CoverStyle.PrefixeActeurs, "");
    // Back to the reader's words: the profile says so too.
    CoverStyle = CoverStyleRecord{};
    ASSERT_TRUE(SaveCoverStyle(path));
    EXPECT_NE(ReadBytes(path).find("PrefixeRealisateur=\"Film de \"\nPrefixeActeurs=Avec..."),
              std::string::npos);
    EXPECT_EQ(CoverStyleRecord{}.PrefixeRealisateur, "Film de ");
    EXPECT_EQ(CoverStyleRecord{}.PrefixeActeurs, "Avec...");
}

TEST_F(CoverStyleTest, SavedSettingsLoadBack) {
    CoverStyle = DistinctStyle();
    CoverStyle.CouleurFondVelorine = 0xFFFFFFFF;
    const CoverStyleRecord saved = CoverStyle;
    BackgroundImage.Load("/home/u/Mes images/caf\xC3\xA9.png", 4);
    SaveCoverStyle(path);

    CoverStyle = CoverStyleRecord{};
    BackgroundImage.Load("", -1);
    LoadCoverStyle(path);
    EXPECT_EQ(CoverStyle, saved);
    EXPECT_EQ(Background(), Stored("/home/u/Mes images/caf\xC3\xA9.png", 4));
}

TEST_F(CoverStyleTest, PresetsSetTheirColoursAndASolidBackground) {
    CoverStyleRecord noir;  // the default colours
    CoverStyleRecord blanc = noir;
    blanc.CouleurFondVelorine = 0x00FFFFFF;
    blanc.CouleurFondPetiteAffiche = 0x00FFFFFF;
    blanc.CouleurTourPetiteAffiche = 0;
    blanc.CouleurTitreTranche = 0;
    blanc.CouleurTitre = 0;
    blanc.CouleurRealisateur = 0;
    blanc.CouleurActeurs = 0;
    blanc.CouleurResume = 0x00FF0000;
    blanc.CouleurAnnee = 0;
    blanc.CouleurPays = 0;
    blanc.CouleurType = 0;
    blanc.CouleurDuree = 0;

    struct Case {
        const char* name;
        ColourPreset preset;
        CoverStyleRecord colours;
    };
    for (const Case& c :
         {Case{"Noir", ColourPreset::Noir, noir}, Case{"Blanc", ColourPreset::Blanc, blanc}}) {
        CoverStyleRecord expected = c.colours;
        expected.NbXMosaique = DistinctStyle().NbXMosaique;
        expected.NbYMosaique = DistinctStyle().NbYMosaique;
        expected.ProblemeTitre = DistinctStyle().ProblemeTitre;
        expected.IsFondImage = 0;
        EXPECT_EQ(WithPreset(DistinctStyle(), c.preset), expected) << c.name;
    }
}

TEST_F(CoverStyleTest, PurePresetTouchesNeitherTheCurrentCopyNorTheChangeMark) {
    CoverStyle = DistinctStyle();
    IsOptionsModifiees = 0;
    const CoverStyleRecord blanc = WithPreset(CoverStyle, ColourPreset::Blanc);
    EXPECT_EQ(blanc.CouleurResume, 0x00FF0000u);
    EXPECT_EQ(blanc.NbYMosaique, -3);
    EXPECT_EQ(CoverStyle, DistinctStyle());
    EXPECT_EQ(IsOptionsModifiees, 0);
    EXPECT_EQ(ColourPresetNamed("BLANC"), ColourPreset::Blanc);
    EXPECT_EQ(ColourPresetNamed("gris"), std::nullopt);
}

TEST_F(CoverStyleTest, SaveSaysWhetherTheProfileWasWritten) {
    FailureReason reason;
    EXPECT_TRUE(SaveCoverStyle(path, &reason));
    EXPECT_FALSE(reason);
    // A folder where the profile should be: it cannot be replaced by a file.
    const std::string folder = dir.File("profile-folder");
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(SaveCoverStyle(folder, &reason));
    EXPECT_EQ(reason, SystemFailure(EISDIR));
    // A profile too large to read is kept as it is, and said to be too large.
    const std::string large = dir.File("large.INI");
    WriteBytes(large, std::string((1 << 20) + 1, ';'));
    EXPECT_FALSE(SaveCoverStyle(large, &reason));
    EXPECT_EQ(reason, TooLargeFailure(SizeLimit::kProfile));
}

// A profile an editor saved with the UTF-8 mark keeps its settings, and saving it writes no
// second section; a picture whose path ends in a space is the one loaded and written back.
TEST_F(CoverStyleTest, AMarkedProfileAndAnExactPathReadAndWriteBack) {
    CImageObject picture;
    picture.Create(4, 3, 24, -1);
    const std::string bmp = dir.File("fond .bmp ");
    ASSERT_EQ(picture.GetImpl()->Save(bmp), 1);
    WriteBytes(path, "\xEF\xBB\xBF[Settings]\nNbXMosaique=3\nImageFondPath=\"" + bmp +
                         "\"\nImageFondType=0\n");
    ASSERT_EQ(LoadCoverStyle(path), std::nullopt);
    EXPECT_EQ(CoverStyle.NbXMosaique, 3);
    EXPECT_EQ(BackgroundImage.GetFileName(), bmp);
    EXPECT_EQ(BackgroundImage.IsValid(), 1);

    ASSERT_TRUE(SaveCoverStyle(path));
    const std::string text = ReadBytes(path);
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF[Settings]\nNbXMosaique=3\n", 0), 0u) << text;
    EXPECT_EQ(text.find("[Settings]", 4), std::string::npos) << text;
    EXPECT_NE(text.find("\nImageFondPath=\"" + bmp + "\"\n"), std::string::npos) << text;
    LoadCoverStyle(path);
    EXPECT_EQ(BackgroundImage.GetFileName(), bmp);
}

}  // namespace

namespace {

TEST_F(CoverStyleTest, BackgroundPictureIsLoadedFromItsPathAndType) {
    CImageObject picture;
    picture.Create(4, 3, 24, -1);
    const std::string bmp = dir.File("fond.bmp");
    ASSERT_EQ(picture.GetImpl()->Save(bmp), 1);
    WriteBytes(dir.File("fond.xyz"), ReadBytes(bmp));

    const std::string fifo = dir.File("tube.gif");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

    struct Case {
        std::string keys;
        bool valid;
        int type;             // as held, and written back
        const char* problem;  // what the Options dialog can tell the user
    };
    const Case cases[] = {
        {"ImageFondPath=" + bmp + "\n", true, 0, ""},  // no type: from the extension
        {"ImageFondPath=" + bmp + "\nImageFondType=0\n", true, 0, ""},
        {"ImageFondPath=" + bmp + "\nImageFondType=1\n", false, 1,  // an explicit type wins
         "libjpeg: Not a JPEG file: starts with 0x42 0x4d"},
        {"ImageFondPath=" + dir.File("fond.xyz") + "\n", false, -1,
         "unknown picture type \".xyz\""},
        {"ImageFondPath=" + dir.File("absent.jpg") + "\n", false, 1, "No such file or directory"},
        {"ImageFondPath=" + bmp + "\nImageFondType=3\n", false, 3, "XPM pictures cannot be read"},
        {"ImageFondPath=" + fifo + "\n", false, 2, "not a regular file"},
        {"", false, -1, "no extension to tell the picture type"},
    };
    for (const Case& c : cases) {
        WriteBytes(path, "[Settings]\n" + c.keys);
        LoadCoverStyle(path);
        EXPECT_EQ(BackgroundImage.IsValid(), c.valid ? 1 : 0) << c.keys;
        EXPECT_EQ(BackgroundImage.GetType(), c.type) << c.keys;
        EXPECT_EQ(EnglishText(BackgroundImage.LoadProblem()), c.problem) << c.keys;
        if (c.valid) {
            EXPECT_EQ(BackgroundImage.GetWidth(), 4);
        }

        const std::string saved = dir.File("saved.INI");
        SaveCoverStyle(saved);
        const std::string text = ReadBytes(saved);
        EXPECT_NE(text.find("ImageFondType=" + std::to_string(c.type) + "\n"), std::string::npos)
            << text;
        std::remove(saved.c_str());
    }
}

}  // namespace
