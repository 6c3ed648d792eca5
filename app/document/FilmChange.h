// One step of a film's history: the texts it changed, before and after, and, when it changed the
// poster, the one of the poster's two sides that the document does not show at the moment (the
// other is the document's own). Undoing and redoing a step swap its poster side with the
// document's, so that each picture is held once, by whoever does not show it.
#pragma once

#include <QString>
#include <cstddef>
#include <memory>

#include "app/document/PosterEdit.h"
#include "film/FilmTexts.h"

namespace velorine {

class CImageObject;

// A set of fields, one bit per FilmField.
using FilmFieldSet = unsigned;
inline constexpr FilmFieldSet FieldBit(FilmField field) { return 1u << unsigned(field); }

// The fields of a and b that differ.
FilmFieldSet ChangedFields(const FilmTexts& a, const FilmTexts& b);
// from's fields of set, the others left empty: what a step keeps of a side.
FilmTexts PickFields(const FilmTexts& from, FilmFieldSet set);
// from's fields of set copied into into.
void PutFields(FilmTexts& into, const FilmTexts& from, FilmFieldSet set);

struct FilmChange {
    FilmFieldSet fields = 0;
    FilmTexts before, after;  // the fields of the set only

    bool poster = false;
    PosterEdit posterSide;
    std::unique_ptr<CImageObject> posterImage;

    QString name;  // what the edit menu says: "Modifier le titre"

    FilmChange();
    ~FilmChange();

    // The bytes the step keeps: its texts, the poster's file and the picture decoded from it.
    std::size_t Bytes() const;
    // Steps of the same one text in a row merge: 1 + the field; -1 for any other step.
    int MergeId() const;
};

}  // namespace velorine
