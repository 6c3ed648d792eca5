#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ProfileFile.h"
#include "platform/RegularFile.h"
#include "support/Deadline.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

const char* const kReadFixture =
    "; a comment: ;Hidden=9 below is no key\n"
    "[Other]\n"
    "Shared=1\n"
    "[Settings]\n"
    ";Hidden=9\n"
    "Plain=5\n"
    "Negative=-1\n"
    "Plus=+7\n"
    "  Padded  =  \t42  \n"
    "Leading= \t 12abc\n"
    "Junk=abc\n"
    "SignOnly=-\n"
    "Empty=\n"
    "White=16777215\n"
    "Wrap=4294967295\n"
    "Wrap2=4294967296\n"
    "MixedCase=3\n"
    "Quoted=\"8\"\n"
    "Dup=1\n"
    "Dup=2\n"
    "NoEquals\n"
    "[settings]\n"
    "Second=4\n";

TEST(ProfileFileRead, IntegersReadAsLeadingSignedDecimal) {
    const ProfileFile profile = ProfileFile::FromText(kReadFixture);
    struct Case {
        const char* section;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"Settings", "Plain", 5},
        {"Settings", "Negative", -1},
        {"Settings", "Plus", 7},
        {"Settings", "Padded", 42},
        {"Settings", "Leading", 12},
        {"Settings", "Junk", 0},
        {"Settings", "SignOnly", 0},
        {"Settings", "Empty", 99},  // an empty value gives the default
        {"Settings", "White", 16777215},
        {"Settings", "Wrap", -1},
        {"Settings", "Wrap2", 0},
        {"Settings", "Quoted", 8},
        {"SETTINGS", "mixedcase", 3},
        {" settings ", "MIXEDCASE", 3},
        {"Settings", "Dup", 1},
        {"Settings", "Absent", 99},
        {"Settings", "Hidden", 99},
        {"Settings", "NoEquals", 99},
        {"Settings", "Shared", 99},  // in another section
        {"Other", "Shared", 1},
        {"Missing", "Plain", 99},
        {"Settings", "Second", 99},  // only the first section of a name is read
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile.GetInt(c.section, c.key, 99), c.expected)
            << "[" << c.section << "] " << c.key;
}

TEST(ProfileFileRead, StringsAreTrimmedAndUnquoted) {
    const ProfileFile profile = ProfileFile::FromText(
        "[Settings]\r\n"
        "Path=  /home/u/Mes images/fond.gif  \r\n"
        "Quoted=\"C:\\a b\\c.bmp\"\r\n"
        "Single='x'\r\n"
        "Unbalanced=\"x\r\n"
        "Equals=a=b\r\n"
        "Cp1252=caf\xE9\r\n"
        "Empty=\r\n");
    EXPECT_EQ(profile.GetString("Settings", "Path", "d"), "/home/u/Mes images/fond.gif");
    EXPECT_EQ(profile.GetString("Settings", "Quoted", "d"), "C:\\a b\\c.bmp");
    EXPECT_EQ(profile.GetString("Settings", "Single", "d"), "x");
    EXPECT_EQ(profile.GetString("Settings", "Unbalanced", "d"), "\"x");
    EXPECT_EQ(profile.GetString("Settings", "Equals", "d"), "a=b");
    EXPECT_EQ(profile.GetString("Settings", "Cp1252", "d"), "caf\xE9");
    EXPECT_EQ(profile.GetString("Settings", "Empty", "d"), "");
    EXPECT_EQ(profile.GetString("Settings", "Absent", "d"), "d");
    EXPECT_EQ(profile.GetString("Absent", "Path", ""), "");
}

TEST(ProfileFileWrite, ChangesOnlyTheLinesOfTheKeysWritten) {
    struct Case {
        const char* name;
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        {"existing key, file's spelling of the key kept",
         "; kept\n[Settings]\nA=1\n  nbxmosaique = 3 \nB=2\n\n[Recent File List]\nFile1=x\n",
         "SETTINGS", "NbXMosaique", "-5",
         "; kept\n[Settings]\nA=1\nnbxmosaique=-5\nB=2\n\n[Recent File List]\nFile1=x\n"},
        {"new key after the section's last key, before the blank line and the comment",
         "[Settings]\nA=1\n\n; next\n[Other]\nC=3\n", "Settings", "New", "v",
         "[Settings]\nA=1\nNew=v\n\n; next\n[Other]\nC=3\n"},
        {"new key in an empty section", "[Settings]\n[Other]\n", "Settings", "K", "1",
         "[Settings]\nK=1\n[Other]\n"},
        {"new section at the end, after a blank line", "[Other]\nC=3\n", "Settings", "K", "1",
         "[Other]\nC=3\n\n[Settings]\nK=1\n"},
        {"into an empty file", "", "Settings", "K", "1", "[Settings]\nK=1\n"},
        {"last line without a terminator", "[Settings]\nA=1", "Settings", "K", "2",
         "[Settings]\nA=1\nK=2\n"},
        {"CR LF file keeps its line ends", "[Other]\r\nC=3\r\n", "Settings", "K", "1",
         "[Other]\r\nC=3\r\n\r\n[Settings]\r\nK=1\r\n"},
        {"value stored unchanged, no quotes", "[Settings]\nP=old\n", "Settings", "P",
         "/a b/\"c\".gif", "[Settings]\nP=/a b/\"c\".gif\n"},
        {"value the reader would trim, quoted", "[Settings]\nP=old\n", "Settings", "P",
         " /a b/\"c\".gif", "[Settings]\nP=\" /a b/\"c\".gif\"\n"},
    };
    for (const Case& c : cases) {
        ProfileFile profile = ProfileFile::FromText(c.before);
        EXPECT_TRUE(profile.SetString(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(profile.Text(), c.after) << c.name;
    }
}

// Whatever the value, it reads back as it was written: a recent film whose name ends in a space
// must open that film, not another.
TEST(ProfileFileWrite, EveryValueReadsBackExactly) {
    const struct {
        const char* value;
        const char* stored;  // the text after '='
    } cases[] = {
        {"/films/Voyage .Film", "/films/Voyage .Film"},
        {"/films/Voyage.Film ", "\"/films/Voyage.Film \""},
        {" /films/Voyage.Film", "\" /films/Voyage.Film\""},
        {"\t/films/a.Film\v", "\"\t/films/a.Film\v\""},
        {"\f", "\"\f\""},
        {" ", "\" \""},
        {"\"/films/a.Film\"", "\"\"/films/a.Film\"\""},
        {"'/films/a.Film'", "\"'/films/a.Film'\""},
        {"\"", "\"\"\""},
        {"'x", "\"'x\""},
        {"l'\xE9t\xE9 \"chaud\"", "\"l'\xE9t\xE9 \"chaud\"\""},
        {"l'\xE9t\xE9", "l'\xE9t\xE9"},
        {"", ""},
    };
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    for (const auto& c : cases) {
        ProfileFile profile = ProfileFile::FromText("[Recent File List]\nFile1=old\n");
        ASSERT_TRUE(profile.SetString("Recent File List", "File1", c.value)) << c.value;
        EXPECT_EQ(profile.Text(), std::string("[Recent File List]\nFile1=") + c.stored + "\n");
        EXPECT_EQ(ProfileFile::FromText(profile.Text()).GetString("Recent File List", "File1", "d"),
                  c.value);
        // The one-shot forms the recent-file list goes through, on a file.
        ASSERT_TRUE(WriteProfileString(path, "Recent File List", "File2", c.value));
        EXPECT_EQ(GetProfileString(path, "Recent File List", "File2", "d"), c.value);
    }
}

TEST(ProfileFileWrite, IntegersAsSignedDecimalThatReadBack) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-1, "-1"},
        {16777215, "16777215"},
        {16711680, "16711680"},
        {INT32_MIN, "-2147483648"},
        {INT32_MAX, "2147483647"},
    };
    for (const auto& [value, text] : cases) {
        ProfileFile profile = ProfileFile::FromText("[Settings]\nK=old\n");
        ASSERT_TRUE(profile.SetInt("Settings", "K", value));
        EXPECT_EQ(profile.Text(), std::string("[Settings]\nK=") + text + "\n");
        EXPECT_EQ(profile.GetInt("Settings", "K", 99), value);
    }
}

TEST(ProfileFileWrite, RefusesTextThatWouldNotReadBack) {
    ProfileFile profile = ProfileFile::FromText("[Settings]\nK=1\n");
    EXPECT_FALSE(profile.SetString("Settings", "K", "a\nInjected=1"));
    EXPECT_FALSE(profile.SetString("Settings", "K", "a\rb"));
    EXPECT_FALSE(profile.SetString("Settings", "A=B", "1"));
    EXPECT_FALSE(profile.SetString("Settings", ";K", "1"));
    EXPECT_FALSE(profile.SetString("Settings", "", "1"));
    EXPECT_FALSE(profile.SetString("Set]tings", "K", "1"));
    EXPECT_EQ(profile.Text(), "[Settings]\nK=1\n");
}

bool HasLeftovers(const std::filesystem::path& dir, const std::string& keep) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != keep) return true;
    return false;
}

// Some editors put the UTF-8 byte-order mark first: it is no part of the first section's name,
// and the file keeps it (once) when keys are written.
TEST(ProfileFileRead, AByteOrderMarkIsSkippedAndKept) {
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    WriteBytes(path, "\xEF\xBB\xBF[Settings]\r\nNbXMosaique=3\r\n");
    ProfileFile profile = ProfileFile::Load(path);
    EXPECT_EQ(profile.GetInt("Settings", "NbXMosaique", 10), 3);
    ASSERT_TRUE(profile.SetInt("Settings", "NbXMosaique", 4));
    ASSERT_TRUE(profile.SetInt("Settings", "NbYMosaique", 5));
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[Settings]\r\nNbXMosaique=4\r\nNbYMosaique=5\r\n");

    // A mark alone, and the mark's bytes anywhere else, are nothing special.
    ProfileFile marked = ProfileFile::FromText("\xEF\xBB\xBF");
    ASSERT_TRUE(marked.SetInt("Settings", "K", 1));
    EXPECT_EQ(marked.Text(), "\xEF\xBB\xBF[Settings]\nK=1\n");
    EXPECT_EQ(ProfileFile::FromText("\n\xEF\xBB\xBF[Settings]\nK=1\n").GetInt("Settings", "K", 9),
              9);
}

TEST(ProfileFileSave, ReplacesTheFileAndLeavesNoTemporary) {
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    WriteBytes(path, "[Other]\nC=3\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    ProfileFile profile = ProfileFile::Load(path);
    EXPECT_EQ(profile.LoadError(), 0);
    profile.SetInt("Settings", "K", 7);
    ASSERT_TRUE(profile.Save());

    EXPECT_EQ(ReadBytes(path), "[Other]\nC=3\n\n[Settings]\nK=7\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_FALSE(HasLeftovers(dir.Path(), "velorine.INI"));
}

TEST(ProfileFileSave, CreatesAMissingFileAndItsFolder) {
    ScratchDir dir;
    const std::string path = dir.File("config/sub/velorine.INI");
    ProfileFile profile = ProfileFile::Load(path);
    EXPECT_EQ(profile.LoadError(), 0);
    EXPECT_EQ(profile.GetInt("Settings", "K", 5), 5);
    profile.SetString("Settings", "K", "v");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadBytes(path), "[Settings]\nK=v\n");
}

TEST(ProfileFileSave, FailedWriteKeepsTheOldFileWhole) {
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    const std::string old = "[Settings]\nK=1\n";
    WriteBytes(path, old);
    ProfileFile profile = ProfileFile::Load(path);
    profile.SetString("Settings", "Long", std::string(4096, 'x'));

    bool saved_ok = false;
    {
        const FileSizeLimit limit(64);
        saved_ok = profile.Save();
    }

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_FALSE(HasLeftovers(dir.Path(), "velorine.INI"));
}

TEST(ProfileFileSave, UnreadableFileIsNeverOverwritten) {
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    std::filesystem::create_directory(path);  // reading it fails with EISDIR
    ProfileFile profile = ProfileFile::Load(path);
    EXPECT_NE(profile.LoadError(), 0);
    // Worded as every reader words it: the system's text. A missing file is no failure.
    EXPECT_EQ(profile.LoadReason(), std::strerror(EISDIR));
    EXPECT_EQ(ProfileFile::Load(dir.File("absent.INI")).LoadReason(), "");
    EXPECT_EQ(profile.GetInt("Settings", "K", 3), 3);
    profile.SetInt("Settings", "K", 1);
    EXPECT_FALSE(profile.Save());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(WriteProfileInt(path, "Settings", "K", 1));
}

TEST(ProfileFileSave, OnlyARegularFileOfBoundedSizeIsReadAndNoneOtherReplaced) {
    const Deadline deadline(30);
    ScratchDir dir;
    const std::string fifo = dir.File("fifo.INI");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.INI"));
    const std::string big = "[Settings]\nK=" + std::string(ProfileFile::kMaxBytes, '1') + "\n";
    WriteBytes(dir.File("big.INI"), big);
    struct Case {
        const char* name;
        int error;
    };
    for (const Case& c : {Case{"fifo.INI", kNotRegularFile}, Case{"zero.INI", kNotRegularFile},
                          Case{"big.INI", EFBIG}}) {
        ProfileFile profile = ProfileFile::Load(dir.File(c.name));
        EXPECT_EQ(profile.LoadError(), c.error) << c.name;
        EXPECT_FALSE(profile.Missing());
        EXPECT_EQ(profile.GetInt("Settings", "K", 3), 3) << c.name;
        profile.SetInt("Settings", "K", 1);
        EXPECT_FALSE(profile.Save()) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(ReadBytes(dir.File("big.INI")), big);
    EXPECT_TRUE(ProfileFile::Load(dir.File("absent.INI")).Missing());

    // A file that reports no size and never ends is read to the limit, then refused alike.
    std::filesystem::create_symlink("/proc/self/pagemap", dir.File("endless.INI"));
    const ProfileFile endless = ProfileFile::Load(dir.File("endless.INI"));
    if (endless.LoadError() != EACCES && endless.LoadError() != ENOENT &&
        endless.LoadError() != EPERM) {
        EXPECT_EQ(endless.LoadError(), EFBIG);
        EXPECT_EQ(endless.LoadReason(),
                  std::strerror(EFBIG) + std::string(" (a profile has at most 1 MiB)"));
    }
}

// A profile kept elsewhere and linked into the configuration folder stays linked.
TEST(ProfileFileSave, ALinkedProfileIsWrittenThroughTheLink) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("dotfiles"));
    WriteBytes(dir.File("dotfiles/velorine.INI"), "[Settings]\r\nK=1\r\n");
    std::filesystem::create_symlink("dotfiles/velorine.INI", dir.File("velorine.INI"));
    ASSERT_TRUE(WriteProfileInt(dir.File("velorine.INI"), "Settings", "K", 2));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("velorine.INI")));
    EXPECT_EQ(ReadBytes(dir.File("dotfiles/velorine.INI")), "[Settings]\r\nK=2\r\n");
    EXPECT_FALSE(HasLeftovers(dir.File("dotfiles"), "velorine.INI"));
}

TEST(ProfileFileSave, OneShotFormsReadAndWriteTheFile) {
    ScratchDir dir;
    const std::string path = dir.File("velorine.INI");
    EXPECT_EQ(GetProfileInt(path, "Settings", "PreviewPages", 1), 1);
    ASSERT_TRUE(WriteProfileInt(path, "Settings", "PreviewPages", 2));
    ASSERT_TRUE(WriteProfileString(path, "Recent File List", "File1", "/f/a.Film"));
    EXPECT_EQ(GetProfileInt(path, "settings", "previewpages", 1), 2);
    EXPECT_EQ(GetProfileString(path, "Recent File List", "File1", ""), "/f/a.Film");
    EXPECT_EQ(ReadBytes(path),
              "[Settings]\nPreviewPages=2\n\n[Recent File List]\nFile1=/f/a.Film\n");
}

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) value_ = v;
    }
    ~EnvironmentGuard() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(ProfileFilePath, XdgConfigHomeOrHomeConfig) {
    EnvironmentGuard xdg("XDG_CONFIG_HOME"), home("HOME");
    setenv("HOME", "/home/u", 1);
    setenv("XDG_CONFIG_HOME", "/x/conf", 1);
    EXPECT_EQ(DefaultProfilePath(), "/x/conf/velorine.INI");
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(DefaultProfilePath(), "/home/u/.config/velorine.INI");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultProfilePath(), "/home/u/.config/velorine.INI");
}

}  // namespace
