/*
 * Puts a FailureReason into words in the interface's language. ReasonText chooses a sentence by
 * the reason's code and fills it from the subject, the numbers, the library's text or a phrase
 * that Pick takes from one of the tables. System errors go through SystemText, which tries the C
 * library in the interface's locale, then this program's own table, and ends with a sentence
 * giving the error's number. The tables hold source texts that are translated at each lookup, so a
 * change of language takes effect at the next call.
 */
#include "app/dialogs/ReasonText.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace velorine {

namespace {

// The words of the reasons, in the context "Reasons".
struct Reasons {
    // Gives the struct a static tr() that looks texts up in the context "Reasons". The
    // QT_TRANSLATE_NOOP marks in the tables must name the same context, or their entries would not
    // be found when translated.
    Q_DECLARE_TR_FUNCTIONS(Reasons)
};

// n is deduced from the table, so the bound follows when entries are added. An index outside it
// falls back to the first entry: with the five of kParts, both -1 and 5 give "dans l'en-tête".
template <std::size_t n>
QString Pick(const char* const (&table)[n], int index) {
    return Reasons::tr(table[index >= 0 && std::size_t(index) < n ? std::size_t(index) : 0]);
}

// The words of each detail, in the order of its enumeration.
constexpr const char* kLimits[] = {
    QT_TRANSLATE_NOOP("Reasons", " (un film fait au plus 1 Mio)"),
    QT_TRANSLATE_NOOP("Reasons", " (un profil fait au plus 1 Mio)"),
    QT_TRANSLATE_NOOP("Reasons", " (une image fait au plus 2 Gio)"),
    QT_TRANSLATE_NOOP("Reasons", " (une image fait au plus 256 Mio)"),
};
// These complete "fichier tronqué %1", so each starts with its preposition: detail 3 gives
// "fichier tronqué dans la table des couleurs".
constexpr const char* kParts[] = {
    QT_TRANSLATE_NOOP("Reasons", "dans l'en-tête"),
    QT_TRANSLATE_NOOP("Reasons", "dans l'en-tête d'information"),
    QT_TRANSLATE_NOOP("Reasons", "dans les masques de bits"),
    QT_TRANSLATE_NOOP("Reasons", "dans la table des couleurs"),
    QT_TRANSLATE_NOOP("Reasons", "avant les pixels"),
};
// Each is followed by the offending value: detail 2 with numbers[0] = 4 gives "compression non
// prise en charge : 4".
constexpr const char* kProperties[] = {
    QT_TRANSLATE_NOOP("Reasons", "taille d'en-tête d'information non prise en charge"),
    QT_TRANSLATE_NOOP("Reasons", "nombre de plans non pris en charge"),
    QT_TRANSLATE_NOOP("Reasons", "compression non prise en charge"),
    QT_TRANSLATE_NOOP("Reasons", "type d'image non pris en charge"),
    QT_TRANSLATE_NOOP("Reasons", "nombre de composantes de couleur non pris en charge"),
};

struct OwnText {
    // An errno value, or kNotRegularFile, which is the program's own code.
    int error;
    // The untranslated source text; OwnSystemText translates it when it is asked for.
    const char* text;
};
// The errno values a user meets when opening, reading and writing files.
constexpr OwnText kOwnTexts[] = {
    {kNotRegularFile, QT_TRANSLATE_NOOP("Reasons", "ce n'est pas un fichier ordinaire")},
    {EPERM, QT_TRANSLATE_NOOP("Reasons", "Opération non permise")},
    {ENOENT, QT_TRANSLATE_NOOP("Reasons", "Aucun fichier ou dossier de ce nom")},
    {EINTR, QT_TRANSLATE_NOOP("Reasons", "Appel système interrompu")},
    {EIO, QT_TRANSLATE_NOOP("Reasons", "Erreur d'entrée-sortie")},
    {ENXIO, QT_TRANSLATE_NOOP("Reasons", "Aucun périphérique ou adresse de ce nom")},
    {EBADF, QT_TRANSLATE_NOOP("Reasons", "Mauvais descripteur de fichier")},
    {EAGAIN, QT_TRANSLATE_NOOP("Reasons", "Ressource temporairement indisponible")},
    {ENOMEM, QT_TRANSLATE_NOOP("Reasons", "Mémoire insuffisante")},
    {EACCES, QT_TRANSLATE_NOOP("Reasons", "Permission refusée")},
    {EBUSY, QT_TRANSLATE_NOOP("Reasons", "Périphérique ou ressource occupé")},
    {EEXIST, QT_TRANSLATE_NOOP("Reasons", "Le fichier existe déjà")},
    {EXDEV, QT_TRANSLATE_NOOP("Reasons", "Lien entre périphériques différents")},
    {ENODEV, QT_TRANSLATE_NOOP("Reasons", "Aucun périphérique de ce nom")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Reasons", "Ce n'est pas un dossier")},
    {EISDIR, QT_TRANSLATE_NOOP("Reasons", "C'est un dossier")},
    {EINVAL, QT_TRANSLATE_NOOP("Reasons", "Argument invalide")},
    {ENFILE, QT_TRANSLATE_NOOP("Reasons", "Trop de fichiers ouverts dans le système")},
    {EMFILE, QT_TRANSLATE_NOOP("Reasons", "Trop de fichiers ouverts")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Reasons", "Fichier texte occupé")},
    {EFBIG, QT_TRANSLATE_NOOP("Reasons", "Fichier trop volumineux")},
    {ENOSPC, QT_TRANSLATE_NOOP("Reasons", "Plus de place sur le périphérique")},
    {ESPIPE, QT_TRANSLATE_NOOP("Reasons", "Recherche impossible dans ce fichier")},
    {EROFS, QT_TRANSLATE_NOOP("Reasons", "Système de fichiers en lecture seule")},
    {EMLINK, QT_TRANSLATE_NOOP("Reasons", "Trop de liens")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Reasons", "Nom de fichier trop long")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("Reasons", "Le dossier n'est pas vide")},
    {ELOOP, QT_TRANSLATE_NOOP("Reasons", "Trop de niveaux de liens symboliques")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("Reasons", "Valeur trop grande pour le type de données")},
    {ESTALE, QT_TRANSLATE_NOOP("Reasons", "Descripteur de fichier NFS périmé")},
    {EDQUOT, QT_TRANSLATE_NOOP("Reasons", "Quota de disque dépassé")},
};

// The C library's text in the interface's language, when the machine has its locale.
QString CLibraryText(int error) {
    // A name such as "fr_FR", tried as "fr_FR.UTF-8" and then "fr_FR.utf8", since systems spell
    // the encoding differently.
    const QString locale = QLocale().name();
    for (const QString& name :
         {locale + QStringLiteral(".UTF-8"), locale + QStringLiteral(".utf8")})
        if (const std::string text = LocalSystemText(error, name.toStdString()); !text.empty())
            return QString::fromStdString(text);
    // Empty tells SystemText to look elsewhere.
    return {};
}

}  // namespace

// Gives an empty string for an error that the table does not list; SystemText then falls back on
// the number.
QString OwnSystemText(int error) {
    for (const OwnText& own : kOwnTexts)
        if (own.error == error) return Reasons::tr(own.text);
    return {};
}

QString SystemText(int error) {
    // Zero means no error to the C library, whose text for it would read as a success, so it is
    // answered before any lookup.
    if (error == 0) return Reasons::tr("erreur système inconnue");
    // kNotRegularFile is unknown to the C library, so it goes straight to the program's own table.
    if (error != kNotRegularFile) {
        if (QString text = CLibraryText(error); !text.isEmpty()) return text;
        // The C library's own words are English.
        if (QLocale().language() == QLocale::English)
            return QString::fromUtf8(std::strerror(error));
    }
    // Reached when the interface is not in English and the C library had no text for its locale:
    // ENOSPC then gives "Plus de place sur le périphérique".
    if (QString own = OwnSystemText(error); !own.isEmpty()) return own;
    // The number identifies the error whatever language strerror answers in.
    return Reasons::tr("erreur système %1 (%2)")
        .arg(error)
        .arg(QString::fromUtf8(std::strerror(error)));
}

// The code decides which fields of r count: detail is a system error for kSystem but an index into
// a table for kTooLarge, kTruncated and kUnsupported. ownLine asks for a capital, for a text that
// stands by itself rather than inside a sentence.
QString ReasonText(const FailureReason& r, bool ownLine) {
    // Plain digits without grouping, so 20000 stays "20000". The index must exist in r.numbers;
    // the cases below go up to 2.
    const auto n = [&r](int i) { return QString::number(r.numbers[i]); };
    const QString subject = QString::fromStdString(r.subject);
    QString text;
    // There is no default: a code without a case here would leave the text empty, as kNone does.
    switch (r.code) {
        case ReasonCode::kNone:
            break;
        case ReasonCode::kSystem:
            text = SystemText(r.detail);
            break;
        case ReasonCode::kTooLarge:
            // The limit is appended as it stands, which is why the entries of kLimits begin with a
            // space: "Fichier trop volumineux (un film fait au plus 1 Mio)" for detail 0.
            text = SystemText(EFBIG) + Pick(kLimits, r.detail);
            break;
        case ReasonCode::kOutOfMemory:
            text = Reasons::tr("mémoire insuffisante");
            break;
        case ReasonCode::kLibrary:
        case ReasonCode::kLibraryOutOfMemory:
            // Both values go into a single arg() call, so a "%1" or "%2" inside the library's
            // message stays as written; chained calls would substitute into it.
            text = Reasons::tr("%1 : %2").arg(subject, QString::fromStdString(r.text));
            break;
        case ReasonCode::kNotAFile:
            text = Reasons::tr("ce n'est pas un fichier %1").arg(subject);
            break;
        case ReasonCode::kTruncated:
            text = Reasons::tr("fichier tronqué %1").arg(Pick(kParts, r.detail));
            break;
        case ReasonCode::kUnsupported:
            text = Reasons::tr("%1 : %2").arg(Pick(kProperties, r.detail), n(0));
            break;
        case ReasonCode::kUnsupportedDepth:
            text = Reasons::tr("profondeur non prise en charge : %1 bits par pixel").arg(n(0));
            break;
        case ReasonCode::kUnsupportedDepthNoPalette:
            text = Reasons::tr("profondeur non prise en charge : %1 bits par pixel sans palette")
                       .arg(n(0));
            break;
        case ReasonCode::kBadSize:
            text = Reasons::tr("taille incorrecte : %1 x %2 pixels").arg(n(0), n(1));
            break;
        case ReasonCode::kOverPixelLimit:
            // Needs three numbers: {20000, 30000, 500000000} reads "20000 x 30000 pixels (au plus
            // 500000000)".
            text = Reasons::tr("au-delà de la limite de pixels : %1 x %2 pixels (au plus %3)")
                       .arg(n(0), n(1), n(2));
            break;
        case ReasonCode::kNoColourTable:
            text = Reasons::tr("pas de table des couleurs pour une image indexée");
            break;
        case ReasonCode::kNoReader:
            text = Reasons::tr("aucun lecteur pour ce genre d'image");
            break;
        case ReasonCode::kNoWriter:
            text = Reasons::tr("aucun enregistreur pour ce genre d'image");
            break;
        case ReasonCode::kNoPictureToCopy:
            text = Reasons::tr("aucune image à copier");
            break;
        case ReasonCode::kNoPictureToWrite:
            text = Reasons::tr("aucune image à écrire");
            break;
        case ReasonCode::kNoPictureInFile:
            text = Reasons::tr("aucune image dans le fichier");
            break;
        case ReasonCode::kXpmUnreadable:
            text = Reasons::tr("les images XPM ne peuvent pas être lues");
            break;
        case ReasonCode::kUnknownPictureType:
            // The sentence supplies the dot, so subject is expected without one: "abc" is shown as
            // ".abc".
            text = Reasons::tr("type d'image inconnu « .%1 »").arg(subject);
            break;
        case ReasonCode::kNoExtension:
            text = Reasons::tr("aucune extension pour dire le type de l'image");
            break;
        case ReasonCode::kGifUnwritable:
            text = Reasons::tr("les images GIF ne peuvent pas être écrites");
            break;
        case ReasonCode::kHeaderBeyondBlock:
            text = Reasons::tr("l'en-tête de l'image décrit plus d'octets qu'elle n'en contient");
            break;
        case ReasonCode::kRowsBeyondBlock:
            text = Reasons::tr("les lignes de l'image ne tiennent pas dans son bloc");
            break;
        case ReasonCode::kEmptyFile:
            text = Reasons::tr("fichier vide");
            break;
        case ReasonCode::kNotAPicture:
            text = Reasons::tr("ce n'est pas une image d'un genre que ce programme lit (%1)")
                       .arg(subject);
            break;
        case ReasonCode::kQtReader:
            // Qt's message is passed on as received, without translation here.
            text = QString::fromStdString(r.text);
            break;
    }
    // These two texts begin with the subject, a name whose spelling must stay: a capital would
    // turn "libpng" into "Libpng".
    const bool library =
        r.code == ReasonCode::kLibrary || r.code == ReasonCode::kLibraryOutOfMemory;
    // The test for empty text protects text[0], which does not exist for kNone or for an empty
    // message from Qt's reader.
    if (ownLine && !library && !text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace velorine
