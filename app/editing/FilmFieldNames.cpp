#include "app/editing/FilmFieldNames.h"

namespace velorine {

QString FilmFieldLabel(FilmField field) {
    switch (field) {
        case FilmField::Title:
            return QStringLiteral("&Titre");
        case FilmField::Director:
            return QStringLiteral("&Réalisateur");
        case FilmField::Year:
            return QStringLiteral("A&nnée");
        case FilmField::Country:
            return QStringLiteral("&Pays");
        case FilmField::Genre:
            return QStringLiteral("&Genre");
        case FilmField::Duration:
            return QStringLiteral("&Durée");
        case FilmField::Cast:
            return QStringLiteral("A&cteurs");
        case FilmField::Summary:
            return QStringLiteral("Ré&sumé");
    }
    return {};
}

QString FilmFieldName(FilmField field) { return FilmFieldLabel(field).remove(u'&'); }

}  // namespace velorine
