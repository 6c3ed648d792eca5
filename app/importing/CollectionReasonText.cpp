/*
 * Turns the reason codes of the collection readers and the import into sentences in the
 * interface's language. Said chooses a sentence by code and fills it from the reason's subject,
 * numbers or cause; CollectionReasonText puts the archive member in front of it, and WarningLine
 * joins two such texts with the entry they concern. Nothing is kept between calls: each sentence
 * is looked up when asked for, so it follows the translation installed at that moment.
 */
#include "app/importing/CollectionReasonText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamReader>
#include <utility>

#include "app/dialogs/ReasonText.h"

namespace velorine {

namespace {

// The words of the collections' reasons, in the context "CollectionReasons".
struct CollectionReasons {
    // Gives the struct a static tr() in the context "CollectionReasons". The QT_TRANSLATE_NOOP
    // strings of the table must name the same context, or tr(words) would miss their translation
    // and show the French source text.
    Q_DECLARE_TR_FUNCTIONS(CollectionReasons)
};

// Tellico's collection types other than video (3).
constexpr std::pair<const char*, const char*> kTellicoTypes[] = {
    {"1", QT_TRANSLATE_NOOP("CollectionReasons", "une collection personnalisée")},
    {"2", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de livres")},
    {"4", QT_TRANSLATE_NOOP("CollectionReasons", "une collection musicale")},
    {"5", QT_TRANSLATE_NOOP("CollectionReasons", "une bibliographie")},
    {"6", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de bandes dessinées")},
    {"7", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de vins")},
    {"8", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de pièces")},
    {"9", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de timbres")},
    {"10", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de cartes à collectionner")},
    {"11", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de jeux vidéo")},
    {"12", QT_TRANSLATE_NOOP("CollectionReasons", "un catalogue de fichiers")},
    {"13", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de jeux de société")},
};

// The type is compared as text, so "02" is not "2" and gets the general words. The table holds
// source strings that are only marked for translation; they are translated here, at the call.
QString TellicoTypeWords(const std::string& type) {
    for (const auto& [number, words] : kTellicoTypes)
        if (type == number) return CollectionReasons::tr(words);
    // A type the table lacks still reads well, since the caller adds the number: "14" gives "une
    // collection Tellico (type 14), et non une collection vidéo".
    return CollectionReasons::tr("une collection");
}

// Qt words its reasons for malformed XML itself, in the language of its translation at the
// time the file was read: English keeps them; another language says their kind, as French
// always has.
QString XmlErrorWords(const CollectionReason& r) {
    // Tests the default QLocale, not the translator in use: the two must agree, or a sentence in
    // one language would end in words of another.
    if (QLocale().language() == QLocale::English) return QString::fromStdString(r.text);
    // detail carries the reader's error kind as a number, cast back here. A kind without a case
    // falls through to the general "erreur XML".
    switch (QXmlStreamReader::Error(r.detail)) {
        case QXmlStreamReader::NotWellFormedError:
            return CollectionReasons::tr("XML mal formé");
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return CollectionReasons::tr("le document s'arrête avant sa fin");
        case QXmlStreamReader::UnexpectedElementError:
            return CollectionReasons::tr("élément inattendu");
        case QXmlStreamReader::CustomError:
            // Raised by XmlInput alone, for a document type declaration of its own.
            return CollectionReasons::tr(
                "une déclaration de type de document qui déclare ses propres "
                "entités n'est pas lue");
        // No kind was recorded, so the general words after the switch are used.
        case QXmlStreamReader::NoError:
            break;
    }
    return CollectionReasons::tr("erreur XML");
}

// What subject, numbers and cause mean depends on the code, so whoever raises a reason must fill
// the fields its case reads, in the order it reads them.
QString Said(const CollectionReason& r) {
    const QString s = QString::fromStdString(r.subject);
    // Both numbers are made into text whatever the code, without digit grouping: 1000 reads
    // "1000".
    const QString first = QString::number(r.numbers[0]), second = QString::number(r.numbers[1]);
    // There is no default, so a compiler that checks switches over enums can point out a code
    // added without words. Such a code would otherwise give an empty sentence.
    switch (r.code) {
        case CollectionCode::kNone:
            break;
        case CollectionCode::kCause:
            return ReasonText(r.cause, false);
        // The 64 Mio is part of the sentence here, in kTextTooLarge and in kPictureTooLarge, not
        // taken from numbers. If one of these limits changes, the sentence and its translations
        // must change with it.
        case CollectionCode::kCollectionTooLarge:
            return CollectionReasons::tr("%1 (une collection XML ou CSV fait au plus 64 Mio)")
                .arg(ReasonText(r.cause, false));
        case CollectionCode::kNotCollectionFile:
            return CollectionReasons::tr(
                "ce n'est pas un fichier de collection (.tc, .gcs, .xml ou .csv)");
        case CollectionCode::kTextTooLarge:
            return CollectionReasons::tr("plus de 64 Mio de %1").arg(s);
        case CollectionCode::kTooManyColumns:
            return CollectionReasons::tr("plus de %1 colonnes").arg(first);
        case CollectionCode::kNoTitleColumn:
            return CollectionReasons::tr(
                "aucune colonne de titre (titre ou title) dans la ligne d'en-tête");
        // numbers[0] is the line and numbers[1] the field count of the header: 5 and 7 give "ligne
        // 5 : plus de champs que les 7 de la ligne d'en-tête".
        case CollectionCode::kExtraFields:
            return CollectionReasons::tr(
                       "ligne %1 : plus de champs que les %2 de la ligne d'en-tête")
                .arg(first, second);
        case CollectionCode::kUnclosedQuote:
            return CollectionReasons::tr("ligne %1 : un champ entre guillemets n'est pas fermé")
                .arg(first);
        // The three texts go in with one arg() call, which replaces the markers in a single pass.
        // With chained calls, a "%1" inside the XML message could be taken for a marker.
        case CollectionCode::kXml:
            return CollectionReasons::tr("ligne %1, colonne %2 : %3")
                .arg(first, second, XmlErrorWords(r));
        case CollectionCode::kUnknownRoot:
            return CollectionReasons::tr(
                       "ni une collection Tellico ni une collection GCstar : élément "
                       "racine <%1>")
                .arg(s);
        case CollectionCode::kTellicoNamespace:
            return CollectionReasons::tr("ce n'est pas un document Tellico : espace de noms %1")
                .arg(s);
        // Has its own sentence because there is no type to quote: kTellicoType's would read "(type
        // )".
        case CollectionCode::kTellicoNoType:
            return CollectionReasons::tr(
                "une collection Tellico sans type, et non une collection vidéo");
        // The subject is used twice, as the key to the table and as the number shown: "2" gives
        // "une collection de livres Tellico (type 2), et non une collection vidéo".
        case CollectionCode::kTellicoType:
            return CollectionReasons::tr("%1 Tellico (type %2), et non une collection vidéo")
                .arg(TellicoTypeWords(r.subject), s);
        case CollectionCode::kNoTellicoCollection:
            return CollectionReasons::tr("aucune collection dans le document Tellico");
        case CollectionCode::kGcstarNoType:
            return CollectionReasons::tr(
                "une collection GCstar sans type, et non une collection de films (GCfilms)");
        case CollectionCode::kGcstarType:
            return CollectionReasons::tr(
                       "une collection GCstar %1, et non une collection de films (GCfilms)")
                .arg(s);
        case CollectionCode::kTooManyMembers:
            return CollectionReasons::tr("plus de %1 fichiers dans l'archive").arg(first);
        case CollectionCode::kMemberNameRefused:
            return CollectionReasons::tr("nom de fichier refusé dans l'archive : %1").arg(s);
        case CollectionCode::kArchiveTruncated:
            return CollectionReasons::tr("archive tronquée à la fin");
        case CollectionCode::kNotInArchive:
            return CollectionReasons::tr("absent de l'archive");
        // Nothing is converted here: numbers[0] must already be in Mio, not in bytes.
        case CollectionCode::kMemberTooLarge:
            return CollectionReasons::tr("plus de %1 Mio une fois décompressé").arg(first);
        // numbers[0] is the ratio's left side: 200 reads "compressé plus de 200 pour 1".
        case CollectionCode::kMemberCompressed:
            return CollectionReasons::tr("compressé plus de %1 pour 1").arg(first);
        case CollectionCode::kUrlNotFetched:
            return CollectionReasons::tr("une URL, jamais téléchargée");
        case CollectionCode::kNoArchive:
            return CollectionReasons::tr("aucune archive");
        case CollectionCode::kNoPicture:
            return CollectionReasons::tr("aucune image");
        case CollectionCode::kPictureTooLarge:
            return CollectionReasons::tr("%1 (une image fait au plus 64 Mio)")
                .arg(ReasonText(r.cause, false));
        case CollectionCode::kMemoryAfterLine:
            return CollectionReasons::tr("pas assez de mémoire pour lire au-delà de la ligne %1")
                .arg(first);
        case CollectionCode::kMemoryAfterEntry:
            return CollectionReasons::tr(
                       "pas assez de mémoire pour lire au-delà de l'entrée %1")
                .arg(first);
        case CollectionCode::kDuplicateMember:
            return CollectionReasons::tr("deux fichiers nommés %1 dans l'archive").arg(s);
        // numbers[0] counts millions of pixels, so 500 stands for 500 000 000 pixels.
        case CollectionCode::kPictureWorkRefused:
            return CollectionReasons::tr(
                       "les images de la collection demanderaient de décoder plus de %1 "
                       "millions de pixels")
                .arg(first);
        case CollectionCode::kPosterOutputRefused:
            return CollectionReasons::tr(
                       "les affiches des images de la collection prendraient plus de %1 Mio")
                .arg(first);
        case CollectionCode::kDanglingLink:
            return CollectionReasons::tr("un lien symbolique vers %1, qui n'existe pas").arg(s);
        case CollectionCode::kColumnsIgnored:
            return CollectionReasons::tr("colonnes ignorées : %1").arg(s);
        case CollectionCode::kCoverIdRefused:
            return CollectionReasons::tr("identifiant d'image refusé : %1").arg(s);
        // Says only which poster; the cause travels in the warning's why, which WarningLine adds
        // at the end.
        case CollectionCode::kPosterNotShown:
            return CollectionReasons::tr("affiche %1 non affichée").arg(s);
        case CollectionCode::kCastNameCut:
            return CollectionReasons::tr(
                       "nom « %1 » coupé au « ; », qui sépare les "
                       "acteurs")
                .arg(s);
        // The order of the numbers matters: first the line found in UTF-8, then the one in
        // Windows-1252. Swapped, the sentence would blame the wrong lines.
        case CollectionCode::kMixedEncoding:
            return CollectionReasons::tr(
                       "la ligne %1 est en UTF-8 et la ligne %2 en Windows-1252 : tout le "
                       "fichier est lu en Windows-1252")
                .arg(first, second);
    }
    // Reached for kNone and for a value that has no case: the text is then empty.
    return {};
}

}  // namespace

QString CollectionReasonText(const CollectionReason& reason) {
    // Without this test, a reason that holds a member but no code would read as the member's name
    // followed by a bare colon.
    if (!reason) return {};
    const QString said = Said(reason);
    if (reason.member.empty()) return said;
    // One arg() call for both texts: a member named "a%2.jpg" keeps its "%2", where a second call
    // would put the sentence inside the name.
    return CollectionReasons::tr("%1 : %2").arg(QString::fromStdString(reason.member), said);
}

QString EntryPlaceText(const EntryPlace& place) {
    const QString number = QString::number(place.number),
                  title = QString::fromStdString(place.title);
    // place.line only chooses the word, line or entry; the number is shown as it is held, so it
    // must already count the way the person does.
    return place.line ? CollectionReasons::tr("ligne %1 « %2 »").arg(number, title)
                      : CollectionReasons::tr("entrée %1 « %2 »").arg(number, title);
}

// Built from the middle outwards: what is said, then the entry in front, then the cause behind.
// For entry 12 and a missing archive: "entrée 12 « Titre » : affiche a.jpg non affichée : aucune
// archive".
QString WarningLine(const CollectionWarning& warning) {
    QString line = CollectionReasonText(warning.said);
    // A number of 0 means that the warning concerns no single entry, and no place is put in front.
    if (warning.place.number)
        line = CollectionReasons::tr("%1 : %2").arg(EntryPlaceText(warning.place), line);
    // why is a full reason and may name a member of its own, so the line can end in "a.jpg :
    // absent de l'archive".
    if (warning.why)
        line = CollectionReasons::tr("%1 : %2").arg(line, CollectionReasonText(warning.why));
    return line;
}

}  // namespace velorine
