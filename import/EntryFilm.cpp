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
