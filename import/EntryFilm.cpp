#include "import/EntryFilm.h"

#include <iterator>

#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/FilmFields.h"

namespace velorine {

namespace {

// In the order of FilmField.
constexpr const char* kFieldNames[] = {
    "title", "director", "year", "country", "genre", "running time", "cast", "summary",
};

const char* NameOf(FilmField field) {
    const std::size_t i = std::size_t(field);
    return kFieldNames[i < std::size(kFieldNames) ? i : 0];
}

// Names holding ';' cut into the names a .Film cast line shows for them.
void CutCastNames(std::vector<std::string>& cast, const CollectionEntry& entry, EntryFilm& made) {
    std::vector<std::string> names;
    for (std::string& name : cast) {
        if (name.find(';') == std::string::npos) {
            names.push_back(std::move(name));
            continue;
        }
        const std::vector<std::string> parts = SplitList(name, ";");
        AddWarning(made.warnings, made.warningReasons,
                   WarningAbout(entry, CollectionReason(CollectionCode::kCastNameCut, name)));
        names.insert(names.end(), parts.begin(), parts.end());
    }
    cast = std::move(names);
}

}  // namespace

std::string FieldProblemReason(const FieldProblem& problem) {
    const std::string field = NameOf(problem.field);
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
    CutCastNames(made.texts.cast, entry, made);
    made.film = WriteFilm(made.texts);
    if (!made.film.Ok()) {
        made.refusal = FieldProblemReason(made.film.problems.front());
        return made;
    }
    if (entry.picture.kind == EntryPicture::Kind::kNone) return made;
    std::string bytes;
    CollectionReason why;
    FailureReason posterFailure;
    if (LoadEntryPicture(entry.picture, bytes, why) &&
        !ImportPosterBytes(bytes, made.poster, posterFailure, image))
        why = CollectionReason::Of(posterFailure);
    if (why)
        AddWarning(
            made.warnings, made.warningReasons,
            WarningAbout(entry,
                         CollectionReason(CollectionCode::kPosterNotShown, entry.picture.location),
                         std::move(why)));
    return made;
}

}  // namespace velorine
