#include "import/EntryFilm.h"

#include <iterator>

#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/FilmFields.h"

namespace velorine {

namespace {

struct FieldNames {
    const char* english;
    const char* french;
};
// In the order of FilmField.
constexpr FieldNames kFieldNames[] = {
    {"title", "le titre"},       {"director", "le r\u00e9alisateur"},
    {"year", "l'ann\u00e9e"},    {"country", "le pays"},
    {"genre", "le genre"},       {"running time", "la dur\u00e9e"},
    {"cast", "la distribution"}, {"summary", "le r\u00e9sum\u00e9"},
};

const FieldNames& NamesOf(FilmField field) {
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

// The poster's file and what it was made of, without its image (which is not copied).
void CopyFile(const Poster& from, Poster& to) {
    to.jpeg = from.jpeg;
    to.copied = from.copied;
    to.scaled = from.scaled;
    to.format = from.format;
    to.sourceWidth = from.sourceWidth;
    to.sourceHeight = from.sourceHeight;
    to.width = from.width;
    to.height = from.height;
}

}  // namespace

std::string FieldProblemReason(const FieldProblem& problem) {
    const std::string field = NamesOf(problem.field).english;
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

std::string FieldProblemFrench(const FieldProblem& problem) {
    const std::string field = NamesOf(problem.field).french;
    switch (problem.kind) {
        case FieldProblemKind::NotUtf8:
            return field + " contient des octets qui ne sont pas de l'UTF-8";
        case FieldProblemKind::Nul:
            return field + " contient un caract\u00e8re nul";
        case FieldProblemKind::LineBreak:
            return field + " contient un retour \u00e0 la ligne";
        case FieldProblemKind::CastSeparator:
            return "un nom de la distribution contient \u00ab ; \u00bb";
        case FieldProblemKind::FileTooLarge:
            return field + " ferait le film plus grand de " + std::to_string(problem.excess) +
                   " octets que le 1 Mio qu'un film peut contenir";
        case FieldProblemKind::NotReadBack:
            return field + " ne peut pas \u00eatre \u00e9crit tel quel";
    }
    return field + " ne peut pas \u00eatre \u00e9crit";
}

EntryFilm MakeEntryFilmWithoutPoster(const CollectionEntry& entry) {
    EntryFilm made;
    made.texts = FilmFieldsOf(entry);
    CutCastNames(made.texts.cast, entry, made);
    made.film = WriteFilm(made.texts);
    if (!made.film.Ok()) made.refusal = FieldProblemReason(made.film.problems.front());
    return made;
}

void AddEntryPoster(const CollectionEntry& entry, EntryFilm& made, PosterImage image,
                    EntryPosters* posters) {
    if (!made.Ok() || entry.picture.kind == EntryPicture::Kind::kNone) return;
    CollectionReason why;
    if (posters) {
        EntryPosters::Made poster = posters->Of(entry.picture);
        why = std::move(poster.why);
        if (poster.poster) {
            CopyFile(*poster.poster, made.poster);
            FailureReason failure;
            if (image == PosterImage::Decoded &&
                !(made.poster.image = DecodePosterJpeg(made.poster.jpeg, failure))) {
                made.poster = {};
                why = CollectionReason::Of(failure);
            }
        }
    } else {
        std::string bytes;
        FailureReason failure;
        if (LoadEntryPicture(entry.picture, bytes, why) &&
            !ImportPosterBytes(bytes, made.poster, failure, image))
            why = CollectionReason::Of(failure);
    }
    if (why)
        AddWarning(
            made.warnings, made.warningReasons,
            WarningAbout(entry,
                         CollectionReason(CollectionCode::kPosterNotShown, entry.picture.location),
                         std::move(why)));
}

EntryFilm MakeEntryFilm(const CollectionEntry& entry, PosterImage image, EntryPosters* posters) {
    EntryFilm made = MakeEntryFilmWithoutPoster(entry);
    AddEntryPoster(entry, made, image, posters);
    return made;
}

}  // namespace velorine
