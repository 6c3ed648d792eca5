// A failure's reason in no language, rendered in English for the tools (the words scripts have
// always read) and in French for the desktop program.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/FailureReason.h"
#include "support/ReasonPrinting.h"

using namespace velorine;

namespace {

std::string Strerror(int error) { return std::strerror(error); }

TEST(FailureReasonText, EachReasonInTheToolsEnglishAndInFrench) {
    const std::string tooLarge = FrenchText(SystemFailure(EFBIG));
    const struct {
        FailureReason reason;
        std::string english, french;
    } cases[] = {
        {SystemFailure(kNotRegularFile), "not a regular file", "ce n'est pas un fichier ordinaire"},
        {SystemFailure(0), "unknown system error", "erreur système inconnue"},
        {TooLargeFailure(SizeLimit::kFilm), Strerror(EFBIG) + " (a film has at most 1 MiB)",
         tooLarge + " (un film fait au plus 1 Mio)"},
        {TooLargeFailure(SizeLimit::kProfile), Strerror(EFBIG) + " (a profile has at most 1 MiB)",
         tooLarge + " (un profil fait au plus 1 Mio)"},
        {FileFailure(EFBIG, SizeLimit::kPicture),
         Strerror(EFBIG) + " (a picture has at most 2 GiB)",
         tooLarge + " (une image fait au plus 2 Gio)"},
        {FileFailure(ENOENT, SizeLimit::kPicture), Strerror(ENOENT),
         FrenchText(SystemFailure(ENOENT))},
        {FailureReason(ReasonCode::kOutOfMemory), "out of memory", "mémoire insuffisante"},
        {LibraryFailure("libjpeg", "Not a JPEG file: starts with 0x89 0x50"),
         "libjpeg: Not a JPEG file: starts with 0x89 0x50",
         "libjpeg : Not a JPEG file: starts with 0x89 0x50"},
        // A library short of memory says so in its own words, as it always did.
        {LibraryOutOfMemory("libjpeg", "Insufficient memory (case 4)"),
         "libjpeg: Insufficient memory (case 4)", "libjpeg : Insufficient memory (case 4)"},
        {NotAFileFailure("GIF"), "not a GIF file", "ce n'est pas un fichier GIF"},
        {TruncatedFailure(PicturePart::kHeader), "truncated in the header",
         "fichier tronqué dans l'en-tête"},
        {TruncatedFailure(PicturePart::kInfoHeader), "truncated in the info header",
         "fichier tronqué dans l'en-tête d'information"},
        {TruncatedFailure(PicturePart::kBitFieldMasks), "truncated in the bit-field masks",
         "fichier tronqué dans les masques de bits"},
        {TruncatedFailure(PicturePart::kColourTable), "truncated in the colour table",
         "fichier tronqué dans la table des couleurs"},
        {TruncatedFailure(PicturePart::kBeforePixelData), "truncated before the pixel data",
         "fichier tronqué avant les pixels"},
        {UnsupportedFailure(PictureProperty::kInfoHeaderSize, 20),
         "unsupported info header size: 20",
         "taille d'en-tête d'information non prise en charge : 20"},
        {UnsupportedFailure(PictureProperty::kPlaneCount, 3), "unsupported plane count: 3",
         "nombre de plans non pris en charge : 3"},
        {UnsupportedFailure(PictureProperty::kCompression, 4), "unsupported compression: 4",
         "compression non prise en charge : 4"},
        {UnsupportedFailure(PictureProperty::kPictureType, 7), "unsupported picture type: 7",
         "type d'image non pris en charge : 7"},
        {UnsupportedFailure(PictureProperty::kColourComponents, 4),
         "unsupported number of colour components: 4",
         "nombre de composantes de couleur non pris en charge : 4"},
        {UnsupportedDepthFailure(16), "unsupported depth: 16 bits per pixel",
         "profondeur non prise en charge : 16 bits par pixel"},
        {UnsupportedDepthFailure(4, true), "unsupported depth: 4 bits per pixel without a palette",
         "profondeur non prise en charge : 4 bits par pixel sans palette"},
        {BadSizeFailure(0, 7), "bad size: 0 x 7 pixels", "taille incorrecte : 0 x 7 pixels"},
        {PixelLimitFailure(30000, 30000, 134217728),
         "over the pixel limit: 30000 x 30000 pixels (at most 134217728)",
         "au-delà de la limite de pixels : 30000 x 30000 pixels (au plus 134217728)"},
        {FailureReason(ReasonCode::kNoColourTable), "no colour table for an indexed picture",
         "pas de table des couleurs pour une image indexée"},
        {FailureReason(ReasonCode::kNoReader), "no reader for this kind of picture",
         "aucun lecteur pour ce genre d'image"},
        {FailureReason(ReasonCode::kNoWriter), "no writer for this kind of picture",
         "aucun enregistreur pour ce genre d'image"},
        {FailureReason(ReasonCode::kNoPictureToCopy), "no picture to copy",
         "aucune image à copier"},
        {FailureReason(ReasonCode::kNoPictureToWrite), "no picture to write",
         "aucune image à écrire"},
        {FailureReason(ReasonCode::kNoPictureInFile), "no picture in the file",
         "aucune image dans le fichier"},
        {FailureReason(ReasonCode::kXpmUnreadable), "XPM pictures cannot be read",
         "les images XPM ne peuvent pas être lues"},
        {UnknownPictureTypeFailure("jpeg"), "unknown picture type \".jpeg\"",
         "type d'image inconnu « .jpeg »"},
        {FailureReason(ReasonCode::kNoExtension), "no extension to tell the picture type",
         "aucune extension pour dire le type de l'image"},
        {FailureReason(ReasonCode::kGifUnwritable), "GIF pictures cannot be written",
         "les images GIF ne peuvent pas être écrites"},
        {FailureReason(ReasonCode::kHeaderBeyondBlock),
         "the picture's header describes more bytes than it holds",
         "l'en-tête de l'image décrit plus d'octets qu'elle n'en contient"},
        {FailureReason(ReasonCode::kRowsBeyondBlock), "the picture's rows do not fit its block",
         "les lignes de l'image ne tiennent pas dans son bloc"},
        {TooLargeFailure(SizeLimit::kPosterSource),
         Strerror(EFBIG) + " (a picture has at most 256 MiB)",
         tooLarge + " (une image fait au plus 256 Mio)"},
        {FailureReason(ReasonCode::kEmptyFile), "empty file", "fichier vide"},
        {NotAPictureFailure("BMP, PNG"), "not a picture of a kind this program reads (BMP, PNG)",
         "ce n'est pas une image d'un genre que ce programme lit (BMP, PNG)"},
        {QtReaderFailure("Format d'image non support\u00e9"), "Format d'image non support\u00e9",
         "Format d'image non support\u00e9"},
        {FailureReason(), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishText(c.reason), c.english);
        EXPECT_EQ(FrenchText(c.reason), c.french) << c.english;
    }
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

// Where the C library speaks no French (no French locale, or no translations), the system's
// common reasons still reach the desktop program in French: our own words.
TEST(FailureReasonText, TheCommonSystemErrorsHaveFrenchWordsOfOurOwn) {
    for (const int error :
         {ENOENT,  EACCES, EISDIR, ENOSPC, EROFS,  EFBIG,  ELOOP,     ENAMETOOLONG,
          ENOTDIR, EEXIST, EIO,    EMFILE, ENFILE, ENOMEM, EPERM,     EBUSY,
          ETXTBSY, EDQUOT, ENXIO,  EAGAIN, EINVAL, EXDEV,  ENOTEMPTY, EOVERFLOW}) {
        SCOPED_TRACE(Strerror(error));
        EXPECT_FALSE(OwnFrenchSystemText(error).empty());
        EXPECT_NE(OwnFrenchSystemText(error), Strerror(error));
        EXPECT_NE(FrenchText(SystemFailure(error)), Strerror(error));
    }
    EXPECT_EQ(OwnFrenchSystemText(ENOENT), "Aucun fichier ou dossier de ce nom");
    EXPECT_EQ(OwnFrenchSystemText(ENOSPC), "Plus de place sur le périphérique");
    // An errno without words of ours says its number and the C library's text.
    EXPECT_TRUE(OwnFrenchSystemText(EDOM).empty());
    EXPECT_NE(FrenchText(SystemFailure(EDOM)), Strerror(EDOM));
}

}  // namespace
