// A film being edited: the lines it was read from (or none, for a new film) and the texts as
// they are now. The document of the film-properties dialog holds one: the dialog edits its
// texts, the cover follows Record(), saving writes Write() and then marks it saved.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "film/FilmLines.h"
#include "film/FilmTexts.h"
#include "film/FilmWriter.h"

namespace velorine {

class FilmEdit {
public:
    FilmEdit() = default;  // a new film: no file, empty texts
    explicit FilmEdit(FilmLines original)
        : original_(std::move(original)), texts_(original_.Texts()) {}

    const FilmLines& Original() const { return original_; }
    const FilmTexts& Texts() const { return texts_; }
    void SetTexts(FilmTexts texts) { texts_ = std::move(texts); }

    // The texts differ from those read (for a new film: any text was typed).
    bool IsModified() const { return texts_ != original_.Texts(); }
    // Why the texts cannot be written, per field, the file's size included (this writes them:
    // a millisecond for a film of a few KiB, tens for one of 1 MiB).
    std::vector<FieldProblem> Problems() const { return Write().problems; }
    // What the cover shows of the texts: the document's fields.
    FilmRecord Record() const { return FilmRecordOf(original_, texts_); }
    FilmWrite Write() const { return WriteFilm(original_, texts_); }
    // The written bytes become the lines read, so the next save starts from them; the texts
    // become what they read back as (a cast of one empty name has no name once written).
    void MarkSaved(const FilmWrite& write) {
        original_ = FilmLines::FromBytes(write.bytes);
        texts_ = original_.Texts();
    }

private:
    FilmLines original_;
    FilmTexts texts_;
};

}  // namespace velorine
