// The names of a film's fields as the film-properties dialog labels them, and what it says of a
// field the film writer cannot store: one list of names and one wording of each problem for
// every message of the program, in the interface's language.
#pragma once

#include <QString>

#include "film/FilmTexts.h"
#include "film/FilmWriter.h"

namespace velorine {

// The label with its mnemonic ("&Titre"); no two of the dialog share one.
QString FilmFieldLabel(FilmField field);
// The same without it ("Titre").
QString FilmFieldName(FilmField field);

// What cannot be stored, as said under its field ("Un nom ne peut pas contenir « ; », qui
// sépare les acteurs dans le fichier.").
QString FieldProblemText(const FieldProblem& problem);
// The same after the field's name, for a message about the whole film ("Acteurs : Un nom...").
QString FieldProblemLine(const FieldProblem& problem);

}  // namespace velorine
