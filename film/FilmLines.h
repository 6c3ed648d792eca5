// A .Film file as it was read: its bytes, its encoding, and where each of its eight lines lies
// in the bytes, found by the film reader's own rules. This is what lets a film be saved byte
// for byte as it was read, and an edit replace only the lines it changed (FilmWriter).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "film/FilmTexts.h"
#include "film/VelorineDoc.h"
#include "platform/FailureReason.h"

namespace velorine {

// How the bytes of a .Film file are text (FilmReader tells them apart the same way).
enum class FilmEncoding {
    Windows1252,   // the format's own
    Utf8,          // valid UTF-8 from the first byte to the last, with a character beyond ASCII
    Utf8WithMark,  // starts with the UTF-8 byte-order mark
    Utf16Le,       // starts with FF FE, the little-endian UTF-16 mark
    Utf16Be,       // starts with FE FF, the big-endian one
};

// The byte-order mark that starts a file in the encoding (empty for none).
std::string_view EncodingMark(FilmEncoding encoding);
// UTF-8 text as the bytes of the encoding, without a mark: a character Windows-1252 lacks as
// '?'.
std::string EncodeFilmText(std::string_view text, FilmEncoding encoding);
// Bytes of the encoding (after its mark) as UTF-8: a sequence that is not of the encoding as
// U+FFFD.
std::string DecodeFilmText(std::string_view bytes, FilmEncoding encoding);

// How a line ends in the file.
enum class LineEnding {
    None,         // the end of the file
    Lf,           // LF
    CrLf,         // CR LF
    CrTakesByte,  // CR and the byte after it, which joins the line (or is dropped: LF, NUL)
    CrAtEnd,      // a CR that is the file's last byte
};

struct FilmLine {
    bool present = false;  // false: the file ended before the line began
    // Offsets in the file's bytes: [begin, contentEnd) is the line up to its end, which is
    // [contentEnd, end). A byte that a CR takes along lies in the end though it joins the line.
    std::size_t begin = 0, contentEnd = 0, end = 0;
    LineEnding ending = LineEnding::None;
    // What the reader takes of the line, in UTF-8, the '&' as stored: up to a NUL, with the
    // byte a CR takes along; a sequence that is not UTF-8 in a UTF-8 file as U+FFFD.
    std::string text;
};

class FilmLines {
public:
    // No file: a new film, whose eight lines are empty.
    FilmLines();
    // The lines of any bytes, as the film reader reads them.
    static FilmLines FromBytes(std::string bytes);
    // The same from a file, read as films are (a regular file of at most kMaxFilmBytes); false
    // with the reason (in English in error, LoadFilmFile's wording) and lines unchanged.
    static bool Load(const std::string& path, FilmLines& lines, FailureReason& reason);
    static bool Load(const std::string& path, FilmLines& lines, std::string& error);

    bool HasFile() const { return hasFile_; }
    const std::string& Bytes() const { return bytes_; }
    FilmEncoding Encoding() const { return encoding_; }
    // True when the line places agree with the film reader, so that an edit can replace one
    // line and keep every other byte. False for a file these rules do not follow as the reader
    // does (an encoding the reader learnt later): the texts then come from the reader's record
    // and an edit writes the eight lines anew.
    bool LinesKnown() const { return known_; }
    const FilmLine& Line(FilmField field) const { return lines_[std::size_t(field)]; }
    // Where the bytes after the eighth line start (they are never read, and kept).
    std::size_t TailBegin() const { return tailBegin_; }
    // The file's first LF or CR LF, or CR LF, as text: the end of lines an edit adds.
    const std::string& LineEnd() const { return lineEnd_; }

    // What the film reader gives for the bytes: what the cover shows.
    const FilmRecord& Record() const { return record_; }
    // Characters of the eight lines the cover shows as '?' (ReadFilm's count).
    std::size_t ReplacedCharacters() const { return replaced_; }
    // The texts as printed, for the film-properties dialog.
    FilmTexts Texts() const;

private:
    void FollowReader(std::size_t readerReplaced, const FilmRecord& read);

    bool hasFile_ = false;
    std::string bytes_;
    FilmEncoding encoding_ = FilmEncoding::Windows1252;
    bool known_ = true;
    std::array<FilmLine, kFilmFieldCount> lines_;
    std::size_t tailBegin_ = 0;
    std::string lineEnd_ = "\r\n";
    FilmRecord record_;
    std::size_t replaced_ = 0;
};

// Whether two records hold the same eight texts.
bool SameRecord(const FilmRecord& a, const FilmRecord& b);

// The record the film reader makes of eight line texts in UTF-8 ('&' as stored): the director
// after "Film de ", the cast's ';' as line feeds after "Avec...\n", every character as its
// Windows-1252 byte or '?'.
FilmRecord RecordOfLines(const std::array<std::string, kFilmFieldCount>& lines);

}  // namespace velorine
