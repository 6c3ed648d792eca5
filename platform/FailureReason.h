// Why a read or a write failed, for every reader and writer of the program (the film reader,
// the profile, the picture codecs). A reason is kept in no language: a code and its details.
// Its English rendering is a short phrase that names the cause with the system's or the
// library's own text after a colon, which the command-line tools print (scripts read it, so it
// never changes); the desktop program words the code in its interface's language. Neither names
// the file: the caller puts the program and the file in front ("velorine-image: cannot read
// a.bmp: truncated in the colour table").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velorine {

// A reader's refusal of what is not a regular file (a device, a FIFO or a socket), carried where
// an errno value would be.
inline constexpr int kNotRegularFile = -1;

enum class ReasonCode : std::uint8_t {
    kNone,
    kSystem,    // error: an errno value, or kNotRegularFile
    kTooLarge,  // the file holds more than its kind allows (detail: a SizeLimit)
    kOutOfMemory,
    kLibrary,                    // subject: the library, text: its own message (not translated)
    kNotAFile,                   // subject: the format ("GIF")
    kTruncated,                  // detail: a PicturePart
    kUnsupported,                // detail: a PictureProperty, numbers[0]: its value
    kUnsupportedDepth,           // numbers[0]: bits per pixel
    kUnsupportedDepthNoPalette,  // the same, for a buffer that has no palette
    kBadSize,                    // numbers: width, height
    kOverPixelLimit,             // numbers: width, height, the limit
    kNoColourTable,
    kNoReader,
    kNoWriter,
    kNoPictureToCopy,
    kNoPictureToWrite,
    kNoPictureInFile,
    kXpmUnreadable,
    kUnknownPictureType,  // subject: the extension
    kNoExtension,
    kGifUnwritable,
    kHeaderBeyondBlock,
    kRowsBeyondBlock,
    kEmptyFile,
    kNotAPicture,  // subject: the kinds of picture read ("BMP, GIF, PNG, JPEG")
    kQtReader,     // text: Qt's image reader's own, in the language of its translations
    kLibraryOutOfMemory,  // as kLibrary, the library's message saying it had no memory
};

// The kinds of file read whole or up to a limit, for kTooLarge.
enum class SizeLimit : std::uint8_t { kFilm, kProfile, kPicture, kPosterSource };
// Where a picture file was cut short, for kTruncated.
enum class PicturePart : std::uint8_t {
    kHeader,
    kInfoHeader,
    kBitFieldMasks,
    kColourTable,
    kBeforePixelData,
};
// What of a picture is not supported, for kUnsupported.
enum class PictureProperty : std::uint8_t {
    kInfoHeaderSize,
    kPlaneCount,
    kCompression,
    kPictureType,
    kColourComponents,
};

struct FailureReason {
    ReasonCode code = ReasonCode::kNone;
    int detail = 0;  // the errno value, or the SizeLimit, PicturePart or PictureProperty
    std::int64_t numbers[3] = {};
    std::string subject;
    std::string text;

    FailureReason() = default;
    // For the codes that take no details.
    explicit FailureReason(ReasonCode c) : code(c) {}
    // A failure was recorded.
    explicit operator bool() const { return code != ReasonCode::kNone; }
    bool operator==(const FailureReason&) const = default;
};

// An errno value (or kNotRegularFile); 0 stands for an unknown system error.
FailureReason SystemFailure(int error);
// A file over its kind's limit, from the size it reports or the bytes it gave.
FailureReason TooLargeFailure(SizeLimit kind);
// SystemFailure, but EFBIG as the kind's limit: what an open or a read of a limited file gives.
FailureReason FileFailure(int error, SizeLimit kind);
FailureReason LibraryFailure(std::string_view library, std::string_view message);
// A library that could not get memory, in its own words ("libjpeg: Insufficient memory (case 4)").
FailureReason LibraryOutOfMemory(std::string_view library, std::string_view message);
// Memory was short, whoever said so: a picture read again with more room may succeed.
bool IsOutOfMemory(const FailureReason& reason);
FailureReason NotAFileFailure(std::string_view format);
FailureReason TruncatedFailure(PicturePart where);
FailureReason UnsupportedFailure(PictureProperty what, std::int64_t value);
FailureReason UnsupportedDepthFailure(int bitsPerPixel, bool withoutPalette = false);
FailureReason BadSizeFailure(std::int64_t width, std::int64_t height);
FailureReason PixelLimitFailure(std::int64_t width, std::int64_t height, std::int64_t limit);
FailureReason UnknownPictureTypeFailure(std::string_view extension);
FailureReason NotAPictureFailure(std::string_view kinds);
FailureReason QtReaderFailure(std::string_view text);

// The English rendering, word for word what the tools have always printed: "No such file or
// directory", "not a regular file", "File too large (a film has at most 1 MiB)", "truncated in
// the colour table", "unsupported depth: 16 bits per pixel", "libjpeg: Empty input file"...
// Empty for no reason.
std::string EnglishText(const FailureReason& reason);
// The C library's text of an errno value in the locale named ("fr_FR.UTF-8"): empty when the
// machine has no such locale, or the C library no translation of it (its English text would
// come back), and for kNotRegularFile and 0.
std::string LocalSystemText(int error, std::string_view localeName);

// text with each "%x" in it replaced by fill('x'): how reasons are made of their templates.
std::string FillTemplate(const char* text, const std::function<std::string(char)>& fill);

// The English text of an errno value, as EnglishText(SystemFailure(error)).
std::string SystemReason(int error);

// The same wording for readers that keep their reasons as English text, and name the place or
// the property in their own words: "truncated " + where, "not a GIF file", "libzip: ...".
std::string TruncatedReason(std::string_view where);
std::string NotAFileReason(std::string_view format);
std::string UnsupportedDepthReason(int bitsPerPixel);
std::string UnsupportedReason(std::string_view what, std::int64_t value);
std::string BadSizeReason(std::int64_t width, std::int64_t height);
std::string PixelLimitReason(std::int64_t width, std::int64_t height, std::int64_t limit);
std::string LibraryReason(std::string_view library, std::string_view message);
inline constexpr std::string_view kOutOfMemoryReason = "out of memory";

}  // namespace velorine
