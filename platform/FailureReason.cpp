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

std::string PixelsText(const FailureReason& r) { return N(r.numbers[0]) + " x " + N(r.numbers[1]); }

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

std::string SystemReason(int error) {
    if (error == kNotRegularFile) return "not a regular file";
    return error != 0 ? std::strerror(error) : "unknown system error";
}

std::string_view OwnFrenchSystemText(int error) {
    for (const OwnText& own : kOwnFrench)
        if (own.error == error) return own.french;
    return {};
}

std::string EnglishText(const FailureReason& r) {
    switch (r.code) {
        case ReasonCode::kNone:
            return {};
        case ReasonCode::kSystem:
            return SystemReason(r.detail);
        case ReasonCode::kTooLarge:
            return SystemReason(EFBIG) + Pick(kLimits, r.detail).english;
        case ReasonCode::kOutOfMemory:
            return "out of memory";
        case ReasonCode::kLibrary:
            return r.subject + ": " + r.text;
        case ReasonCode::kNotAFile:
            return "not a " + r.subject + " file";
        case ReasonCode::kTruncated:
            return std::string("truncated ") + Pick(kParts, r.detail).english;
        case ReasonCode::kUnsupported:
            return std::string("unsupported ") + Pick(kProperties, r.detail).english + ": " +
                   N(r.numbers[0]);
        case ReasonCode::kUnsupportedDepth:
            return "unsupported depth: " + N(r.numbers[0]) + " bits per pixel";
        case ReasonCode::kUnsupportedDepthNoPalette:
            return "unsupported depth: " + N(r.numbers[0]) + " bits per pixel without a palette";
        case ReasonCode::kBadSize:
            return "bad size: " + PixelsText(r) + " pixels";
        case ReasonCode::kOverPixelLimit:
            return "over the pixel limit: " + PixelsText(r) + " pixels (at most " +
                   N(r.numbers[2]) + ")";
        case ReasonCode::kNoColourTable:
            return "no colour table for an indexed picture";
        case ReasonCode::kNoReader:
            return "no reader for this kind of picture";
        case ReasonCode::kNoWriter:
            return "no writer for this kind of picture";
        case ReasonCode::kNoPictureToCopy:
            return "no picture to copy";
        case ReasonCode::kNoPictureToWrite:
            return "no picture to write";
        case ReasonCode::kNoPictureInFile:
            return "no picture in the file";
        case ReasonCode::kXpmUnreadable:
            return "XPM pictures cannot be read";
        case ReasonCode::kUnknownPictureType:
            return "unknown picture type \"." + r.subject + "\"";
        case ReasonCode::kNoExtension:
            return "no extension to tell the picture type";
        case ReasonCode::kGifUnwritable:
            return "GIF pictures cannot be written";
        case ReasonCode::kHeaderBeyondBlock:
            return "the picture's header describes more bytes than it holds";
        case ReasonCode::kRowsBeyondBlock:
            return "the picture's rows do not fit its block";
    }
    return {};
}

std::string FrenchText(const FailureReason& r) {
    switch (r.code) {
        case ReasonCode::kNone:
            return {};
        case ReasonCode::kSystem:
            return SystemFrench(r.detail);
        case ReasonCode::kTooLarge:
            return SystemFrench(EFBIG) + Pick(kLimits, r.detail).french;
        case ReasonCode::kOutOfMemory:
            return "mémoire insuffisante";
        case ReasonCode::kLibrary:
            return r.subject + " : " + r.text;
        case ReasonCode::kNotAFile:
            return "ce n'est pas un fichier " + r.subject;
        case ReasonCode::kTruncated:
            return std::string("fichier tronqué ") + Pick(kParts, r.detail).french;
        case ReasonCode::kUnsupported:
            return Pick(kProperties, r.detail).french + std::string(" : ") + N(r.numbers[0]);
        case ReasonCode::kUnsupportedDepth:
            return "profondeur non prise en charge : " + N(r.numbers[0]) + " bits par pixel";
        case ReasonCode::kUnsupportedDepthNoPalette:
            return "profondeur non prise en charge : " + N(r.numbers[0]) +
                   " bits par pixel sans palette";
        case ReasonCode::kBadSize:
            return "taille incorrecte : " + PixelsText(r) + " pixels";
        case ReasonCode::kOverPixelLimit:
            return "au-delà de la limite de pixels : " + PixelsText(r) + " pixels (au plus " +
                   N(r.numbers[2]) + ")";
        case ReasonCode::kNoColourTable:
            return "pas de table des couleurs pour une image indexée";
        case ReasonCode::kNoReader:
            return "aucun lecteur pour ce genre d'image";
        case ReasonCode::kNoWriter:
            return "aucun enregistreur pour ce genre d'image";
        case ReasonCode::kNoPictureToCopy:
            return "aucune image à copier";
        case ReasonCode::kNoPictureToWrite:
            return "aucune image à écrire";
        case ReasonCode::kNoPictureInFile:
            return "aucune image dans le fichier";
        case ReasonCode::kXpmUnreadable:
            return "les images XPM ne peuvent pas être lues";
        case ReasonCode::kUnknownPictureType:
            return "type d'image inconnu « ." + r.subject + " »";
        case ReasonCode::kNoExtension:
            return "aucune extension pour dire le type de l'image";
        case ReasonCode::kGifUnwritable:
            return "les images GIF ne peuvent pas être écrites";
        case ReasonCode::kHeaderBeyondBlock:
            return "l'en-tête de l'image décrit plus d'octets qu'elle n'en contient";
        case ReasonCode::kRowsBeyondBlock:
            return "les lignes de l'image ne tiennent pas dans son bloc";
    }
    return {};
}

}  // namespace velorine
