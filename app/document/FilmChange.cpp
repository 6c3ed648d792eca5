/*
 * Compares, picks and copies film texts by field set, and measures and labels a step of the
 * history. A set has one bit per field, and each loop over kFilmFields treats Cast apart because
 * it is a list of strings, not a single one.
 */
#include "app/document/FilmChange.h"

#include "image/ImageObject.h"

namespace velorine {

namespace {

std::size_t TextBytes(const FilmTexts& texts) {
    std::size_t bytes = 0;
    for (FilmField field : kFilmFields) {
        if (field == FilmField::Cast)
            for (const std::string& name : texts.cast) bytes += name.size() + sizeof(std::string);
        else
            bytes += (texts.*FilmTexts::Member(field)).size();
    }
    return bytes;
}

// A missing or empty image counts as zero bytes, so a step whose poster side has no picture can be
// measured too.
std::size_t ImageBytes(CImageObject* image) {
    if (!image || image->GetHeight() <= 0) return 0;
    // The palette's entries are a few hundred bytes at most.
    return std::size_t(image->GetStride()) * std::size_t(image->GetHeight());
}

}  // namespace

FilmFieldSet ChangedFields(const FilmTexts& a, const FilmTexts& b) {
    FilmFieldSet set = 0;
    for (FilmField field : kFilmFields) {
        const bool same = field == FilmField::Cast
                              ? a.cast == b.cast
                              : a.*FilmTexts::Member(field) == b.*FilmTexts::Member(field);
        if (!same) set |= FieldBit(field);
    }
    return set;
}

// Fields outside the set stay as FilmTexts makes them, so a step does not keep copies of texts it
// did not change.
FilmTexts PickFields(const FilmTexts& from, FilmFieldSet set) {
    FilmTexts picked;
    PutFields(picked, from, set);
    return picked;
}

void PutFields(FilmTexts& into, const FilmTexts& from, FilmFieldSet set) {
    for (FilmField field : kFilmFields) {
        if (!(set & FieldBit(field))) continue;
        if (field == FilmField::Cast)
            into.cast = from.cast;
        else
            into.*FilmTexts::Member(field) = from.*FilmTexts::Member(field);
    }
}

FilmChange::FilmChange() = default;
FilmChange::~FilmChange() = default;

std::size_t FilmChange::Bytes() const {
    std::size_t bytes = sizeof(*this) + TextBytes(before) + TextBytes(after);
    if (poster) bytes += posterSide.jpeg.size() + ImageBytes(posterImage.get());
    return bytes;
}

// Merging needs exactly one bit set: a field of value 2 has the bit 4 and gives 3, while a step
// with two fields, none, or a poster gives -1.
int FilmChange::MergeId() const {
    if (poster) return -1;
    for (FilmField field : kFilmFields)
        if (fields == FieldBit(field)) return 1 + int(field);
    return -1;
}

}  // namespace velorine
