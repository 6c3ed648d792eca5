#include "film/FilmWriter.h"

#include <algorithm>

#include "film/FilmReader.h"
#include "film/TextCoding.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"

namespace velorine {

namespace {

using LineTexts = std::array<std::string, kFilmFieldCount>;

// The line that prints the field's text ('&' doubled, the names joined by ';').
std::string NewLineText(const FilmTexts& texts, FilmField field) {
    if (field != FilmField::Cast) return LineText(texts.*FilmTexts::Member(field));
    std::vector<std::string> names;
    for (const std::string& name : texts.cast) names.push_back(LineText(name));
    return CastLine(names);
}

// Each line's text: the field's new line where it was edited, the line as read elsewhere.
LineTexts LinesOf(const FilmLines& original, const FilmTexts& texts,
                  const std::array<bool, kFilmFieldCount>& edited) {
    LineTexts lines;
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        lines[i] = edited[i] ? NewLineText(texts, field) : original.Line(field).text;
    }
    return lines;
}

// The problems of one text: the first character of each kind at fault.
void CheckText(std::string_view text, FilmField field, std::size_t name, bool inCast,
               std::vector<FieldProblem>& problems) {
    auto report = [&](FieldProblemKind kind, std::size_t at) {
        for (const FieldProblem& p : problems)
            if (p.field == field && p.kind == kind) return;
        problems.push_back({field, kind, name, at, 0});
    };
    if (const std::size_t at = FirstInvalidUtf8(text); at != std::string_view::npos)
        report(FieldProblemKind::NotUtf8, at);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') report(FieldProblemKind::Nul, i);
        if (text[i] == '\r' || text[i] == '\n') report(FieldProblemKind::LineBreak, i);
        if (inCast && text[i] == ';') report(FieldProblemKind::CastSeparator, i);
    }
}

// A line's text and its end. The only CR a line's text can hold is its last character, one
// that a CR took along: written as a CR taking it along, the line needs no other end.
std::string WholeLine(const std::string& text, FilmEncoding encoding) {
    return EncodeFilmText(!text.empty() && text.back() == '\r' ? text + "\r" : text + "\r\n",
                          encoding);
}

// A new film, or one whose line places are not known: the eight lines, each ended by CR LF.
std::string WriteWhole(const LineTexts& lines, FilmEncoding encoding) {
    std::string out(EncodingMark(encoding));
    for (const std::string& line : lines) out += WholeLine(line, encoding);
    return out;
}

// original's bytes with the edited lines replaced, in encoding: original's own, or UTF-8 with
// the mark, into which everything kept is converted.
std::string Splice(const FilmLines& original, const LineTexts& lines,
                   const std::array<bool, kFilmFieldCount>& edited, FilmEncoding encoding) {
    const std::string_view bytes = original.Bytes();
    // Utf8 and Utf8WithMark differ only by the mark, which is not in the lines.
    const bool utf8Both =
        (original.Encoding() == FilmEncoding::Utf8 ||
         original.Encoding() == FilmEncoding::Utf8WithMark) &&
        (encoding == FilmEncoding::Utf8 || encoding == FilmEncoding::Utf8WithMark);
    const bool convert = encoding != original.Encoding() && !utf8Both;
    auto kept = [&](std::size_t begin, std::size_t end) {
        const std::string_view piece = bytes.substr(begin, end - begin);
        return convert ? EncodeFilmText(DecodeFilmText(piece, original.Encoding()), encoding)
                       : std::string(piece);
    };
    const std::string lineEnd = EncodeFilmText(original.LineEnd(), encoding);
    struct Piece {
        std::string text, end;
        bool open;  // its end is the end of the file: a line after it needs an end of its own
    };
    std::array<Piece, kFilmFieldCount> pieces;
    std::size_t count = 0;  // lines written: up to the last one edited or in the file
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        const FilmLine& line = original.Line(field);
        Piece& piece = pieces[i];
        if (edited[i]) {
            piece.text = EncodeFilmText(lines[i], encoding);
            const bool ownEnd =
                line.present && (line.ending == LineEnding::Lf || line.ending == LineEnding::CrLf ||
                                 line.ending == LineEnding::None);
            piece.end = ownEnd ? kept(line.contentEnd, line.end) : lineEnd;
            piece.open = ownEnd && line.ending == LineEnding::None;
        } else if (line.present) {
            piece.text = kept(line.begin, line.contentEnd);
            piece.end = kept(line.contentEnd, line.end);
            piece.open = line.ending == LineEnding::None || line.ending == LineEnding::CrAtEnd;
        } else {
            piece.end = lineEnd;
            piece.open = false;
        }
        if (edited[i] || line.present) count = i + 1;
    }
    std::string out(EncodingMark(encoding));
    for (std::size_t i = 0; i < count; ++i) {
        out += pieces[i].text;
        out += pieces[i].open && i + 1 < count ? lineEnd : pieces[i].end;
    }
    out += kept(original.TailBegin(), bytes.size());
    return out;
}

// The longest line, where a film too large for the reader is reported.
FilmField LongestField(const LineTexts& lines) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].size() > lines[best].size()) best = i;
    return kFilmFields[best];
}

}  // namespace

std::array<bool, kFilmFieldCount> EditedFields(const FilmLines& original, const FilmTexts& texts) {
    const FilmTexts before = original.Texts();
    std::array<bool, kFilmFieldCount> edited{};
    for (FilmField field : kFilmFields) {
        const std::size_t i = std::size_t(field);
        edited[i] = field == FilmField::Cast
                        ? texts.cast != before.cast
                        : texts.*FilmTexts::Member(field) != before.*FilmTexts::Member(field);
    }
    return edited;
}

std::vector<FieldProblem> CheckFilmTexts(const FilmLines& original, const FilmTexts& texts) {
    const auto edited = EditedFields(original, texts);
    std::vector<FieldProblem> problems;
    for (FilmField field : kFilmFields) {
        if (!edited[std::size_t(field)]) continue;
        if (field == FilmField::Cast) {
            for (std::size_t n = 0; n < texts.cast.size(); ++n)
                CheckText(texts.cast[n], field, n, true, problems);
        } else {
            CheckText(texts.*FilmTexts::Member(field), field, 0, false, problems);
        }
    }
    return problems;
}

FilmRecord FilmRecordOf(const FilmLines& original, const FilmTexts& texts) {
    const auto edited = EditedFields(original, texts);
    FilmRecord record = RecordOfLines(LinesOf(original, texts, edited));
    // Unchanged lines are what the reader made of them, which a line's text cannot always
    // say (a NUL, a file the line rules do not follow).
    const FilmRecord& read = original.Record();
    std::string FilmRecord::*const members[kFilmFieldCount] = {
        &FilmRecord::m_strTitre,   &FilmRecord::m_strRealisateur, &FilmRecord::m_strAnnee,
        &FilmRecord::m_strPays,    &FilmRecord::m_strType,        &FilmRecord::m_strDuree,
        &FilmRecord::m_strActeurs, &FilmRecord::m_strResume};
    for (std::size_t i = 0; i < kFilmFieldCount; ++i)
        if (!edited[i]) record.*members[i] = read.*members[i];
    return record;
}

FilmWrite WriteFilm(const FilmLines& original, const FilmTexts& texts) {
    FilmWrite write;
    write.problems = CheckFilmTexts(original, texts);
    if (!write.problems.empty()) return write;
    write.edited = EditedFields(original, texts);
    const LineTexts lines = LinesOf(original, texts, write.edited);
    const FilmRecord expected = FilmRecordOf(original, texts);

    // Each way of writing, the best first; the first whose bytes read back as expected wins.
    std::vector<std::pair<FilmEncoding, std::string>> ways;
    const bool anyEdit =
        std::find(write.edited.begin(), write.edited.end(), true) != write.edited.end();
    if (original.HasFile() && !anyEdit) {
        ways.emplace_back(original.Encoding(), original.Bytes());
    } else if (original.HasFile() && original.LinesKnown()) {
        bool fits = true;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (write.edited[i] && !FitsCp1252(lines[i])) fits = false;
        if (original.Encoding() != FilmEncoding::Windows1252 || fits)
            ways.emplace_back(original.Encoding(),
                              Splice(original, lines, write.edited, original.Encoding()));
        if (original.Encoding() != FilmEncoding::Utf8WithMark)
            ways.emplace_back(FilmEncoding::Utf8WithMark,
                              Splice(original, lines, write.edited, FilmEncoding::Utf8WithMark));
    } else if (std::all_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return FitsCp1252(line); })) {
        ways.emplace_back(FilmEncoding::Windows1252, WriteWhole(lines, FilmEncoding::Windows1252));
    }
    // The eight lines alone, which every text that passed the checks reads back from.
    if (anyEdit || !original.HasFile())
        ways.emplace_back(FilmEncoding::Utf8WithMark,
                          WriteWhole(lines, FilmEncoding::Utf8WithMark));

    for (auto& [encoding, bytes] : ways) {
        FilmRecord read;
        const std::size_t replaced = ReadFilm(bytes, read);
        if (!SameRecord(read, expected)) continue;
        if (bytes.size() > kMaxFilmBytes) {
            write.problems.push_back({LongestField(lines), FieldProblemKind::FileTooLarge, 0, 0,
                                      bytes.size() - std::size_t(kMaxFilmBytes)});
            return write;
        }
        write.encoding = encoding;
        write.reencoded = original.HasFile() && encoding != original.Encoding();
        write.bytes = std::move(bytes);
        write.record = std::move(read);
        write.replacedCharacters = replaced;
        return write;
    }
    // Every text was checked first, so this never happens; bytes that would not read back as
    // the texts are never handed out as the film.
    const std::size_t first = std::size_t(
        std::find(write.edited.begin(), write.edited.end(), true) - write.edited.begin());
    write.problems.push_back({first < kFilmFieldCount ? kFilmFields[first] : FilmField::Title,
                              FieldProblemKind::NotReadBack, 0, 0, 0});
    return write;
}

bool SaveFilmFile(const std::string& path, const std::string& bytes, FailureReason& reason) {
    int failure = 0;
    if (WriteFileAtomically(path, bytes, failure)) return true;
    reason = SystemFailure(failure);
    return false;
}

bool SaveFilmFile(const std::string& path, const std::string& bytes, std::string& error) {
    FailureReason reason;
    if (SaveFilmFile(path, bytes, reason)) return true;
    error = EnglishText(reason);
    return false;
}

}  // namespace velorine
