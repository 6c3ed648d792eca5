#include "import/EntryFilm.h"

#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/FilmFields.h"

namespace velorine {

namespace {

const char* FieldName(FilmField field) {
    switch (field) {
        case FilmField::Title:
            return "title";
        case FilmField::Director:
            return "director";
        case FilmField::Year:
            return "year";
        case FilmField::Country:
            return "country";
        case FilmField::Genre:
            return "genre";
        case FilmField::Duration:
            return "running time";
        case FilmField::Cast:
            return "cast";
        case FilmField::Summary:
            return "summary";
    }
    return "text";
}

// Names holding ';' cut into the names a .Film cast line shows for them.
void CutCastNames(std::vector<std::string>& cast, const std::string& source,
                  std::vector<std::string>& warnings) {
    std::vector<std::string> names;
    for (std::string& name : cast) {
        if (name.find(';') == std::string::npos) {
            names.push_back(std::move(name));
            continue;
        }
        const std::vector<std::string> parts = SplitList(name, ";");
        warnings.push_back(source + ": cast name \xC2\xAB " + name +
                           " \xC2\xBB cut at ';', which separates the actors");
        names.insert(names.end(), parts.begin(), parts.end());
    }
    cast = std::move(names);
}

}  // namespace

std::string FieldProblemReason(const FieldProblem& problem) {
    const std::string field = FieldName(problem.field);
    switch (problem.kind) {
        case FieldProblemKind::NotUtf8:
            return "the " + field + " holds bytes that are not UTF-8";
        case FieldProblemKind::Nul:
            return "the " + field + " holds a NUL character";
        case FieldProblemKind::LineBreak:
            return "the " + field + " holds a line break";
        case FieldProblemKind::CastSeparator:
            return "a name of the cast holds ';'";
        case FieldProblemKind::FileTooLarge:
            return "the " + field + " would make the film " + std::to_string(problem.excess) +
                   " bytes larger than the 1 MiB a film may hold";
        case FieldProblemKind::NotReadBack:
            return "the " + field + " cannot be written as it is";
    }
    return "the " + field + " cannot be written";
}

EntryFilm MakeEntryFilm(const CollectionEntry& entry, PosterImage image) {
    EntryFilm made;
    made.texts = FilmFieldsOf(entry);
    CutCastNames(made.texts.cast, entry.source, made.warnings);
    made.film = WriteFilm(made.texts);
    if (!made.film.Ok()) {
        made.refusal = FieldProblemReason(made.film.problems.front());
        return made;
    }
    if (entry.picture.kind == EntryPicture::Kind::kNone) return made;
    std::string bytes, reason;
    if (!LoadEntryPicture(entry.picture, bytes, reason) ||
        !ImportPosterBytes(bytes, made.poster, reason, image))
        made.warnings.push_back(entry.source + ": poster " + entry.picture.location +
                                " not shown: " + reason);
    return made;
}

}  // namespace velorine
