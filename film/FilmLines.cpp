/*
 * Splits the bytes of a .Film file into its eight lines, noting where each one lies, and converts
 * text between the file's encoding and UTF-8. FromBytes picks the encoding, feeds the characters
 * to a LineSplitter, which fills the line array in place, then builds the record those lines give.
 * It also runs the film reader over the same bytes: when the two disagree, FollowReader gives up
 * the line places and takes the reader's record. A change to the line rules or the encoding test
 * here must therefore be matched in the reader.
 */
#include "film/FilmLines.h"

#include <algorithm>

#include "film/FilmReader.h"
#include "film/TextCoding.h"
#include "platform/Cp1252.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

bool IsUtf16(FilmEncoding encoding) {
    return encoding == FilmEncoding::Utf16Le || encoding == FilmEncoding::Utf16Be;
}

// Calls sink(code, begin, end) for each character of the bytes in the encoding (but
// Windows-1252), after its mark, with the offsets of its bytes in the whole.
template <class Sink>
void DecodeCharacters(std::string_view bytes, FilmEncoding encoding, Sink&& sink) {
    const std::size_t start = EncodingMark(encoding).size();
    // The decoders are handed the bytes after the mark, so its size is added back to make the
    // offsets index the whole file: behind a UTF-8 mark, a first ASCII letter lies at [3, 4).
    auto shifted = [&](char32_t code, std::size_t begin, std::size_t end) {
        sink(code, start + begin, start + end);
    };
    if (IsUtf16(encoding))
        DecodeUtf16(bytes.substr(start), encoding == FilmEncoding::Utf16Be, shifted);
    else
        DecodeUtf8(bytes.substr(start), shifted);
}

// One character of the file: the byte the line rules see (its Windows-1252 byte, '?' when it
// has none), the character itself, and where its bytes are.
struct FilmChar {
    int byte;
    char32_t code;
    std::size_t begin, end;
};

// In the reader's order: the UTF-16 marks, the UTF-8 mark, then UTF-8 throughout.
FilmEncoding EncodingOf(std::string_view bytes) {
    for (FilmEncoding marked :
         {FilmEncoding::Utf16Le, FilmEncoding::Utf16Be, FilmEncoding::Utf8WithMark}) {
        const std::string_view mark = EncodingMark(marked);
        // A file shorter than the mark yields a shorter piece, which cannot match: a lone FF byte
        // is not taken for UTF-16.
        if (bytes.substr(0, mark.size()) == mark) return marked;
    }
    // Pure ASCII counts as Windows-1252, since its bytes are the same in both. The test covers the
    // bytes after the eighth line too, as the reader's does, so one invalid byte there makes the
    // whole file Windows-1252.
    bool valid = true, multibyte = false;
    DecodeUtf8(bytes, [&](char32_t code, std::size_t, std::size_t) {
        if (code == Utf8Decoder::kInvalid) valid = false;
        if (code >= 0x80) multibyte = true;
    });
    return valid && multibyte ? FilmEncoding::Utf8 : FilmEncoding::Windows1252;
}

// The reader's line rules, fed one character at a time.
class LineSplitter {
public:
    explicit LineSplitter(std::array<FilmLine, kFilmFieldCount>& lines) : lines_(lines) {}

    void Feed(const FilmChar& c) {
        if (index_ == kFilmFieldCount) return;
        // Counted before the NUL rule below applies, because the reader also counts characters it
        // goes on to drop. A '?' really present in the file has '?' as its code and is not
        // counted.
        if (c.byte == '?' && c.code != '?') ++replaced_;
        FilmLine& line = lines_[index_];
        if (!line.present) {
            line.present = true;
            line.begin = c.begin;
        }
        // The previous character was a CR, so this one closes the line whatever it is. In "A\rB\n"
        // the B joins the first line: its text is "AB", its contentEnd 1 and its end 3, and the LF
        // at 3 is then an empty second line.
        if (afterCr_) {
            line.end = c.end;
            if (c.byte == '\n') {
                line.ending = LineEnding::CrLf;
            } else {
                line.ending = LineEnding::CrTakesByte;
                if (c.byte > 0 && !cut_) Append(line, c);
            }
            Next(c.end);
        } else if (c.byte == '\n') {
            line.contentEnd = c.begin;
            line.end = c.end;
            line.ending = LineEnding::Lf;
            Next(c.end);
        } else if (c.byte == '\r') {
            line.contentEnd = c.begin;
            afterCr_ = true;
        } else {
            // A NUL stops the text but not the line: contentEnd still moves to the real line end,
            // so the dropped bytes stay inside the line's range.
            if (c.byte == 0) cut_ = true;
            if (!cut_) Append(line, c);
        }
    }

    // Closes a line the file ended in; call it once, after the last Feed, before TailBegin is
    // read. With a CR pending, contentEnd already points at that CR and must stay there.
    void Finish(std::size_t size) {
        if (index_ < kFilmFieldCount && lines_[index_].present) {
            FilmLine& line = lines_[index_];
            if (!afterCr_) line.contentEnd = size;
            line.end = size;
            line.ending = afterCr_ ? LineEnding::CrAtEnd : LineEnding::None;
            Next(size);
        }
        // Lines the file never reached keep present false and get an empty range at the end of the
        // file.
        for (; index_ < kFilmFieldCount; ++index_) {
            FilmLine& line = lines_[index_];
            line.begin = line.contentEnd = line.end = size;
        }
        // Still npos when fewer than eight lines were completed: there is no tail, so it begins at
        // the end.
        if (tailBegin_ > size) tailBegin_ = size;
    }

    std::size_t TailBegin() const { return tailBegin_; }
    std::size_t Replaced() const { return replaced_; }

private:
    void Append(FilmLine& line, const FilmChar& c) {
        AppendUtf8(line.text, c.code == Utf8Decoder::kInvalid ? kReplacementCharacter : c.code);
    }
    void Next(std::size_t end) {
        afterCr_ = cut_ = false;
        if (++index_ == kFilmFieldCount) tailBegin_ = end;
    }

    std::array<FilmLine, kFilmFieldCount>& lines_;
    std::size_t index_ = 0;
    bool afterCr_ = false;
    bool cut_ = false;  // a NUL was met: the rest of the line is dropped
    std::size_t tailBegin_ = std::string::npos;
    std::size_t replaced_ = 0;
};

std::string WithoutPrefix(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0 ? text.substr(prefix.size()) : text;
}

}  // namespace

// Even with eight empty lines the record is not blank: it holds the director and cast prefixes, as
// the reader gives for an empty file.
FilmLines::FilmLines() : record_(RecordOfLines({})) {}

FilmLines FilmLines::FromBytes(std::string bytes) {
    FilmLines lines;
    lines.hasFile_ = true;
    lines.bytes_ = std::move(bytes);
    const std::string_view all = lines.bytes_;
    lines.encoding_ = EncodingOf(all);

    LineSplitter splitter(lines.lines_);
    if (lines.encoding_ == FilmEncoding::Windows1252) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::uint8_t byte = std::uint8_t(all[i]);
            splitter.Feed({byte, Cp1252ToUnicode(byte), i, i + 1});
        }
    } else {
        DecodeCharacters(
            all, lines.encoding_, [&](char32_t code, std::size_t begin, std::size_t end) {
                const int byte = code == Utf8Decoder::kInvalid ? -1 : UnicodeToCp1252(code);
                splitter.Feed({byte < 0 ? '?' : byte, code, begin, end});
            });
    }
    splitter.Finish(all.size());
    lines.tailBegin_ = splitter.TailBegin();

    // A CR that took another byte along is passed over, as it is no usable line end; if no line
    // ends in LF or CR LF, the default CR LF stays.
    for (const FilmLine& line : lines.lines_) {
        if (line.ending == LineEnding::Lf || line.ending == LineEnding::CrLf) {
            lines.lineEnd_ = line.ending == LineEnding::Lf ? "\n" : "\r\n";
            break;
        }
    }
    std::array<std::string, kFilmFieldCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = lines.lines_[i].text;
    lines.record_ = RecordOfLines(texts);
    lines.replaced_ = splitter.Replaced();

    FilmRecord read;
    // The replaced count is compared as well as the texts, since a difference in dropped
    // characters would not show in the record.
    const std::size_t readerReplaced = ReadFilm(all, read);
    if (!SameRecord(read, lines.record_) || readerReplaced != lines.replaced_)
        lines.FollowReader(readerReplaced, read);
    return lines;
}

void FilmLines::FollowReader(std::size_t readerReplaced, const FilmRecord& read) {
    known_ = false;
    record_ = read;
    replaced_ = readerReplaced;
    std::string cast = WithoutPrefix(read.m_strActeurs, kCastPrefix);
    // A line read by the reader holds no LF of its own, so each one here stands for a ';' and
    // turning them back is exact.
    std::replace(cast.begin(), cast.end(), '\n', ';');
    const std::string* fields[kFilmFieldCount] = {
        &read.m_strTitre, nullptr, &read.m_strAnnee, &read.m_strPays, &read.m_strType,
        &read.m_strDuree, &cast,   &read.m_strResume};
    const std::string director = WithoutPrefix(read.m_strRealisateur, kDirectorPrefix);
    // Must be set before the loop below, which follows every pointer; the array is in the order of
    // the file's lines.
    fields[1] = &director;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The offsets return to zero and mean nothing from here on, which known_ being false tells
        // callers. The text comes from Windows-1252 bytes, so a character the reader replaced
        // stays '?'.
        lines_[i] = FilmLine{};
        lines_[i].text = Cp1252ToUtf8(*fields[i]);
    }
}

bool FilmLines::Load(const std::string& path, FilmLines& lines, FailureReason& reason) {
    std::string bytes;
    if (const int failure = ReadRegularFile(path, kMaxFilmBytes, bytes); failure != 0) {
        reason = FileFailure(failure, SizeLimit::kFilm);
        return false;
    }
    // Assigned only once the read has succeeded, so a failure leaves the caller's lines as they
    // were.
    lines = FromBytes(std::move(bytes));
    return true;
}

bool FilmLines::Load(const std::string& path, FilmLines& lines, std::string& error) {
    FailureReason reason;
    if (Load(path, lines, reason)) return true;
    error = EnglishText(reason);
    return false;
}

FilmTexts FilmLines::Texts() const {
    FilmTexts texts;
    for (FilmField field : kFilmFields) {
        const std::string& text = Line(field).text;
        if (field == FilmField::Cast) {
            for (const std::string& name : CastNames(text)) texts.cast.push_back(PrintedText(name));
        } else {
            texts.*FilmTexts::Member(field) = PrintedText(text);
        }
    }
    return texts;
}

std::string_view EncodingMark(FilmEncoding encoding) {
    switch (encoding) {
        case FilmEncoding::Utf8WithMark:
            // No mark contains a zero byte, so the view made from each literal has exactly the
            // mark's length.
            return "\xEF\xBB\xBF";
        case FilmEncoding::Utf16Le:
            return "\xFF\xFE";
        case FilmEncoding::Utf16Be:
            return "\xFE\xFF";
        case FilmEncoding::Windows1252:
        case FilmEncoding::Utf8:
            break;
    }
    return {};
}

std::string EncodeFilmText(std::string_view text, FilmEncoding encoding) {
    if (encoding == FilmEncoding::Windows1252) return Utf8ToCp1252(text);
    if (!IsUtf16(encoding)) return std::string(text);
    std::string out;
    // Enough for any input: one UTF-8 byte never needs more than two bytes of UTF-16 (ASCII takes
    // 1 to 2, a four-byte character 4 to 4).
    out.reserve(text.size() * 2);
    DecodeUtf8(text, [&](char32_t code, std::size_t, std::size_t) {
        AppendUtf16(out, code == Utf8Decoder::kInvalid ? kReplacementCharacter : code,
                    encoding == FilmEncoding::Utf16Be);
    });
    return out;
}

std::string DecodeFilmText(std::string_view bytes, FilmEncoding encoding) {
    if (encoding == FilmEncoding::Windows1252) return Cp1252ToUtf8(bytes);
    std::string out;
    // Only a starting size: a UTF-16 unit of two bytes can become three in UTF-8, and the string
    // then grows.
    out.reserve(bytes.size());
    auto append = [&](char32_t code, std::size_t, std::size_t) {
        AppendUtf8(out, code == Utf8Decoder::kInvalid ? kReplacementCharacter : code);
    };
    if (IsUtf16(encoding))
        DecodeUtf16(bytes, encoding == FilmEncoding::Utf16Be, append);
    else
        DecodeUtf8(bytes, append);
    return out;
}

bool SameRecord(const FilmRecord& a, const FilmRecord& b) {
    return a.m_strTitre == b.m_strTitre && a.m_strRealisateur == b.m_strRealisateur &&
           a.m_strAnnee == b.m_strAnnee && a.m_strPays == b.m_strPays &&
           a.m_strType == b.m_strType && a.m_strDuree == b.m_strDuree &&
           a.m_strActeurs == b.m_strActeurs && a.m_strResume == b.m_strResume;
}

FilmRecord RecordOfLines(const std::array<std::string, kFilmFieldCount>& lines) {
    auto bytes = [&](FilmField field) { return Utf8ToCp1252(lines[std::size_t(field)]); };
    FilmRecord record;
    record.m_strTitre = bytes(FilmField::Title);
    record.m_strRealisateur = std::string(kDirectorPrefix) + bytes(FilmField::Director);
    record.m_strAnnee = bytes(FilmField::Year);
    record.m_strPays = bytes(FilmField::Country);
    record.m_strType = bytes(FilmField::Genre);
    record.m_strDuree = bytes(FilmField::Duration);
    std::string cast = bytes(FilmField::Cast);
    // Done before the prefix is added, on the cast alone: "A;B" becomes "Avec...\nA\nB".
    std::replace(cast.begin(), cast.end(), ';', '\n');
    record.m_strActeurs = std::string(kCastPrefix) + cast;
    record.m_strResume = bytes(FilmField::Summary);
    return record;
}

}  // namespace velorine
