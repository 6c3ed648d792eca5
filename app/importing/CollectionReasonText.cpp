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
    Q_DECLARE_TR_FUNCTIONS(CollectionReasons)
};

// Tellico's collection types other than video (3).
constexpr std::pair<const char*, const char*> kTellicoTypes[] = {
    {"1", QT_TRANSLATE_NOOP("CollectionReasons", "une collection personnalis\u00e9e")},
    {"2", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de livres")},
    {"4", QT_TRANSLATE_NOOP("CollectionReasons", "une collection musicale")},
    {"5", QT_TRANSLATE_NOOP("CollectionReasons", "une bibliographie")},
    {"6", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de bandes dessin\u00e9es")},
    {"7", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de vins")},
    {"8", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de pi\u00e8ces")},
    {"9", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de timbres")},
    {"10", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de cartes \u00e0 collectionner")},
    {"11", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de jeux vid\u00e9o")},
    {"12", QT_TRANSLATE_NOOP("CollectionReasons", "un catalogue de fichiers")},
    {"13", QT_TRANSLATE_NOOP("CollectionReasons", "une collection de jeux de soci\u00e9t\u00e9")},
};

QString TellicoTypeWords(const std::string& type) {
    for (const auto& [number, words] : kTellicoTypes)
        if (type == number) return CollectionReasons::tr(words);
    return CollectionReasons::tr("une collection");
}

// Qt gives its reasons for malformed XML in English only: another language says their kind.
QString XmlErrorWords(const CollectionReason& r) {
    if (QLocale().language() == QLocale::English) return QString::fromStdString(r.text);
    switch (QXmlStreamReader::Error(r.detail)) {
        case QXmlStreamReader::NotWellFormedError:
            return CollectionReasons::tr("XML mal form\u00e9");
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return CollectionReasons::tr("le document s'arr\u00eate avant sa fin");
        case QXmlStreamReader::UnexpectedElementError:
            return CollectionReasons::tr("\u00e9l\u00e9ment inattendu");
        case QXmlStreamReader::CustomError:
            // Raised by XmlInput alone, for a document type declaration of its own.
            return CollectionReasons::tr(
                "une d\u00e9claration de type de document qui d\u00e9clare ses propres "
                "entit\u00e9s n'est pas lue");
        case QXmlStreamReader::NoError:
            break;
    }
    return CollectionReasons::tr("erreur XML");
}

QString Said(const CollectionReason& r) {
    const QString s = QString::fromStdString(r.subject);
    const QString first = QString::number(r.numbers[0]), second = QString::number(r.numbers[1]);
    switch (r.code) {
        case CollectionCode::kNone:
            break;
        case CollectionCode::kCause:
            return ReasonText(r.cause, false);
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
                "aucune colonne de titre (titre ou title) dans la ligne d'en-t\u00eate");
        case CollectionCode::kExtraFields:
            return CollectionReasons::tr(
                       "ligne %1 : plus de champs que les %2 de la ligne d'en-t\u00eate")
                .arg(first, second);
        case CollectionCode::kUnclosedQuote:
            return CollectionReasons::tr(
                       "ligne %1 : un champ entre guillemets n'est pas ferm\u00e9")
                .arg(first);
        case CollectionCode::kXml:
            return CollectionReasons::tr("ligne %1, colonne %2 : %3")
                .arg(first, second, XmlErrorWords(r));
        case CollectionCode::kUnknownRoot:
            return CollectionReasons::tr(
                       "ni une collection Tellico ni une collection GCstar : \u00e9l\u00e9ment "
                       "racine <%1>")
                .arg(s);
        case CollectionCode::kTellicoNamespace:
            return CollectionReasons::tr("ce n'est pas un document Tellico : espace de noms %1")
                .arg(s);
        case CollectionCode::kTellicoNoType:
            return CollectionReasons::tr(
                "une collection Tellico sans type, et non une collection vid\u00e9o");
        case CollectionCode::kTellicoType:
            return CollectionReasons::tr("%1 Tellico (type %2), et non une collection vid\u00e9o")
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
            return CollectionReasons::tr("nom de fichier refus\u00e9 dans l'archive : %1").arg(s);
        case CollectionCode::kArchiveTruncated:
            return CollectionReasons::tr("archive tronqu\u00e9e \u00e0 la fin");
        case CollectionCode::kNotInArchive:
            return CollectionReasons::tr("absent de l'archive");
        case CollectionCode::kMemberTooLarge:
            return CollectionReasons::tr("plus de %1 Mio une fois d\u00e9compress\u00e9")
                .arg(first);
        case CollectionCode::kMemberCompressed:
            return CollectionReasons::tr("compress\u00e9 plus de %1 pour 1").arg(first);
        case CollectionCode::kUrlNotFetched:
            return CollectionReasons::tr("une URL, jamais t\u00e9l\u00e9charg\u00e9e");
        case CollectionCode::kNoArchive:
            return CollectionReasons::tr("aucune archive");
        case CollectionCode::kNoPicture:
            return CollectionReasons::tr("aucune image");
        case CollectionCode::kPictureTooLarge:
            return CollectionReasons::tr("%1 (une image fait au plus 64 Mio)")
                .arg(ReasonText(r.cause, false));
        case CollectionCode::kColumnsIgnored:
            return CollectionReasons::tr("colonnes ignor\u00e9es : %1").arg(s);
        case CollectionCode::kCoverIdRefused:
            return CollectionReasons::tr("identifiant d'image refus\u00e9 : %1").arg(s);
        case CollectionCode::kPosterNotShown:
            return CollectionReasons::tr("affiche %1 non affich\u00e9e").arg(s);
        case CollectionCode::kCastNameCut:
            return CollectionReasons::tr(
                       "nom \u00ab %1 \u00bb coup\u00e9 au \u00ab ; \u00bb, qui s\u00e9pare les "
                       "acteurs")
                .arg(s);
    }
    return {};
}

}  // namespace

QString CollectionReasonText(const CollectionReason& reason) {
    if (!reason) return {};
    const QString said = Said(reason);
    if (reason.member.empty()) return said;
    return CollectionReasons::tr("%1 : %2").arg(QString::fromStdString(reason.member), said);
}

QString EntryPlaceText(const EntryPlace& place) {
    const QString number = QString::number(place.number),
                  title = QString::fromStdString(place.title);
    return place.line ? CollectionReasons::tr("ligne %1 \u00ab %2 \u00bb").arg(number, title)
                      : CollectionReasons::tr("entr\u00e9e %1 \u00ab %2 \u00bb").arg(number, title);
}

QString WarningLine(const CollectionWarning& warning) {
    QString line = CollectionReasonText(warning.said);
    if (warning.place.number)
        line = CollectionReasons::tr("%1 : %2").arg(EntryPlaceText(warning.place), line);
    if (warning.why)
        line = CollectionReasons::tr("%1 : %2").arg(line, CollectionReasonText(warning.why));
    return line;
}

}  // namespace velorine
