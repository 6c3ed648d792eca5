#include "cli/render/EntrySource.h"

#include <new>

#include "collection/CollectionReason.h"
#include "collection/EntryPictures.h"
#include "film/VelorineDoc.h"
#include "import/EntryFilm.h"
#include "poster/PosterImport.h"
#include "render/FilmCosts.h"

namespace velorine {

namespace {

std::int64_t Pixels(QSize size) { return std::int64_t(size.width()) * size.height(); }

// Why the entry's poster is not shown, as MakeEntryFilm's warning on it says; null when it says
// none.
const CollectionReason* PosterReason(const std::vector<CollectionWarning>& warnings) {
    for (const CollectionWarning& warning : warnings)
        if (warning.said.code == CollectionCode::kPosterNotShown && warning.why)
            return &warning.why;
    return nullptr;
}

}  // namespace

EntrySource::EntrySource(std::shared_ptr<const Collection> collection, std::size_t index,
                         std::vector<std::string> said, std::shared_ptr<EntryPosters> posters)
    : collection_(std::move(collection)),
      index_(index),
      said_(std::move(said)),
      posters_(std::move(posters)) {}

const std::string& EntrySource::Name() const {
    std::call_once(named_, [this] { name_ = Entry().source; });
    return name_;
}

std::int64_t EntrySource::Cost(OutputKind kind, const CoverJob& job) const noexcept {
    try {
        std::string bytes, reason;
        PosterSizes sizes;
        if (LoadEntryPicture(Entry().picture, bytes, reason) && PosterSizesOf(bytes, sizes))
            return FilmCost(kind, job, Pixels(sizes.poster),
                            sizes.converted ? Pixels(sizes.source) : 0);
    } catch (const std::bad_alloc&) {
        // Too short of memory to look at the picture: the entry's charge will show it.
    }
    return SmallestFilmCost(kind, job);
}

bool EntrySource::Open(CVelorineDoc& film, std::vector<std::string>& said,
                       std::string& error) const {
    const CollectionEntry entry = Entry();
    EntryFilm made = MakeEntryFilm(entry, PosterImage::Decoded, posters_.get());
    said = said_;
    said.insert(said.end(), made.warnings.begin(), made.warnings.end());
    if (!made.Ok()) {
        error = made.refusal;
        return false;
    }
    film.OpenRecord(made.film.record, made.film.replacedCharacters, entry.source);
    film.TakePoster(std::move(made.poster.image), entry.picture.location);
    // Told already; kept for the batch, which draws a poster left out for lack of memory again.
    if (const CollectionReason* why = PosterReason(made.warningReasons); why && !film.m_pAffiche) {
        film.m_strPosterError = EnglishText(*why);
        film.m_posterProblem = why->cause;
    }
    return true;
}

}  // namespace velorine
