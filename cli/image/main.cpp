// velorine-image: inspects a picture, or converts it, through the program's own image layer.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "image/ImageImplBMP.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "packaging/Version.h"
#include "image/ImageRows.h"

namespace velorine {

namespace {

// The last lines of kHelp promise these three values to callers, so the two must change together.
constexpr int kOk = 0;
constexpr int kFileError = 1;
constexpr int kUsageError = 2;

constexpr const char* kHelp = R"(Usage: velorine-image [--type N] IN [OUT]

Reads the picture IN through the image layer (its type from the extension: .bmp,
.gif, .jpg, .png; or the type code N given with --type).

With IN alone, prints one line:
  width=W height=H depth=D flags=F palette=N transparent=T type=C
  W, H   size in pixels          D  bits per pixel
  F      colour-type flags (1 palette, 2 colour, 4 alpha)
  N      palette entries (0 without a palette)
  T      transparent palette index (-1 for none)
  C      type code (0 BMP, 1 JPEG, 2 GIF, 3 XPM, 4 PNG, -1 unknown)

With OUT, writes the picture by OUT's extension: .bmp, .png, .jpg through the
image layer's writers, or .ppm: every pixel's colour as a binary PPM (P6), top
row first. OUT appears only once it is complete and on disk, so a failed or
interrupted write leaves no partial file and an old OUT as it was. A symbolic link
is followed (the file it leads to is replaced); a device, a FIFO or a folder in
OUT's place is refused. IN must be a regular file of at most 2 GiB.

Options:
  --type N   read IN as type N instead of by its extension
  --help     show this text
  --version  show the program's version

A picture that cannot be read or written is reported on standard error in one
line with the reason, as in
  velorine-image: cannot read IN: truncated in the colour table
  velorine-image: cannot write OUT: unsupported depth: 16 bits per pixel

Exit status: 0 on success, 1 when IN cannot be read or OUT cannot be written,
2 for a wrong command line.
)";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "velorine-image: %s\nTry 'velorine-image --help'.\n", message.c_str());
    return kUsageError;
}

int FileError(const std::string& message) {
    std::fprintf(stderr, "velorine-image: %s\n", message.c_str());
    return kFileError;
}

// The keys and their order are spelled out in kHelp. A picture without a palette gives a null
// pointer here and prints palette=0.
void PrintInfo(CImageObject& image) {
    const CPalette* palette = image.GetPalette();
    std::printf("width=%d height=%d depth=%d flags=%d palette=%d transparent=%d type=%d\n",
                image.GetWidth(), image.GetHeight(), image.GetDepth(), image.GetFlags(),
                palette ? palette->GetEntryCount() : 0, image.GetImpl()->transparentIndex,
                image.GetType());
}

// The colour of every pixel, top row first, so any decoder's output can be compared with ours.
// Rows are converted straight into blocks of 1 MiB, each one write on the temporary's own
// descriptor.
bool WritePpm(CImageObject& image, AtomicFile& file, std::string& error) {
    constexpr std::size_t kBlockBytes = std::size_t(1) << 20;
    const int width = image.GetWidth(), height = image.GetHeight();
    // Widened before the multiplication: a width of 800,000,000 times 3 would overflow int.
    const std::size_t rowBytes = std::size_t(width) * 3;
    const std::string header =
        "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // Sized so that the header and one row fit even when a row is longer than 1 MiB: at a width of
    // 400,000 a row takes 1,200,000 bytes. Otherwise the flush in the loop could not make enough
    // room.
    std::vector<std::uint8_t> block(std::max(kBlockBytes, header.size() + rowBytes));
    std::memcpy(block.data(), header.data(), header.size());
    std::size_t used = header.size();
    const RgbRowReader rows(*image.GetImpl());
    // Row height - 1 is the top of the picture and row 0 the bottom, whereas a PPM starts at the
    // top, hence the countdown.
    for (int y = height - 1; y >= 0; --y) {
        // Flushes before a row that would not fit, so no row is split across blocks. For 1000 by
        // 800 the header takes 16 bytes and a row 3000, so 349 rows go into the first block and
        // the 350th starts the next.
        if (block.size() - used < rowBytes) {
            if (!file.Write(block.data(), used)) break;
            used = 0;
        }
        // A result of 0 or more is the column of a pixel without a colour; a negative one means
        // the row is complete. The message counts rows from the top: with height 100, row 99 is
        // reported as 0.
        if (const int x = rows.Read(y, block.data() + used); x >= 0) {
            error = "pixel (" + std::to_string(x) + ", " + std::to_string(height - 1 - y) +
                    ") has no colour";
            return false;
        }
        used += rowBytes;
    }
    if (file.Write(block.data(), used)) return true;
    error = file.ErrorText();
    return false;
}

// Saves through the writer of the output type, which takes the picture read over; the writer's
// reason when it fails.
bool WriteWithLayer(CImageImpl& writer, CImageImpl& source, const std::string& path,
                    std::string& error) {
    // Save runs only when the transfer returned 1, the success value of both calls. The reason
    // comes from the writer, since both steps run on it.
    if (writer.TakeImageFrom(source) == 1 && writer.Save(path) == 1) return true;
    error = writer.LastError();
    return false;
}

int Convert(CImageObject& image, const std::string& out) {
    const std::string extension = AsciiLowered(GetFileExtension(out));
    // Checked before the temporary is opened, so an unsupported name is refused before any file is
    // made. Case is already folded, so OUT.PNG passes.
    if (extension != "ppm" && extension != "bmp" && extension != "png" && extension != "jpg")
        return FileError("cannot write " + out +
                         ": unknown extension (use .bmp, .png, .jpg or .ppm)");

    // The layer's writers open the temporary by name; it appears as OUT only once complete.
    AtomicFile temporary(out);
    if (!temporary.Open()) return FileError("cannot write " + out + ": " + temporary.ErrorText());
    std::string error;
    bool written = false;
    CImageImpl& source = *image.GetImpl();
    const std::string& path = temporary.TemporaryPath();
    if (extension == "ppm") {
        written = WritePpm(image, temporary, error);
    } else if (extension == "bmp") {
        CImageImplBMP writer(path);
        written = WriteWithLayer(writer, source, path, error);
    } else if (extension == "png") {
        CImageImplPNG writer(path);
        written = WriteWithLayer(writer, source, path, error);
    } else {
        CImageImplJPEG writer(path);
        written = WriteWithLayer(writer, source, path, error);
    }
    // Commit is reached only after a complete write, and its failure turns the result back into an
    // error with the temporary's own reason.
    if (written && !temporary.Commit()) {
        written = false;
        error = temporary.ErrorText();
    }
    if (!written) return FileError("cannot write " + out + (error.empty() ? "" : ": " + error));
    return kOk;
}

// Accepts a decimal integer that fills the whole text: 4 and -1 pass, while 4x, +4, an empty text
// and a number too large for int fail. Whether the code names a known type is not checked here,
// and type may be overwritten even when the result is false, as with 4x.
bool ParseType(std::string_view text, int& type) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, type);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

}  // namespace velorine

using namespace velorine;

int main(int argc, char** argv) {
    std::vector<std::string> files;
    int type = -1;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone dash and an empty argument count as file names, as does everything after a double
        // dash.
        if (optionsDone || arg.size() < 2 || arg[0] != '-') {
            files.emplace_back(arg);
        } else if (arg == "--") {
            optionsDone = true;
        } else if (arg == "--help" || arg == "-h") {
            // Acts as soon as it is met: arguments after it are not looked at, but a wrong option
            // before it is reported first.
            std::fputs(kHelp, stdout);
            return kOk;
        } else if (arg == "--version") {
            std::printf("velorine-image %s\n", kVersion);
            return kOk;
        } else if (arg == "--type" || arg.starts_with("--type=")) {
            std::string_view value;
            if (arg == "--type") {
                // argv[argc] is a null pointer, from which a string_view must not be built, so the
                // bound is tested before i moves on.
                if (i + 1 >= argc) return UsageError("--type needs a type code");
                value = argv[++i];
            } else {
                value = arg.substr(7);
            }
            if (!ParseType(value, type))
                return UsageError("--type needs a type code, not '" + std::string(value) + "'");
        } else {
            return UsageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (files.empty() || files.size() > 2) return UsageError("expected IN [OUT]");

    CImageObject image;
    // Load can return 1 for a file that holds no picture, which IsValid then catches; when
    // LastError is empty, a stock reason stands in.
    if (image.Load(files[0], type) != 1 || !image.IsValid()) {
        // A GIF may be read whole and hold no image at all.
        const std::string reason =
            image.LastError().empty() ? "no picture in the file" : image.LastError();
        return FileError("cannot read " + files[0] + ": " + reason);
    }
    if (files.size() == 1) {
        PrintInfo(image);
        return kOk;
    }
    return Convert(image, files[1]);
}
