#include "platform/FailureReason.h"

#include <locale.h>

#include <cerrno>
#include <cstring>

namespace velorine {

namespace {

std::string N(std::int64_t value) { return std::to_string(value); }

// The English and French words of each detail, in the order of its enumeration.
struct Words {
    const char* english;
    const char* french;
};
constexpr Words kLimits[] = {
    {" (a film has at most 1 MiB)", " (un film fait au plus 1 Mio)"},
    {" (a profile has at most 1 MiB)", " (un profil fait au plus 1 Mio)"},
    {" (a picture has at most 2 GiB)", " (une image fait au plus 2 Gio)"},
    {" (a picture has at most 256 MiB)", " (une image fait au plus 256 Mio)"},
};
constexpr Words kParts[] = {
    {"in the header", "dans l'en-tête"},
    {"in the info header", "dans l'en-tête d'information"},
    {"in the bit-field masks", "dans les masques de bits"},
    {"in the colour table", "dans la table des couleurs"},
    {"before the pixel data", "avant les pixels"},
};
constexpr Words kProperties[] = {
    {"info header size", "taille d'en-tête d'information non prise en charge"},
    {"plane count", "nombre de plans non pris en charge"},
    {"compression", "compression non prise en charge"},
    {"picture type", "type d'image non pris en charge"},
    {"number of colour components", "nombre de composantes de couleur non pris en charge"},
};

template <std::size_t n>
const Words& Pick(const Words (&table)[n], int index) {
    return table[index >= 0 && std::size_t(index) < n ? std::size_t(index) : 0];
}

struct OwnText {
    int error;
    const char* french;
};
// The errno values a user meets when opening, reading and writing files.
constexpr OwnText kOwnFrench[] = {
    {kNotRegularFile, "ce n'est pas un fichier ordinaire"},
    {EPERM, "Opération non permise"},
    {ENOENT, "Aucun fichier ou dossier de ce nom"},
    {EINTR, "Appel système interrompu"},
    {EIO, "Erreur d'entrée-sortie"},
    {ENXIO, "Aucun périphérique ou adresse de ce nom"},
    {EBADF, "Mauvais descripteur de fichier"},
    {EAGAIN, "Ressource temporairement indisponible"},
    {ENOMEM, "Mémoire insuffisante"},
    {EACCES, "Permission refusée"},
    {EBUSY, "Périphérique ou ressource occupé"},
    {EEXIST, "Le fichier existe déjà"},
    {EXDEV, "Lien entre périphériques différents"},
    {ENODEV, "Aucun périphérique de ce nom"},
    {ENOTDIR, "Ce n'est pas un dossier"},
    {EISDIR, "C'est un dossier"},
    {EINVAL, "Argument invalide"},
    {ENFILE, "Trop de fichiers ouverts dans le système"},
    {EMFILE, "Trop de fichiers ouverts"},
    {ETXTBSY, "Fichier texte occupé"},
    {EFBIG, "Fichier trop volumineux"},
    {ENOSPC, "Plus de place sur le périphérique"},
    {ESPIPE, "Recherche impossible dans ce fichier"},
    {EROFS, "Système de fichiers en lecture seule"},
    {EMLINK, "Trop de liens"},
    {ENAMETOOLONG, "Nom de fichier trop long"},
    {ENOTEMPTY, "Le dossier n'est pas vide"},
    {ELOOP, "Trop de niveaux de liens symboliques"},
    {EOVERFLOW, "Valeur trop grande pour le type de données"},
    {ESTALE, "Descripteur de fichier NFS périmé"},
    {EDQUOT, "Quota de disque dépassé"},
};

// The C library's own French text, when the machine has a French locale and the C library's
// translations; empty otherwise (its English text comes back then).
std::string CLibraryFrench(int error) {
    static const locale_t french = [] {
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8"})
            if (locale_t l = ::newlocale(LC_ALL_MASK, name, locale_t(0))) return l;
        return locale_t(0);
    }();
    static const locale_t neutral = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (!french || !neutral) return {};
    const std::string text = ::strerror_l(error, french);
    return text != ::strerror_l(error, neutral) ? text : std::string();
}

std::string SystemFrench(int error) {
    if (error == 0) return "erreur système inconnue";
    if (error != kNotRegularFile) {
        if (std::string text = CLibraryFrench(error); !text.empty()) return text;
    }
    if (const std::string_view own = OwnFrenchSystemText(error); !own.empty())
        return std::string(own);
    return "erreur système " + N(error) + " (" + std::strerror(error) + ")";
}

// Each code's text in both languages: %e the system's text (of the errno, or of EFBIG for a
// file too large), %w the words of the detail, %s the subject, %t the text, %1 to %3 the
// numbers.
struct Texts {
    ReasonCode code;
    const char* english;
    const char* french;
};
constexpr Texts kTexts[] = {
    {ReasonCode::kSystem, "%e", "%e"},
    {ReasonCode::kTooLarge, "%e%w", "%e%w"},
    {ReasonCode::kOutOfMemory, kOutOfMemoryReason.data(), "mémoire insuffisante"},
    {ReasonCode::kLibrary, "%s: %t", "%s : %t"},
    {ReasonCode::kLibraryOutOfMemory, "%s: %t", "%s : %t"},
    {ReasonCode::kNotAFile, "not a %s file", "ce n'est pas un fichier %s"},
    {ReasonCode::kTruncated, "truncated %w", "fichier tronqué %w"},
    {ReasonCode::kUnsupported, "unsupported %w: %1", "%w : %1"},
    {ReasonCode::kUnsupportedDepth, "unsupported depth: %1 bits per pixel",
     "profondeur non prise en charge : %1 bits par pixel"},
    {ReasonCode::kUnsupportedDepthNoPalette,
     "unsupported depth: %1 bits per pixel without a palette",
     "profondeur non prise en charge : %1 bits par pixel sans palette"},
    {ReasonCode::kBadSize, "bad size: %1 x %2 pixels", "taille incorrecte : %1 x %2 pixels"},
    {ReasonCode::kOverPixelLimit, "over the pixel limit: %1 x %2 pixels (at most %3)",
     "au-delà de la limite de pixels : %1 x %2 pixels (au plus %3)"},
    {ReasonCode::kNoColourTable, "no colour table for an indexed picture",
     "pas de table des couleurs pour une image indexée"},
    {ReasonCode::kNoReader, "no reader for this kind of picture",
     "aucun lecteur pour ce genre d'image"},
    {ReasonCode::kNoWriter, "no writer for this kind of picture",
     "aucun enregistreur pour ce genre d'image"},
    {ReasonCode::kNoPictureToCopy, "no picture to copy", "aucune image à copier"},
    {ReasonCode::kNoPictureToWrite, "no picture to write", "aucune image à écrire"},
    {ReasonCode::kNoPictureInFile, "no picture in the file", "aucune image dans le fichier"},
    {ReasonCode::kXpmUnreadable, "XPM pictures cannot be read",
     "les images XPM ne peuvent pas être lues"},
    {ReasonCode::kUnknownPictureType, "unknown picture type \".%s\"",
     "type d'image inconnu « .%s »"},
    {ReasonCode::kNoExtension, "no extension to tell the picture type",
     "aucune extension pour dire le type de l'image"},
    {ReasonCode::kGifUnwritable, "GIF pictures cannot be written",
     "les images GIF ne peuvent pas être écrites"},
    {ReasonCode::kHeaderBeyondBlock, "the picture's header describes more bytes than it holds",
     "l'en-tête de l'image décrit plus d'octets qu'elle n'en contient"},
    {ReasonCode::kRowsBeyondBlock, "the picture's rows do not fit its block",
     "les lignes de l'image ne tiennent pas dans son bloc"},
    {ReasonCode::kEmptyFile, "empty file", "fichier vide"},
    {ReasonCode::kNotAPicture, "not a picture of a kind this program reads (%s)",
     "ce n'est pas une image d'un genre que ce programme lit (%s)"},
    {ReasonCode::kQtReader, "%t", "%t"},
};

std::string Render(const FailureReason& r, bool french) {
    const Texts* texts = nullptr;
    for (const Texts& t : kTexts)
        if (t.code == r.code) texts = &t;
    if (!texts) return {};
    const Words* words = r.code == ReasonCode::kTooLarge      ? &Pick(kLimits, r.detail)
                         : r.code == ReasonCode::kTruncated   ? &Pick(kParts, r.detail)
                         : r.code == ReasonCode::kUnsupported ? &Pick(kProperties, r.detail)
                                                              : nullptr;
    const int error = r.code == ReasonCode::kSystem ? r.detail : EFBIG;
    return FillTemplate(french ? texts->french : texts->english, [&](char c) -> std::string {
        switch (c) {
            case 'e':
                return french ? SystemFrench(error) : SystemReason(error);
            case 'w':
                return words ? (french ? words->french : words->english) : "";
            case 's':
                return r.subject;
            case 't':
                return r.text;
            default:  // '1' to '3'
                return N(r.numbers[std::size_t(c - '1') % 3]);
        }
    });
}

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

std::string_view OwnFrenchSystemText(int error) {
    for (const OwnText& own : kOwnFrench)
        if (own.error == error) return own.french;
    return {};
}

std::string EnglishText(const FailureReason& reason) { return Render(reason, false); }

std::string FrenchText(const FailureReason& reason) { return Render(reason, true); }

}  // namespace velorine
