// The collection readers' and the import's reasons as the desktop program says them, in the
// interface's language: "ligne 3 : plus de champs que les 4 de la ligne d'en-tête", "une URL,
// jamais téléchargée". Qt's own message about malformed XML is kept in English and is its kind
// in other words elsewhere; a library's own words stay as the library gives them.
#pragma once

#include <QString>

#include "collection/CollectionEntry.h"
#include "collection/CollectionReason.h"

namespace velorine {

QString CollectionReasonText(const CollectionReason& reason);

// An entry: "entrée 12 « Titre »", "ligne 4 « Titre »".
QString EntryPlaceText(const EntryPlace& place);

// The entry first when there is one ("entrée 12 « Titre » : affiche ... non affichée : une
// URL, jamais téléchargée"); the file is not named.
QString WarningLine(const CollectionWarning& warning);

}  // namespace velorine
