/*
 * Maps a header name to the column it stands for. The name is folded to a plain form and looked up
 * in a table of names already in that form; one that matches none gives kUnknown.
 */
#include "collection/CsvColumns.h"

#include <QString>

namespace velorine {

namespace {

// Lower case, without accents, '-' and '_' as spaces, white space collapsed.
QString Folded(std::string_view header) {
    // Form KD splits an accented letter into its base letter and a combining mark, and the loop
    // below drops the mark: "Année" loses its accent and ends as "annee".
    const QString decomposed = QString::fromUtf8(header.data(), qsizetype(header.size()))
                                   .normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        folded += (c == u'-' || c == u'_') ? QChar(u' ') : c;
    }
    // Comes after the loop so that spaces made from '-' and '_' are trimmed and collapsed as well:
    // "_Running--Time" gives "running time".
    return folded.toCaseFolded().simplified();
}

struct ColumnName {
    const char16_t* name;
    CsvColumn column;
};

// Names must be written as Folded gives them, in lower case, without accents or hyphens, or they
// would never match.
constexpr ColumnName kNames[] = {
    {u"titre", CsvColumn::kTitle},          {u"title", CsvColumn::kTitle},
    {u"realisateur", CsvColumn::kDirector}, {u"director", CsvColumn::kDirector},
    {u"annee", CsvColumn::kYear},           {u"year", CsvColumn::kYear},
    {u"pays", CsvColumn::kCountry},         {u"country", CsvColumn::kCountry},
    {u"genre", CsvColumn::kGenre},          {u"duree", CsvColumn::kDuration},
    {u"duration", CsvColumn::kDuration},    {u"running time", CsvColumn::kDuration},
    {u"acteurs", CsvColumn::kCast},         {u"cast", CsvColumn::kCast},
    {u"actors", CsvColumn::kCast},          {u"resume", CsvColumn::kSummary},
    {u"summary", CsvColumn::kSummary},      {u"plot", CsvColumn::kSummary},
    {u"synopsis", CsvColumn::kSummary},     {u"affiche", CsvColumn::kPicture},
    {u"poster", CsvColumn::kPicture},       {u"image", CsvColumn::kPicture},
};

}  // namespace

CsvColumn CsvColumnNamed(std::string_view header) {
    const QString folded = Folded(header);
    for (const ColumnName& known : kNames)
        if (folded == QStringView(known.name)) return known.column;
    return CsvColumn::kUnknown;
}

}  // namespace velorine
