#include "platform/FailureReason.h"

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace velorine {

namespace {

std::string N(std::int64_t value) { return std::to_string(value); }

// The words of each detail, in the order of its enumeration.
constexpr const char* kLimits[] = {
    " (a film has at most 1 MiB)",
    " (a profile has at most 1 MiB)",
    " (a picture has at most 2 GiB)",
    " (a picture has at most 256 MiB)",
};
constexpr const char* kParts[] = {
    "in the header",        "in the info header",    "in the bit-field masks",
    "in the colour table", "before the pixel data",
};
constexpr const char* kProperties[] = {
    "info header size", "plane count", "compression", "picture type",
    "number of colour components",
};

template <std::size_t n>
const char* Pick(const char* const (&table)[n], int index) {
    return table[index >= 0 && std::size_t(index) < n ? std::size_t(index) : 0];
}

// Each code's text: %e the system's text (of the errno, or of EFBIG for a file too large), %w
// the words of the detail, %s the subject, %t the text, %1 to %3 the numbers.
struct Texts {
    ReasonCode code;
    const char* english;
};
constexpr Texts kTexts[] = {
    {ReasonCode::kSystem, "%e"},
    {ReasonCode::kTooLarge, "%e%w"},
    {ReasonCode::kOutOfMemory, kOutOfMemoryReason.data()},
    {ReasonCode::kLibrary, "%s: %t"},
    {ReasonCode::kLibraryOutOfMemory, "%s: %t"},
    {ReasonCode::kNotAFile, "not a %s file"},
    {ReasonCode::kTruncated, "truncated %w"},
    {ReasonCode::kUnsupported, "unsupported %w: %1"},
    {ReasonCode::kUnsupportedDepth, "unsupported depth: %1 bits per pixel"},
    {ReasonCode::kUnsupportedDepthNoPalette,
     "unsupported depth: %1 bits per pixel without a palette"},
    {ReasonCode::kBadSize, "bad size: %1 x %2 pixels"},
    {ReasonCode::kOverPixelLimit, "over the pixel limit: %1 x %2 pixels (at most %3)"},
    {ReasonCode::kNoColourTable, "no colour table for an indexed picture"},
    {ReasonCode::kNoReader, "no reader for this kind of picture"},
    {ReasonCode::kNoWriter, "no writer for this kind of picture"},
    {ReasonCode::kNoPictureToCopy, "no picture to copy"},
    {ReasonCode::kNoPictureToWrite, "no picture to write"},
    {ReasonCode::kNoPictureInFile, "no picture in the file"},
    {ReasonCode::kXpmUnreadable, "XPM pictures cannot be read"},
    {ReasonCode::kUnknownPictureType, "unknown picture type \".%s\""},
    {ReasonCode::kNoExtension, "no extension to tell the picture type"},
    {ReasonCode::kGifUnwritable, "GIF pictures cannot be written"},
    {ReasonCode::kHeaderBeyondBlock, "the picture's header describes more bytes than it holds"},
    {ReasonCode::kRowsBeyondBlock, "the picture's rows do not fit its block"},
    {ReasonCode::kEmptyFile, "empty file"},
    {ReasonCode::kNotAPicture, "not a picture of a kind this program reads (%s)"},
    {ReasonCode::kQtReader, "%t"},
};

}  // namespace

FailureReason SystemFailure(int error) {
    FailureReason r(ReasonCode::kSystem);
    r.detail = error;
    return r;
}

FailureReason TooLargeFailure(SizeLimit kind) {
    FailureReason r(ReasonCode::kTooLarge);
    r.detail = int(kind);
    return r;
}

FailureReason FileFailure(int error, SizeLimit kind) {
    return error == EFBIG ? TooLargeFailure(kind) : SystemFailure(error);
}

FailureReason LibraryFailure(std::string_view library, std::string_view message) {
    FailureReason r(ReasonCode::kLibrary);
    r.subject = library;
    r.text = message;
    return r;
}

FailureReason LibraryOutOfMemory(std::string_view library, std::string_view message) {
    FailureReason r = LibraryFailure(library, message);
    r.code = ReasonCode::kLibraryOutOfMemory;
    return r;
}

bool IsOutOfMemory(const FailureReason& reason) {
    return reason.code == ReasonCode::kOutOfMemory ||
           reason.code == ReasonCode::kLibraryOutOfMemory;
}

FailureReason NotAFileFailure(std::string_view format) {
    FailureReason r(ReasonCode::kNotAFile);
    r.subject = format;
    return r;
}

FailureReason TruncatedFailure(PicturePart where) {
    FailureReason r(ReasonCode::kTruncated);
    r.detail = int(where);
    return r;
}

FailureReason UnsupportedFailure(PictureProperty what, std::int64_t value) {
    FailureReason r(ReasonCode::kUnsupported);
    r.detail = int(what);
    r.numbers[0] = value;
    return r;
}

FailureReason UnsupportedDepthFailure(int bitsPerPixel, bool withoutPalette) {
    FailureReason r(withoutPalette ? ReasonCode::kUnsupportedDepthNoPalette
                                   : ReasonCode::kUnsupportedDepth);
    r.numbers[0] = bitsPerPixel;
    return r;
}

FailureReason BadSizeFailure(std::int64_t width, std::int64_t height) {
    FailureReason r(ReasonCode::kBadSize);
    r.numbers[0] = width;
    r.numbers[1] = height;
    return r;
}

FailureReason PixelLimitFailure(std::int64_t width, std::int64_t height, std::int64_t limit) {
    FailureReason r(ReasonCode::kOverPixelLimit);
    r.numbers[0] = width;
    r.numbers[1] = height;
    r.numbers[2] = limit;
    return r;
}

FailureReason UnknownPictureTypeFailure(std::string_view extension) {
    FailureReason r(ReasonCode::kUnknownPictureType);
    r.subject = extension;
    return r;
}

FailureReason NotAPictureFailure(std::string_view kinds) {
    FailureReason r(ReasonCode::kNotAPicture);
    r.subject = kinds;
    return r;
}

FailureReason QtReaderFailure(std::string_view text) {
    FailureReason r(ReasonCode::kQtReader);
    r.text = text;
    return r;
}

std::string FillTemplate(const char* text, const std::function<std::string(char)>& fill) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c != '%' || c[1] == 0)
            out += *c;
        else
            out += fill(*++c);
    }
    return out;
}

std::string SystemReason(int error) {
    if (error == kNotRegularFile) return "not a regular file";
    return error != 0 ? std::strerror(error) : "unknown system error";
}

std::string TruncatedReason(std::string_view where) { return "truncated " + std::string(where); }

std::string NotAFileReason(std::string_view format) { return EnglishText(NotAFileFailure(format)); }

std::string UnsupportedDepthReason(int bitsPerPixel) {
    return EnglishText(UnsupportedDepthFailure(bitsPerPixel));
}

std::string UnsupportedReason(std::string_view what, std::int64_t value) {
    return "unsupported " + std::string(what) + ": " + N(value);
}

std::string BadSizeReason(std::int64_t width, std::int64_t height) {
    return EnglishText(BadSizeFailure(width, height));
}

std::string PixelLimitReason(std::int64_t width, std::int64_t height, std::int64_t limit) {
    return EnglishText(PixelLimitFailure(width, height, limit));
}

std::string LibraryReason(std::string_view library, std::string_view message) {
    return EnglishText(LibraryFailure(library, message));
}

std::string EnglishText(const FailureReason& r) {
    const Texts* texts = nullptr;
    for (const Texts& t : kTexts)
        if (t.code == r.code) texts = &t;
    if (!texts) return {};
    const char* words = r.code == ReasonCode::kTooLarge      ? Pick(kLimits, r.detail)
                        : r.code == ReasonCode::kTruncated   ? Pick(kParts, r.detail)
                        : r.code == ReasonCode::kUnsupported ? Pick(kProperties, r.detail)
                                                             : "";
    const int error = r.code == ReasonCode::kSystem ? r.detail : EFBIG;
    return FillTemplate(texts->english, [&](char c) -> std::string {
        switch (c) {
            case 'e':
                return SystemReason(error);
            case 'w':
                return words;
            case 's':
                return r.subject;
            case 't':
                return r.text;
            default:  // '1' to '3'
                return N(r.numbers[std::size_t(c - '1') % 3]);
        }
    });
}

std::string LocalSystemText(int error, std::string_view localeName) {
    if (error <= 0) return {};
    static std::mutex mutex;
    static std::map<std::string, locale_t, std::less<>> locales;
    static const locale_t neutral = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::lock_guard lock(mutex);
    auto found = locales.find(localeName);
    if (found == locales.end())
        found = locales
                    .emplace(std::string(localeName),
                             ::newlocale(LC_ALL_MASK, std::string(localeName).c_str(), locale_t(0)))
                    .first;
    if (!found->second || !neutral) return {};
    const std::string text = ::strerror_l(error, found->second);
    return text != ::strerror_l(error, neutral) ? text : std::string();
}

}  // namespace velorine
