/*
 * Builds the notes shown under each field about how its text will print. FilmTextHints measures
 * the film with the default page set-up and turns the report into sentences for the title on the
 * spine and for texts clipped on the back. It then scans the typed texts for characters outside
 * Windows-1252. Notes for the same field are stacked through Add, one per line, and a field with
 * nothing to say keeps an empty string.
 */
#include "app/editing/FilmTextHints.h"

#include <QCoreApplication>
#include <QStringList>

#include "film/TextCoding.h"
#include "film/VelorineDoc.h"
#include "platform/Cp1252.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// The words of the hints, in the context "FilmTextHints".
struct Hints {
    Q_DECLARE_TR_FUNCTIONS(FilmTextHints)
};

// Translates the record member named by the report into a dialog field. The table is indexed by
// FilmField, so its entries must stay in the order of that enumeration.
FilmField FieldOf(const std::string FilmRecord::*member) {
    const std::string FilmRecord::*const members[kFilmFieldCount] = {
        &FilmRecord::m_strTitre,   &FilmRecord::m_strRealisateur, &FilmRecord::m_strAnnee,
        &FilmRecord::m_strPays,    &FilmRecord::m_strType,        &FilmRecord::m_strDuree,
        &FilmRecord::m_strActeurs, &FilmRecord::m_strResume};
    for (FilmField field : kFilmFields)
        if (members[std::size_t(field)] == member) return field;
    // A member outside the table has its note put under the title.
    return FilmField::Title;
}

QString ClippedHint(const TextFitReport::Clipped& clipped) {
    QStringList what;
    // Both causes can hold at once and are then joined: three whole lines printed and a word cut
    // at the side give one sentence with two parts.
    if (clipped.cutBelow)
        what << (clipped.wholeLines > 0
                     ? Hints::tr("seule(s) %n ligne(s) entière(s) y sont imprimées", nullptr,
                                 clipped.wholeLines)
                     : Hints::tr("moins d'une ligne y est imprimée"));
    if (clipped.cutAtSides) what << Hints::tr("un mot plus large que lui y est coupé");
    return Hints::tr("Au dos, ce texte dépasse son cadre : %1.").arg(what.join(Hints::tr(" ; ")));
}

// The characters of text that Windows-1252 has no byte for, the first few of them.
QString MissingCharacters(std::string_view text) {
    constexpr int kShown = 5;
    QStringList missing;
    DecodeUtf8(text, [&](char32_t code, std::size_t, std::size_t) {
        if (code == Utf8Decoder::kInvalid || UnicodeToCp1252(code) >= 0) return;
        const QString shown = Hints::tr("« %1 »").arg(QString::fromUcs4(&code, 1));
        // Each character is listed once, and the list may grow to six entries, one more than
        // kShown. The sixth only signals that there are more: with seven different characters,
        // five are shown and the sixth entry becomes « … » below; with exactly five, no ellipsis
        // appears.
        if (!missing.contains(shown) && missing.size() <= kShown) missing << shown;
    });
    if (missing.isEmpty()) return {};
    if (missing.size() > kShown) missing.back() = QStringLiteral("…");
    return Hints::tr(
               "%1 : les polices de la jaquette (Windows-1252) n'en ont pas, elle "
               "imprime « ? » à la place ; le fichier les garde.")
        .arg(missing.join(", "));
}

void Add(QString& hint, const QString& more) {
    if (more.isEmpty()) return;
    if (!hint.isEmpty()) hint += u'\n';
    hint += more;
}

}  // namespace

std::array<QString, kFilmFieldCount> FilmTextHints(const CVelorineDoc& film,
                                                   const FilmTexts& texts) {
    std::array<QString, kFilmFieldCount> hints;
    // As printed: the default page set-up is the printer's.
    const TextFitReport report = TextFitReportOf(film, CoverStyle, PageSetup());
    // A reference into hints, so the spine notes come first and the clipping and character notes
    // are added after them.
    QString& title = hints[std::size_t(FilmField::Title)];
    if (report.spineTitle == TextFitReport::SpineTitle::TooLong)
        title = Hints::tr(
            "Trop long pour la tranche (100 caractères au plus, un « & » en "
            "compte deux) : il n'y sera pas imprimé.");
    else if (report.spineTitle == TextFitReport::SpineTitle::NoSpaceToCut)
        title = Hints::tr(
            "Sans espace où le couper, ce titre est trop long pour la "
            "tranche : il n'y sera pas imprimé.");
    if (report.spineOverruns)
        Add(title, Hints::tr("Sur la tranche, ce titre déborde sur la petite affiche et sort "
                             "de la jaquette."));
    for (const TextFitReport::Clipped& clipped : report.clipped)
        Add(hints[std::size_t(FieldOf(clipped.field))], ClippedHint(clipped));
    for (FilmField field : kFilmFields) {
        std::string text;
        // The names are run together without a separator, since only single characters are
        // examined; one missing from several names is thus listed once.
        if (field == FilmField::Cast)
            for (const std::string& name : texts.cast) text += name;
        else
            text = texts.*FilmTexts::Member(field);
        Add(hints[std::size_t(field)], MissingCharacters(text));
    }
    return hints;
}

}  // namespace velorine
