/*
 * Turns field and problem values into words for the interface. The labels are marked in a table
 * for translation and looked up when asked for, so they follow the language then in use;
 * FilmFieldName and FieldProblemLine are built from the label and the problem's text.
 */
#include "app/editing/FilmFieldNames.h"

#include <QCoreApplication>
#include <iterator>

namespace velorine {

namespace {

// The words of the fields, in the context "FilmFields".
struct FilmFields {
    // Gives the struct a static tr() in the context "FilmFields". The table's entries must name
    // the same context, or their translations are not found and the French shows.
    Q_DECLARE_TR_FUNCTIONS(FilmFields)
};

// In the order of FilmField.
constexpr const char* kLabels[] = {
    QT_TRANSLATE_NOOP("FilmFields", "&Titre"),   QT_TRANSLATE_NOOP("FilmFields", "&Réalisateur"),
    QT_TRANSLATE_NOOP("FilmFields", "A&nnée"),   QT_TRANSLATE_NOOP("FilmFields", "&Pays"),
    QT_TRANSLATE_NOOP("FilmFields", "&Genre"),   QT_TRANSLATE_NOOP("FilmFields", "&Durée"),
    QT_TRANSLATE_NOOP("FilmFields", "A&cteurs"), QT_TRANSLATE_NOOP("FilmFields", "Ré&sumé"),
};

}  // namespace

QString FilmFieldLabel(FilmField field) {
    const std::size_t i = std::size_t(field);
    // The field's value is the index, so the table must keep the enum's order. A value past its
    // end gives a null string.
    return i < std::size(kLabels) ? FilmFields::tr(kLabels[i]) : QString();
}

QString FilmFieldName(FilmField field) { return FilmFieldLabel(field).remove(u'&'); }

QString FieldProblemText(const FieldProblem& problem) {
    switch (problem.kind) {
        case FieldProblemKind::NotUtf8:
            return FilmFields::tr("Ce texte contient des octets qui ne forment pas de caractères.");
        case FieldProblemKind::Nul:
            return FilmFields::tr("Ce texte ne peut pas contenir le caractère nul.");
        case FieldProblemKind::LineBreak:
            return problem.field == FilmField::Cast
                       ? FilmFields::tr("Un nom ne peut pas contenir de retour à la ligne.")
                       : FilmFields::tr(
                             "Ce texte tient sur une ligne : il ne peut pas contenir de retour "
                             "à la ligne.");
        case FieldProblemKind::CastSeparator:
            return FilmFields::tr(
                "Un nom ne peut pas contenir « ; », qui sépare les acteurs dans le "
                "fichier.");
        case FieldProblemKind::FileTooLarge:
            return FilmFields::tr(
                       "Le film dépasserait de %1 octets la taille maximale d'un fichier "
                       "Velorine (1 Mio) : raccourcissez ce texte.")
                .arg(problem.excess);
        case FieldProblemKind::NotReadBack:
            return FilmFields::tr("Ce texte ne peut pas être enregistré tel quel.");
    }
    // Reached only by a value that is none of the kinds above. With no default case, a compiler
    // can warn of a kind added without its wording.
    return {};
}

QString FieldProblemLine(const FieldProblem& problem) {
    // Both texts go into one arg() call, so a "%1" inside the first is not taken for a place to
    // fill.
    return FilmFields::tr("%1 : %2").arg(FilmFieldName(problem.field), FieldProblemText(problem));
}

}  // namespace velorine
