// Writing a .Film file from the texts as printed (FilmTexts), for the film-properties dialog
// and the collection importer alike.
//
// Encoding: a new film is written in Windows-1252 with CR LF line ends, the format's own, when
// every character has a Windows-1252 byte; otherwise in UTF-8 after the byte-order mark, which
// the reader takes (a character Windows-1252 lacks is then kept in the file, and the cover,
// which draws Windows-1252, shows it as '?'). An edited film keeps its file's encoding and line
// ends, and only the lines whose text changed are written anew: every other byte stays, lines
// after the eighth included. A UTF-16 film stays UTF-16 with its mark, as the editor that wrote
// it expects to find it. A Windows-1252 film that gains a character the code page lacks
// becomes UTF-8 with the mark as a whole. Whatever is written is read back through the film
// reader before it is handed out: text whose Windows-1252 bytes the reader would take for UTF-8
// ("Ã©") or for a byte-order mark is written in UTF-8 with the mark instead.
//
// What a line may hold: no line break (CR, LF) and no NUL, which would end the line or cut it,
// and valid UTF-8; a cast name no ';', which separates the names. The reader takes at most
// kMaxFilmBytes (1 MiB) of file, so the eight lines with their ends (and the mark) must fit in
// it: a new film's summary has room for 1 048 560 bytes less the other seven lines, a byte per
// character in Windows-1252 and two per '&' (in UTF-8, 3 fewer for the mark, and two bytes for
// an accented letter).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "film/FilmLines.h"
#include "film/FilmTexts.h"
#include "film/VelorineDoc.h"
#include "platform/FailureReason.h"

namespace velorine {

enum class FieldProblemKind {
    NotUtf8,        // a byte sequence that is not UTF-8
    Nul,            // U+0000: the reader ends the line's text there
    LineBreak,      // CR or LF in a field of one line (or in a cast name)
    CastSeparator,  // ';' in a cast name
    FileTooLarge,   // the film would be over kMaxFilmBytes; on its longest field
    NotReadBack,    // the reader would not read the text back (a fault of the writer)
};

struct FieldProblem {
    FilmField field = FilmField::Title;
    FieldProblemKind kind = FieldProblemKind::NotUtf8;
    std::size_t name = 0;    // the cast name it is in (Cast only)
    std::size_t offset = 0;  // first byte of the first character at fault, in that text
    std::size_t excess = 0;  // FileTooLarge: bytes over the limit
    bool operator==(const FieldProblem&) const = default;
};

// The problems of the characters of the fields that differ from original (every field for a
// new film), at most one of each kind per field, in field order. An unchanged field is never at
// fault: it is written as it was read. The file's size is checked by WriteFilm.
std::vector<FieldProblem> CheckFilmTexts(const FilmLines& original, const FilmTexts& texts);

// Which fields of texts differ from original's (all those that are not empty for a new film).
std::array<bool, kFilmFieldCount> EditedFields(const FilmLines& original, const FilmTexts& texts);

// What the film reader will hold once texts are written over original: what the cover shows
// (the document's fields, for a live redraw). Unchanged fields are original's record as read.
FilmRecord FilmRecordOf(const FilmLines& original, const FilmTexts& texts);

struct FilmWrite {
    // Empty when the film was written; otherwise why not, and bytes is empty.
    std::vector<FieldProblem> problems;
    bool Ok() const { return problems.empty(); }
    std::string bytes;
    FilmEncoding encoding = FilmEncoding::Windows1252;
    bool reencoded = false;  // original's lines were converted to another encoding
    std::array<bool, kFilmFieldCount> edited{};
    // What the reader gives for bytes (FilmRecordOf) and how many characters it shows as '?'.
    FilmRecord record;
    std::size_t replacedCharacters = 0;
};

// The bytes of texts written over original; FilmLines() for a new film. Nothing changed gives
// original's bytes as they are.
FilmWrite WriteFilm(const FilmLines& original, const FilmTexts& texts);
inline FilmWrite WriteFilm(const FilmTexts& texts) { return WriteFilm(FilmLines(), texts); }

// bytes as the file at path, atomically (the old file stays on any failure); false with the
// system's reason (in English in error).
bool SaveFilmFile(const std::string& path, const std::string& bytes, FailureReason& reason);
bool SaveFilmFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace velorine
