// A failure's reason in no language, rendered in English for the tools (the words scripts have
// always read); the desktop program's words are tested with it (tests/app/dialogs).
#include <gtest/gtest.h>

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/FailureReason.h"
#include "support/ReasonPrinting.h"

using namespace velorine;

namespace {

std::string Strerror(int error) { return std::strerror(error); }

TEST(FailureReasonText, EachReasonInTheToolsEnglish) {
    const struct {
        FailureReason reason;
        std::string english;
    } cases[] = {
        {SystemFailure(kNotRegularFile), "not a regular file"},
        {SystemFailure(0), "unknown system error"},
        {TooLargeFailure(SizeLimit::kFilm), Strerror(EFBIG) + " (a film has at most 1 MiB)"},
        {TooLargeFailure(SizeLimit::kProfile), Strerror(EFBIG) + " (a profile has at most 1 MiB)"},
        {FileFailure(EFBIG, SizeLimit::kPicture),
         Strerror(EFBIG) + " (a picture has at most 2 GiB)"},
        {FileFailure(ENOENT, SizeLimit::kPicture), Strerror(ENOENT)},
        {FailureReason(ReasonCode::kOutOfMemory), "out of memory"},
        {LibraryFailure("libjpeg", "Not a JPEG file: starts with 0x89 0x50"),
         "libjpeg: Not a JPEG file: starts with 0x89 0x50"},
        // A library short of memory says so in its own words, as it always did.
        {LibraryOutOfMemory("libjpeg", "Insufficient memory (case 4)"),
         "libjpeg: Insufficient memory (case 4)"},
        {NotAFileFailure("GIF"), "not a GIF file"},
        {TruncatedFailure(PicturePart::kHeader), "truncated in the header"},
        {TruncatedFailure(PicturePart::kInfoHeader), "truncated in the info header"},
        {TruncatedFailure(PicturePart::kBitFieldMasks), "truncated in the bit-field masks"},
        {TruncatedFailure(PicturePart::kColourTable), "truncated in the colour table"},
        {TruncatedFailure(PicturePart::kBeforePixelData), "truncated before the pixel data"},
        {UnsupportedFailure(PictureProperty::kInfoHeaderSize, 20),
         "unsupported info header size: 20"},
        {UnsupportedFailure(PictureProperty::kPlaneCount, 3), "unsupported plane count: 3"},
        {UnsupportedFailure(PictureProperty::kCompression, 4), "unsupported compression: 4"},
        {UnsupportedFailure(PictureProperty::kPictureType, 7), "unsupported picture type: 7"},
        {UnsupportedFailure(PictureProperty::kColourComponents, 4),
         "unsupported number of colour components: 4"},
        {UnsupportedDepthFailure(16), "unsupported depth: 16 bits per pixel"},
        {UnsupportedDepthFailure(4, true), "unsupported depth: 4 bits per pixel without a palette"},
        {BadSizeFailure(0, 7), "bad size: 0 x 7 pixels"},
        {PixelLimitFailure(30000, 30000, 134217728),
         "over the pixel limit: 30000 x 30000 pixels (at most 134217728)"},
        {FailureReason(ReasonCode::kNoColourTable), "no colour table for an indexed picture"},
        {FailureReason(ReasonCode::kNoReader), "no reader for this kind of picture"},
        {FailureReason(ReasonCode::kNoWriter), "no writer for this kind of picture"},
        {FailureReason(ReasonCode::kNoPictureToCopy), "no picture to copy"},
        {FailureReason(ReasonCode::kNoPictureToWrite), "no picture to write"},
        {FailureReason(ReasonCode::kNoPictureInFile), "no picture in the file"},
        {FailureReason(ReasonCode::kXpmUnreadable), "XPM pictures cannot be read"},
        {UnknownPictureTypeFailure("jpeg"), "unknown picture type \".jpeg\""},
        {FailureReason(ReasonCode::kNoExtension), "no extension to tell the picture type"},
        {FailureReason(ReasonCode::kGifUnwritable), "GIF pictures cannot be written"},
        {FailureReason(ReasonCode::kHeaderBeyondBlock),
         "the picture's header describes more bytes than it holds"},
        {FailureReason(ReasonCode::kRowsBeyondBlock), "the picture's rows do not fit its block"},
        {TooLargeFailure(SizeLimit::kPosterSource),
         Strerror(EFBIG) + " (a picture has at most 256 MiB)"},
        {FailureReason(ReasonCode::kEmptyFile), "empty file"},
        {NotAPictureFailure("BMP, PNG"), "not a picture of a kind this program reads (BMP, PNG)"},
        {QtReaderFailure("Format d'image non support\u00e9"), "Format d'image non support\u00e9"},
        {FailureReason(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EnglishText(c.reason), c.english);
    EXPECT_EQ(SystemReason(EISDIR), Strerror(EISDIR));
    EXPECT_EQ(SystemReason(kNotRegularFile), "not a regular file");
    // The text forms give the same words.
    EXPECT_EQ(TruncatedReason("in the colour table"),
              EnglishText(TruncatedFailure(PicturePart::kColourTable)));
    EXPECT_EQ(UnsupportedReason("compression", 4),
              EnglishText(UnsupportedFailure(PictureProperty::kCompression, 4)));
    EXPECT_EQ(std::string(kOutOfMemoryReason),
              EnglishText(FailureReason(ReasonCode::kOutOfMemory)));
    // Told by their code, whatever the words.
    EXPECT_TRUE(IsOutOfMemory(FailureReason(ReasonCode::kOutOfMemory)));
    EXPECT_TRUE(IsOutOfMemory(LibraryOutOfMemory("libpng", "out of memory")));
    EXPECT_FALSE(IsOutOfMemory(LibraryFailure("libjpeg", "Insufficient memory (case 4)")));
}

// The C library's words in another locale: its translation where the machine has the locale,
// nothing where it has not or where the words would be its English ones.
TEST(FailureReasonText, TheCLibrarySpeaksTheLocalesItHas) {
    if (locale_t french = ::newlocale(LC_ALL_MASK, "fr_FR.UTF-8", locale_t(0))) {
        const std::string text = ::strerror_l(ENOENT, french);
        ::freelocale(french);
        if (text != Strerror(ENOENT)) {
            EXPECT_EQ(LocalSystemText(ENOENT, "fr_FR.UTF-8"), text);
        }
    }
    EXPECT_EQ(LocalSystemText(ENOENT, "C"), "");
    EXPECT_EQ(LocalSystemText(ENOENT, "xx_NOWHERE.UTF-8"), "");
    EXPECT_EQ(LocalSystemText(kNotRegularFile, "fr_FR.UTF-8"), "");
    EXPECT_EQ(LocalSystemText(0, "fr_FR.UTF-8"), "");
}

}  // namespace
