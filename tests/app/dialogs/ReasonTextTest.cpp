// The reasons of the core layers as the desktop program words them: the French of the sources,
// the same words as before the core gave codes alone, and the English translation's.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "AppTestSupport.h"
#include "app/dialogs/ReasonText.h"
#include "platform/FailureReason.h"

using namespace velorine;

namespace {

// Compares the words given to failure reasons and system errors with the sentences expected in
// French and in English. Small factory functions build each FailureReason from a code and its
// details, such as a size, a limit or a library's message, and ReasonText turns it into a
// sentence. System errors go through SystemText, while OwnSystemText gives the program's own words
// for them. EnglishText is printed with a failing row to tell which reason it was. The language is
// French until the last test's LanguageScope.
TEST(ReasonText, EachReasonInFrench) {
    // The system's part of the sentence is asked for and not spelled out, as it can come from the
    // C library or from the program. The rows that use it fix only the limit added in brackets.
    const std::string tooLarge = SystemText(EFBIG).toStdString();
    // A limit passed to FileFailure is worded for EFBIG but not for ENOENT, whose row expects the
    // system's text alone. The pixel limit's row gives both sides of the comparison: 30000 x 30000
    // is 900000000 pixels, above 134217728. A default FailureReason has no words and gives an
    // empty string.
    const struct {
        FailureReason reason;
        // A std::string, since some rows are joined at run time from tooLarge or SystemText. The
        // property rows are whole sentences because French agrees in gender: "taille" takes
        // "prise", "nombre" takes "pris".
        std::string french;
    } cases[] = {
        {SystemFailure(kNotRegularFile), "ce n'est pas un fichier ordinaire"},
        {SystemFailure(0), "erreur système inconnue"},
        {TooLargeFailure(SizeLimit::kFilm), tooLarge + " (un film fait au plus 1 Mio)"},
        {TooLargeFailure(SizeLimit::kProfile), tooLarge + " (un profil fait au plus 1 Mio)"},
        {FileFailure(EFBIG, SizeLimit::kPicture), tooLarge + " (une image fait au plus 2 Gio)"},
        {FileFailure(ENOENT, SizeLimit::kPicture), SystemText(ENOENT).toStdString()},
        {FailureReason(ReasonCode::kOutOfMemory), "mémoire insuffisante"},
        {LibraryFailure("libjpeg", "Not a JPEG file: starts with 0x89 0x50"),
         "libjpeg : Not a JPEG file: starts with 0x89 0x50"},
        {NotAFileFailure("GIF"), "ce n'est pas un fichier GIF"},
        {TruncatedFailure(PicturePart::kHeader), "fichier tronqué dans l'en-tête"},
        {TruncatedFailure(PicturePart::kInfoHeader),
         "fichier tronqué dans l'en-tête d'information"},
        {TruncatedFailure(PicturePart::kBitFieldMasks), "fichier tronqué dans les masques de bits"},
        {TruncatedFailure(PicturePart::kColourTable), "fichier tronqué dans la table des couleurs"},
        {TruncatedFailure(PicturePart::kBeforePixelData), "fichier tronqué avant les pixels"},
        {UnsupportedFailure(PictureProperty::kInfoHeaderSize, 20),
         "taille d'en-tête d'information non prise en charge : 20"},
        {UnsupportedFailure(PictureProperty::kPlaneCount, 3),
         "nombre de plans non pris en charge : 3"},
        {UnsupportedFailure(PictureProperty::kCompression, 4),
         "compression non prise en charge : 4"},
        {UnsupportedFailure(PictureProperty::kPictureType, 7),
         "type d'image non pris en charge : 7"},
        {UnsupportedFailure(PictureProperty::kColourComponents, 4),
         "nombre de composantes de couleur non pris en charge : 4"},
        {UnsupportedDepthFailure(16), "profondeur non prise en charge : 16 bits par pixel"},
        {UnsupportedDepthFailure(4, true),
         "profondeur non prise en charge : 4 bits par pixel sans palette"},
        {BadSizeFailure(0, 7), "taille incorrecte : 0 x 7 pixels"},
        {PixelLimitFailure(30000, 30000, 134217728),
         "au-delà de la limite de pixels : 30000 x 30000 pixels (au plus 134217728)"},
        {FailureReason(ReasonCode::kNoColourTable),
         "pas de table des couleurs pour une image indexée"},
        {FailureReason(ReasonCode::kNoReader), "aucun lecteur pour ce genre d'image"},
        {FailureReason(ReasonCode::kNoWriter), "aucun enregistreur pour ce genre d'image"},
        {FailureReason(ReasonCode::kNoPictureToCopy), "aucune image à copier"},
        {FailureReason(ReasonCode::kNoPictureToWrite), "aucune image à écrire"},
        {FailureReason(ReasonCode::kNoPictureInFile), "aucune image dans le fichier"},
        {FailureReason(ReasonCode::kXpmUnreadable), "les images XPM ne peuvent pas être lues"},
        {UnknownPictureTypeFailure("jpeg"), "type d'image inconnu « .jpeg »"},
        {FailureReason(ReasonCode::kNoExtension), "aucune extension pour dire le type de l'image"},
        {FailureReason(ReasonCode::kGifUnwritable), "les images GIF ne peuvent pas être écrites"},
        {FailureReason(ReasonCode::kHeaderBeyondBlock),
         "l'en-tête de l'image décrit plus d'octets qu'elle n'en contient"},
        {FailureReason(ReasonCode::kRowsBeyondBlock),
         "les lignes de l'image ne tiennent pas dans son bloc"},
        {TooLargeFailure(SizeLimit::kPosterSource), tooLarge + " (une image fait au plus 256 Mio)"},
        {FailureReason(ReasonCode::kEmptyFile), "fichier vide"},
        {NotAPictureFailure("BMP, PNG"),
         "ce n'est pas une image d'un genre que ce programme lit (BMP, PNG)"},
        {QtReaderFailure("Format d'image non support\u00e9"), "Format d'image non support\u00e9"},
        {FailureReason(), ""},
    };
    // The false argument keeps the first letter small, for a reason that follows other words; the
    // calls below leave it out and get a capital.
    for (const auto& c : cases)
        EXPECT_EQ(ReasonText(c.reason, false).toStdString(), c.french) << EnglishText(c.reason);
    // On a line of its own a reason begins with a capital, a library's words as they come.
    EXPECT_EQ(ReasonText(SystemFailure(kNotRegularFile)), "Ce n'est pas un fichier ordinaire");
    // French sets a space before the colon; the English test expects "libjpeg:" without one.
    EXPECT_EQ(ReasonText(LibraryFailure("libpng", "bad")), "libpng : bad");
}

// Where the C library speaks no French (no French locale, or no translations), the system's
// common reasons still reach the desktop program in French: the program's own words.
TEST(ReasonText, TheCommonSystemErrorsHaveFrenchWordsOfTheProgramsOwn) {
    // Each of these errors must have an entry among the program's own words; an error added there
    // can be added here too.
    for (const int error :
         {ENOENT,  EACCES, EISDIR, ENOSPC, EROFS,  EFBIG,  ELOOP,     ENAMETOOLONG,
          ENOTDIR, EEXIST, EIO,    EMFILE, ENFILE, ENOMEM, EPERM,     EBUSY,
          ETXTBSY, EDQUOT, ENXIO,  EAGAIN, EINVAL, EXDEV,  ENOTEMPTY, EOVERFLOW}) {
        // strerror may reuse its buffer on a later call, so its text is copied into a QString at
        // once. It follows the process's locale, and the checks below count on its not being
        // French here.
        const QString c = QString::fromUtf8(std::strerror(error));
        SCOPED_TRACE(c.toStdString());
        // Needed beside the next check: an empty text would also differ from c and pass it.
        EXPECT_FALSE(OwnSystemText(error).isEmpty());
        EXPECT_NE(OwnSystemText(error), c);
        // SystemText may take its French from the C library or from the program; either will do,
        // so only the untranslated text is ruled out.
        EXPECT_NE(SystemText(error), c);
    }
    // Two entries are compared word for word, as the loop shows only that a text exists and
    // differs from the C library's.
    EXPECT_EQ(OwnSystemText(ENOENT), "Aucun fichier ou dossier de ce nom");
    EXPECT_EQ(OwnSystemText(ENOSPC), "Plus de place sur le p\u00e9riph\u00e9rique");
    // An errno without words of the program is the C library's French, or says its number.
    EXPECT_TRUE(OwnSystemText(EDOM).isEmpty());
    // Only a difference can be checked: the text depends on whether the machine has a French
    // locale for the C library.
    EXPECT_NE(SystemText(EDOM), QString::fromUtf8(std::strerror(EDOM)));
}

// In English the system's words are the C library's own, and the program's say the rest.
TEST(ReasonText, InEnglish) {
    // Held to the end of the test, so that it covers every ReasonText and OwnSystemText call
    // below.
    LanguageScope english("en");
    // One row for each way a sentence is made: the system's text, fixed words, a picture part, a
    // property with its value, several numbers, a quoted name and a library's message.
    const struct {
        FailureReason reason;
        const char* english;
    } cases[] = {
        {SystemFailure(EISDIR), "Is a directory"},
        {SystemFailure(kNotRegularFile), "Not a regular file"},
        {TruncatedFailure(PicturePart::kColourTable), "Truncated in the color table"},
        {UnsupportedFailure(PictureProperty::kCompression, 4), "Unsupported compression: 4"},
        {PixelLimitFailure(30000, 30000, 134217728),
         "Over the pixel limit: 30000 x 30000 pixels (at most 134217728)"},
        {UnknownPictureTypeFailure("jpeg"), "Unknown picture type \u201c.jpeg\u201d"},
        {LibraryFailure("libjpeg", "Not a JPEG file"), "libjpeg: Not a JPEG file"},
    };
    // With the second argument left out, the program's sentences begin with a capital, while
    // "libjpeg" keeps its small letter.
    for (const auto& c : cases) EXPECT_EQ(ReasonText(c.reason), c.english) << EnglishText(c.reason);
    // In English too OwnSystemText has words for ENOENT, and does not return the empty text it
    // gives for an error it lacks.
    EXPECT_EQ(OwnSystemText(ENOENT), "No such file or directory");
}

}  // namespace
