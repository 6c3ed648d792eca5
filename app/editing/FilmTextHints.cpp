#include "app/editing/FilmTextHints.h"

#include <QStringList>

#include "film/TextCoding.h"
#include "film/VelorineDoc.h"
#include "platform/Cp1252.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

QString ClippedHint(const TextFitReport::Clipped& clipped) {
    QStringList what;
    if (clipped.cutBelow)
        what << (clipped.wholeLines > 0
                     ? QStringLiteral("seule(s) %1 ligne(s) entière(s) y sont imprimées")
                           .arg(clipped.wholeLines)
                     : QStringLiteral("moins d'une ligne y est imprimée"));
    if (clipped.cutAtSides) what << QStringLiteral("un mot plus large que lui y est coupé");
    return QStringLiteral("Au dos, ce texte dépasse son cadre : %1.").arg(what.join(" ; "));
}

// The characters of text that Windows-1252 has no byte for, the first few of them.
QString MissingCharacters(std::string_view text) {
    constexpr int kShown = 5;
    QStringList missing;
    DecodeUtf8(text, [&](char32_t code, std::size_t, std::size_t) {
        if (code == Utf8Decoder::kInvalid || UnicodeToCp1252(code) >= 0) return;
        const QString shown = QStringLiteral("« %1 »").arg(QString::fromUcs4(&code, 1));
        if (!missing.contains(shown) && missing.size() <= kShown) missing << shown;
    });
    if (missing.isEmpty()) return {};
    if (missing.size() > kShown) missing.back() = QStringLiteral("…");
    return QStringLiteral(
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
    QString& title = hints[std::size_t(FilmField::Title)];
    if (report.spineTitle == TextFitReport::SpineTitle::TooLong)
        title = QStringLiteral(
            "Trop long pour la tranche (100 caractères au plus, un « & » en "
            "compte deux) : il n'y sera pas imprimé.");
    else if (report.spineTitle == TextFitReport::SpineTitle::NoSpaceToCut)
        title = QStringLiteral(
            "Sans espace où le couper, ce titre est trop long pour la "
            "tranche : il n'y sera pas imprimé.");
    if (report.spineOverruns)
        Add(title, QStringLiteral("Sur la tranche, ce titre déborde sur la petite affiche et sort "
                                  "de la jaquette."));
    for (const TextFitReport::Clipped& clipped : report.clipped)
        Add(hints[std::size_t(clipped.field)], ClippedHint(clipped));
    for (FilmField field : kFilmFields) {
        std::string text;
        if (field == FilmField::Cast)
            for (const std::string& name : texts.cast) text += name;
        else
            text = texts.*FilmTexts::Member(field);
        Add(hints[std::size_t(field)], MissingCharacters(text));
    }
    return hints;
}

}  // namespace velorine
