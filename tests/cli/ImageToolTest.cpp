/*
 * Runs the picture tool as a separate process and checks its exit status, its exact messages and
 * the files it leaves behind. Inputs are built in a folder that belongs to the test, either as raw
 * bytes or through CImageObject, and the tool is then started on them. Status 0 means success, 1 a
 * picture that could not be read or written, and 2 a wrong command line. VELORINE_IMAGE is both
 * the path of the tool and the switch for these tests: without it, none of them is compiled.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "image/ImageImplBMP.h"
#include "image/ImageObject.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

#ifdef VELORINE_IMAGE

namespace {

namespace fs = std::filesystem;

class ImageTool : public testing::Test {
protected:
    // The folder carries the test's name, so different tests do not meet in it. It is emptied
    // first because a run that was cut short never reached TearDown.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("velorine-image-tool-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The captured output lands in dir_ too, which is why the listings below include tool-stderr
    // and tool-stdout.
    ToolRun Tool(const std::vector<std::string>& args) const {
        return RunTool(VELORINE_IMAGE, args, dir_);
    }

    // A 3 x 2 paletted picture saved as BMP, or a skip while the layer cannot write one.
    std::string MakeBmp() {
        CImageObject image;
        image.Create(3, 2, 8, -1);
        // A full table, so the count does not depend on how the file stores a short one.
        std::uint8_t triples[256 * 3] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 10, 20, 30};
        // Entry 0 is black, 1 red, 2 green and 3 is (10, 20, 30); the initialiser leaves the
        // others at zero.
        image.SetPalette(256, triples);
        // Top row: 1 2 3; bottom row: 0 1 2.
        for (int x = 0; x < 3; ++x) {
            // Rows count from the bottom, so y = 1 is the top one.
            image.SetPixelIndex(x, 1, x + 1);
            image.SetPixelIndex(x, 0, x);
        }
        const std::string path = Path("in.bmp");
        // Save reports success with 1. An empty path tells the caller to skip its test.
        if (image.GetImpl()->Save(path) != 1) return {};
        return path;
    }

    fs::path dir_;
};

// Gives bare names without entering subfolders. They are sorted because a directory is read in no
// set order, and the tests compare whole lists.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(ImageTool, HelpAndCommandLineErrors) {
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("width=W height=H depth=D flags=F palette=N transparent=T type=C"),
              std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);

    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"--bogus", "a.bmp"},
        {"a.bmp", "b.bmp", "c.bmp"},
        {"--type"},
        {"--type", "x", "a.bmp"},
        {"--type=", "a.bmp"},
        {"-q", "a.bmp"},
    };
    // A wrong command line must be explained on the error stream and leave standard output empty,
    // so that a script reading it gets nothing.
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.empty() ? std::string("no arguments") : args[0]);
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(ImageTool, UnreadableInputsNameTheFileAndTheReason) {
    // These unnamed streams close at the end of their statements, so the bytes are on disk before
    // the tool starts. The third statement writes nothing and just creates an empty file.
    std::ofstream(Path("garbage.bmp")) << "not a picture";
    std::ofstream(Path("picture.jpeg")) << "x";
    std::ofstream(Path("empty.jpg"));
    const struct {
        std::string in;
        // icon.xpm is never created, so its reason has to come from the name and not from a failed
        // open. Likewise ".jpeg" is refused as a type although ".jpg" gets as far as libjpeg.
        std::string reason;
    } cases[] = {
        {Path("missing.png"), "No such file or directory"},
        {Path("garbage.bmp"), "not a BMP file"},
        {Path("picture.jpeg"), "unknown picture type \".jpeg\""},
        {Path("icon.xpm"), "XPM pictures cannot be read"},
        {Path("empty.jpg"), "libjpeg: Empty input file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Once to describe the picture and once to convert it: an unreadable input must give the
        // same message either way.
        for (const auto& args :
             {std::vector<std::string>{c.in}, std::vector<std::string>{c.in, Path("out.ppm")}}) {
            const ToolRun run = Tool(args);
            EXPECT_EQ(run.status, 1);
            // One line: the program, the file, the reason.
            EXPECT_EQ(run.err, "velorine-image: cannot read " + c.in + ": " + c.reason + "\n");
            EXPECT_TRUE(run.out.empty());
        }
    }
    EXPECT_FALSE(fs::exists(Path("out.ppm")));
}

TEST_F(ImageTool, WritersSayWhyTheyRefuseAPicture) {
    // A 16-bit picture: the BMP writer takes it, PNG and JPEG have no form for it.
    CImageObject image;
    ASSERT_GT(image.Create(3, 2, 16, -1), 0);
    ASSERT_EQ(image.GetImpl()->Save(Path("deep.bmp")), 1);
    for (const char* name : {"deep.png", "deep.jpg"}) {
        SCOPED_TRACE(name);
        const ToolRun run = Tool({Path("deep.bmp"), Path(name)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "velorine-image: cannot write " + Path(name) +
                               ": unsupported depth: 16 bits per pixel\n");
        EXPECT_FALSE(fs::exists(Path(name)));
    }
    // The same input converts to BMP, which shows that the refusals above came from the writers
    // and not from reading it.
    EXPECT_EQ(Tool({Path("deep.bmp"), Path("copy.bmp")}).status, 0);
}

TEST_F(ImageTool, InfoLineAndPixelDump) {
    const std::string in = MakeBmp();
    if (in.empty()) GTEST_SKIP() << "no BMP writer in this build";

    ToolRun run = Tool({in});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "width=3 height=2 depth=8 flags=3 palette=256 transparent=-1 type=0\n");
    // Type 0 is what the line above reports for this file, so naming it outright must also work.
    run = Tool({"--type", "0", in});
    EXPECT_EQ(run.status, 0) << run.err;

    run = Tool({in, Path("out.PPM")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The lengths are given because the pixels contain zero bytes, which would otherwise end the
    // strings. Indexes 1 2 3 of the top row become red, green and 0A 14 1E, that is 10, 20, 30;
    // indexes 0 1 2 below become black, red and green.
    const std::string expected = std::string("P6\n3 2\n255\n") +
                                 std::string("\xFF\x00\x00\x00\xFF\x00\x0A\x14\x1E", 9) +
                                 std::string("\x00\x00\x00\xFF\x00\x00\x00\xFF\x00", 9);
    EXPECT_EQ(ReadBytes(Path("out.PPM")), expected);
    EXPECT_EQ(Listing(dir_),
              (std::vector<std::string>{"in.bmp", "out.PPM", "tool-stderr", "tool-stdout"}))
        << "no temporary file left";
}

TEST_F(ImageTool, ConversionsThroughTheLayersWriters) {
    const std::string in = MakeBmp();
    if (in.empty()) GTEST_SKIP() << "no BMP writer in this build";
    for (const char* name : {"copy.bmp", "copy.png", "copy.jpg"}) {
        SCOPED_TRACE(name);
        const ToolRun run = Tool({in, Path(name)});
        // Only PNG and JPEG may be missing. MakeBmp has just saved a BMP, so a failed BMP copy is
        // a real failure.
        if (run.status != 0 && run.err.find("cannot write") != std::string::npos &&
            std::string(name) != "copy.bmp") {
            continue;  // that writer is not in this build
        }
        ASSERT_EQ(run.status, 0) << run.err;
        const ToolRun info = Tool({Path(name)});
        ASSERT_EQ(info.status, 0) << info.err;
        // The size is all that is compared for the three formats, since JPEG does not keep exact
        // colours.
        EXPECT_NE(info.out.find("width=3 height=2 "), std::string::npos) << info.out;
    }
    // The BMP copy is the same picture, pixel for pixel.
    ASSERT_EQ(Tool({Path("copy.bmp"), Path("copy.ppm")}).status, 0);
    // Both files go through PPM, so the comparison is of pixels and not of BMP headers.
    ASSERT_EQ(Tool({in, Path("in.ppm")}).status, 0);
    EXPECT_EQ(ReadBytes(Path("copy.ppm")), ReadBytes(Path("in.ppm")));
}

TEST_F(ImageTool, UnwritableOutputsLeaveNoFile) {
    const std::string in = MakeBmp();
    if (in.empty()) GTEST_SKIP() << "no BMP writer in this build";
    // The first has no folder to go into; the others would go into an existing folder, but under
    // names the tool does not write.
    const std::vector<std::string> outs = {Path("no-such-folder/out.ppm"), Path("out.gif"),
                                           Path("out.tiff"), Path("noextension")};
    for (const std::string& out : outs) {
        SCOPED_TRACE(out);
        const ToolRun run = Tool({in, out});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(out), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"in.bmp", "tool-stderr", "tool-stdout"}));
}

// As root, converting onto a link to /dev/null would replace /dev/null itself.
TEST_F(ImageTool, OutputThatIsNotARegularFileIsRefusedAndLeftAlone) {
    const std::string in = MakeBmp();
    if (in.empty()) GTEST_SKIP() << "no BMP writer in this build";
    const std::string fifo = Path("fifo.ppm");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Each pair holds the path given to the tool and the node that must survive. They differ when
    // the path is a link.
    std::vector<std::pair<std::string, std::string>> outs = {{fifo, fifo}};  // out, node
    fs::create_symlink(fifo, Path("to-fifo.bmp"));
    outs.push_back({Path("to-fifo.bmp"), fifo});
    const std::string device = Path("null.png");  // /dev/null's numbers, where it does no harm
    // Making a device node takes privileges. Where it is refused, the FIFO cases still run.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        outs.push_back({device, device});
        fs::create_symlink(device, Path("to-null.ppm"));
        outs.push_back({Path("to-null.ppm"), device});
    }
    for (const auto& [out, node] : outs) {
        // symlink_status does not follow links, so a regular file or a link put in the node's
        // place would show as a changed type.
        const auto type = fs::symlink_status(node).type();
        // Opening a FIFO can block until the other end is opened. The time limit turns such a hang
        // into a status other than 1, and so into a failed check.
        const ToolRun run = RunTool("timeout", {"60", VELORINE_IMAGE, in, out}, dir_);
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_NE(run.err.find(out + ": not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(node).type(), type) << node << " is untouched";
    }
    // Nor does a FIFO as the input wait for a writer.
    const ToolRun run = RunTool("timeout", {"60", VELORINE_IMAGE, "--type", "0", fifo}, dir_);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot read " + fifo), std::string::npos) << run.err;
}

TEST_F(ImageTool, LinkedOutputReplacesTheFileItLeadsTo) {
    const std::string in = MakeBmp();
    if (in.empty()) GTEST_SKIP() << "no BMP writer in this build";
    fs::create_directory(Path("real"));
    WriteBytes(Path("real/out.ppm"), "old");
    // Permissions that a newly created file would not usually have, so the check below can tell
    // whether they were carried over.
    fs::permissions(Path("real/out.ppm"), fs::perms(0600));
    // A relative target is resolved from the folder that holds the link.
    fs::create_symlink("real/out.ppm", Path("out.ppm"));
    const ToolRun run = Tool({in, Path("out.ppm")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(Path("out.ppm")));
    // The PPM header is 11 bytes: 3 for "P6", 4 for the size and 4 for the maximum, line ends
    // included.
    EXPECT_EQ(ReadBytes(Path("real/out.ppm")).substr(0, 11), "P6\n3 2\n255\n");
    EXPECT_EQ(fs::status(Path("real/out.ppm")).permissions(), fs::perms(0600));
    EXPECT_EQ(Listing(Path("real")), std::vector<std::string>{"out.ppm"});
}

// A PPM larger than the blocks it is written in, whole; and a write the file-size limit stops,
// reported with the system's reason and leaving no file.
TEST_F(ImageTool, LargePpmWrittenWholeOrNotAtAll) {
    const int width = 1000, height = 400;  // 1.2 MB of pixels: two blocks and a part
    CImageObject image;
    image.Create(width, height, 8, -1);
    std::uint8_t triples[256 * 3];
    // Entry k is (21k, 21k + 7, 21k + 14) modulo 256. As 21 is odd, all 256 colours differ, and a
    // picture shifted by one pixel or one row does not match.
    for (int i = 0; i < 256 * 3; ++i) triples[i] = std::uint8_t(i * 7);
    image.SetPalette(256, triples);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixelIndex(x, y, (x * 3 + y * 5) % 256);
    const std::string in = Path("in.bmp");
    if (image.GetImpl()->Save(in) != 1) GTEST_SKIP() << "no BMP writer in this build";
    std::string expected = "P6\n1000 400\n255\n";
    // The index times 3 is the offset in the table: pixel (10, 20) has index 130, so its colour
    // starts at byte 390.
    for (int y = height - 1; y >= 0; --y)  // top row first; rows are stored bottom-up
        for (int x = 0; x < width; ++x)
            expected.append(reinterpret_cast<const char*>(&triples[(x * 3 + y * 5) % 256 * 3]), 3);

    ToolRun run = Tool({in, Path("out.ppm")});
    ASSERT_EQ(run.status, 0) << run.err;
    // Compared as a plain condition, so that a failure does not print 1.2 MB of pixels.
    EXPECT_TRUE(ReadBytes(Path("out.ppm")) == expected);

    // 64 blocks of 512 bytes; the signal the limit raises is ignored, so the write fails.
    run = RunTool("/bin/sh",
                  {"-c", "ulimit -f 64; trap '' XFSZ; exec \"$0\" \"$@\"", VELORINE_IMAGE, in,
                   Path("limited.ppm")},
                  dir_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "velorine-image: cannot write " + Path("limited.ppm") + ": File too large\n");
    // out.ppm is left from the first conversion; neither limited.ppm nor a temporary file may
    // stand beside it.
    EXPECT_EQ(Listing(dir_),
              (std::vector<std::string>{"in.bmp", "out.ppm", "tool-stderr", "tool-stdout"}));
}

#endif
