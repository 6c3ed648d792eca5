#include "collection/CollectionReason.h"

#include <QXmlStreamReader>

namespace velorine {

namespace {

struct Texts {
    CollectionCode code;
    const char* english;
    const char* french;
};
// Each code's text: %c the cause, %w the words of the detail or the subject, %s the subject,
// %t the text, %1 and %2 the numbers.
constexpr Texts kTexts[] = {
    {CollectionCode::kCause, "%c", "%c"},
    {CollectionCode::kCollectionTooLarge, "%c (a collection of XML or CSV has at most 64 MiB)",
     "%c (une collection XML ou CSV fait au plus 64 Mio)"},
    {CollectionCode::kNotCollectionFile, "not a collection file (.tc, .gcs, .xml or .csv)",
     "ce n'est pas un fichier de collection (.tc, .gcs, .xml ou .csv)"},
    {CollectionCode::kTextTooLarge, "over 64 MiB of %s", "plus de 64 Mio de %s"},
    {CollectionCode::kTooManyColumns, "more than %1 columns", "plus de %1 colonnes"},
    {CollectionCode::kNoTitleColumn, "no title column (titre or title) in the header line",
     "aucune colonne de titre (titre ou title) dans la ligne d'en-t\u00eate"},
    {CollectionCode::kExtraFields, "line %1: more fields than the %2 of the header line",
     "ligne %1 : plus de champs que les %2 de la ligne d'en-t\u00eate"},
    {CollectionCode::kUnclosedQuote, "line %1: a quoted field is not closed",
     "ligne %1 : un champ entre guillemets n'est pas ferm\u00e9"},
    {CollectionCode::kXml, "line %1, column %2: %t", "ligne %1, colonne %2 : %w"},
    {CollectionCode::kUnknownRoot, "neither a Tellico nor a GCstar collection: root element <%s>",
     "ni une collection Tellico ni une collection GCstar : \u00e9l\u00e9ment racine <%s>"},
    {CollectionCode::kTellicoNamespace, "not a Tellico document: namespace %s",
     "ce n'est pas un document Tellico : espace de noms %s"},
    {CollectionCode::kTellicoNoType, "a Tellico collection of no type, not a video collection",
     "une collection Tellico sans type, et non une collection vid\u00e9o"},
    {CollectionCode::kTellicoType, "a Tellico %w (type %s), not a video collection",
     "%w Tellico (type %s), et non une collection vid\u00e9o"},
    {CollectionCode::kNoTellicoCollection, "no collection in the Tellico document",
     "aucune collection dans le document Tellico"},
    {CollectionCode::kGcstarNoType,
     "a GCstar collection of no type, not a film collection (GCfilms)",
     "une collection GCstar sans type, et non une collection de films (GCfilms)"},
    {CollectionCode::kGcstarType, "a GCstar %s collection, not a film collection (GCfilms)",
     "une collection GCstar %s, et non une collection de films (GCfilms)"},
    {CollectionCode::kTooManyMembers, "more than %1 members in the archive",
     "plus de %1 fichiers dans l'archive"},
    {CollectionCode::kMemberNameRefused, "member name refused: %s",
     "nom de fichier refus\u00e9 dans l'archive : %s"},
    {CollectionCode::kArchiveTruncated, "truncated at the end of the archive",
     "archive tronqu\u00e9e \u00e0 la fin"},
    {CollectionCode::kNotInArchive, "not in the archive", "absent de l'archive"},
    {CollectionCode::kMemberTooLarge, "over %1 MiB uncompressed",
     "plus de %1 Mio une fois d\u00e9compress\u00e9"},
    {CollectionCode::kMemberCompressed, "compressed more than %1 to 1",
     "compress\u00e9 plus de %1 pour 1"},
    {CollectionCode::kUrlNotFetched, "a URL, not fetched",
     "une URL, jamais t\u00e9l\u00e9charg\u00e9e"},
    {CollectionCode::kNoArchive, "no archive", "aucune archive"},
    {CollectionCode::kNoPicture, "no picture", "aucune image"},
    {CollectionCode::kPictureTooLarge, "%c (a picture has at most 64 MiB)",
     "%c (une image fait au plus 64 Mio)"},
    {CollectionCode::kMemoryAfterLine, "not enough memory to read past line %1",
     "pas assez de m\u00e9moire pour lire au-del\u00e0 de la ligne %1"},
    {CollectionCode::kMemoryAfterEntry, "not enough memory to read past entry %1",
     "pas assez de m\u00e9moire pour lire au-del\u00e0 de l'entr\u00e9e %1"},
    {CollectionCode::kDuplicateMember, "two members named %s in the archive",
     "deux fichiers nomm\u00e9s %s dans l'archive"},
    {CollectionCode::kPictureWorkRefused,
     "the collection's own pictures would take more than %1 million pixels to decode",
     "les images de la collection demanderaient de d\u00e9coder plus de %1 millions de pixels"},
    {CollectionCode::kPosterOutputRefused,
     "the posters of the collection's own pictures would take more than %1 MiB",
     "les affiches des images de la collection prendraient plus de %1 Mio"},
    {CollectionCode::kDanglingLink, "a symbolic link to %s, which does not exist",
     "un lien symbolique vers %s, qui n'existe pas"},
    {CollectionCode::kColumnsIgnored, "columns ignored: %s", "colonnes ignor\u00e9es : %s"},
    {CollectionCode::kCoverIdRefused, "cover id refused: %s",
     "identifiant d'image refus\u00e9 : %s"},
    {CollectionCode::kPosterNotShown, "poster %s not shown", "affiche %s non affich\u00e9e"},
    {CollectionCode::kCastNameCut,
     "cast name \u00ab %s \u00bb cut at ';', which separates the actors",
     "nom \u00ab %s \u00bb coup\u00e9 au \u00ab ; \u00bb, qui s\u00e9pare les acteurs"},
    {CollectionCode::kMixedEncoding,
     "line %1 is in UTF-8 and line %2 in Windows-1252: the whole file is read as Windows-1252",
     "la ligne %1 est en UTF-8 et la ligne %2 en Windows-1252 : tout le fichier est lu en "
     "Windows-1252"},
};

struct TypeName {
    const char* type;
    const char* english;
    const char* french;
};
// Tellico's collection types other than video (3).
constexpr TypeName kTellicoTypes[] = {
    {"1", "custom collection", "une collection personnalis\u00e9e"},
    {"2", "book collection", "une collection de livres"},
    {"4", "music collection", "une collection musicale"},
    {"5", "bibliography", "une bibliographie"},
    {"6", "comic book collection", "une collection de bandes dessin\u00e9es"},
    {"7", "wine collection", "une collection de vins"},
    {"8", "coin collection", "une collection de pi\u00e8ces"},
    {"9", "stamp collection", "une collection de timbres"},
    {"10", "trading card collection", "une collection de cartes \u00e0 collectionner"},
    {"11", "video game collection", "une collection de jeux vid\u00e9o"},
    {"12", "file catalog", "un catalogue de fichiers"},
    {"13", "board game collection", "une collection de jeux de soci\u00e9t\u00e9"},
};

std::string TellicoTypeWords(const std::string& type, bool french) {
    for (const TypeName& known : kTellicoTypes)
        if (type == known.type) return french ? known.french : known.english;
    return french ? "une collection" : "collection";
}

// Qt gives its reasons for malformed XML in English only: in French, their kind is said.
std::string XmlErrorWords(int error) {
    switch (QXmlStreamReader::Error(error)) {
        case QXmlStreamReader::NotWellFormedError:
            return "XML mal form\u00e9";
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return "le document s'arr\u00eate avant sa fin";
        case QXmlStreamReader::UnexpectedElementError:
            return "\u00e9l\u00e9ment inattendu";
        case QXmlStreamReader::CustomError:
            // Raised by XmlInput alone, for a document type declaration of its own.
            return "une d\u00e9claration de type de document qui d\u00e9clare ses propres "
                   "entit\u00e9s n'est pas lue";
        case QXmlStreamReader::NoError:
            break;
    }
    return "erreur XML";
}

std::string Render(const CollectionReason& r, bool french) {
    const Texts* texts = nullptr;
    for (const Texts& t : kTexts)
        if (t.code == r.code) texts = &t;
    if (!texts) return {};
    const std::string member = r.member.empty() ? "" : r.member + (french ? " : " : ": ");
    return member + FillTemplate(french ? texts->french : texts->english, [&](char c) {
               switch (c) {
                   case 'c':
                       return french ? velorine::FrenchText(r.cause)
                                     : velorine::EnglishText(r.cause);
                   case 'w':
                       return r.code == CollectionCode::kXml ? XmlErrorWords(r.detail)
                                                             : TellicoTypeWords(r.subject, french);
                   case 's':
                       return r.subject;
                   case 't':
                       return r.text;
                   default:  // '1' or '2'
                       return std::to_string(r.numbers[c == '2' ? 1 : 0]);
               }
           });
}

}  // namespace

CollectionReason CollectionReason::Numbered(CollectionCode c, std::int64_t first,
                                            std::int64_t second) {
    CollectionReason r(c);
    r.numbers[0] = first;
    r.numbers[1] = second;
    return r;
}

CollectionReason CollectionReason::Of(const FailureReason& cause, CollectionCode c) {
    CollectionReason r(c);
    r.cause = cause;
    return r;
}

std::string FrenchPlace(const EntryPlace& place) {
    return (place.line ? "ligne " : "entr\u00e9e ") + std::to_string(place.number) + " \u00ab " +
           place.title + " \u00bb";
}

std::string EnglishText(const CollectionReason& reason) { return Render(reason, false); }

std::string FrenchText(const CollectionReason& reason) { return Render(reason, true); }

std::string EnglishLine(const CollectionWarning& warning) {
    std::string line = warning.source + ": " + EnglishText(warning.said);
    if (warning.why) line += ": " + EnglishText(warning.why);
    return line;
}

std::string FrenchLine(const CollectionWarning& warning) {
    std::string line = warning.place.number ? FrenchPlace(warning.place) + " : " : std::string();
    line += FrenchText(warning.said);
    if (warning.why) line += " : " + FrenchText(warning.why);
    return line;
}

CollectionWarning WarningAbout(const CollectionEntry& entry, CollectionReason said,
                               CollectionReason why) {
    return {entry.source, entry.place, std::move(said), std::move(why)};
}

void AddWarning(std::vector<std::string>& lines, std::vector<CollectionWarning>& warnings,
                CollectionWarning warning) {
    lines.push_back(EnglishLine(warning));
    warnings.push_back(std::move(warning));
}

}  // namespace velorine
