// The names of a film's fields as the film-properties dialog labels them.
#pragma once

#include <QString>

#include "film/FilmTexts.h"

namespace velorine {

// The label with its mnemonic ("&Titre"); no two of the dialog share one.
QString FilmFieldLabel(FilmField field);
// The same without it ("Titre").
QString FilmFieldName(FilmField field);

}  // namespace velorine
