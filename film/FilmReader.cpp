#include "film/FilmReader.h"

#include <algorithm>
#include <deque>

#include "platform/ByteInput.h"
#include "platform/Cp1252.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"
#include "platform/Utf16Decoder.h"
#include "platform/Utf8Decoder.h"

namespace velorine {

namespace {

// The text of a .Film file as Windows-1252 bytes, whichever of its encodings it is in.
//
// A UTF-16 file is known by its mark, the first two bytes. Telling UTF-8 from Windows-1252
// needs the whole file, so the constructor reads ahead until the answer is known: at the
// byte-order mark, at the first byte that is not UTF-8, or at the end. It keeps what it read
// only up to the end of the eighth line (nothing after it is ever looked at), so a large file
// costs no more memory than its eight lines.
class FilmTextSource {
public:
    explicit FilmTextSource(ByteInput& raw) : raw_(raw) {
        for (int i = 0; i < 2; ++i) {
            const int byte = raw_.ReadByte();
            if (byte < 0) break;
            ahead_ += char(byte);
        }
        if (ahead_ == "\xFF\xFE" || ahead_ == "\xFE\xFF") {
            encoding_ = ahead_[0] == '\xFF' ? Encoding::kUtf16Le : Encoding::kUtf16Be;
            ahead_.clear();
            return;
        }
        DetectUtf8();
    }

    // The next byte (0 to 255), or -1 at the end.
    int ReadByte() {
        if (encoding_ == Encoding::kCp1252) return NextRaw();
        while (decoded_.empty())
            if (!DecodeMore()) return -1;
        const char32_t code = decoded_.front();
        decoded_.pop_front();
        const int byte = code == kInvalid ? -1 : UnicodeToCp1252(code);
        if (byte >= 0) return byte;
        ++replaced_;
        return '?';
    }

    // Characters handed on as '?': not in Windows-1252, or bytes that are not UTF-8 or UTF-16
    // in a file marked as such.
    std::size_t Replaced() const { return replaced_; }

private:
    enum class Encoding { kCp1252, kUtf8, kUtf16Le, kUtf16Be };
    static_assert(Utf8Decoder::kInvalid == Utf16Decoder::kInvalid);
    static constexpr char32_t kInvalid = Utf8Decoder::kInvalid;

    // The bytes already peeked at are read first.
    void DetectUtf8() {
        static constexpr char kMark[] = "\xEF\xBB\xBF";
        bool valid = true, multibyte = false;
        int lines = 0;
        bool afterCr = false;
        auto take = [&](char32_t code) {
            if (!valid) return;
            if (code == kInvalid) {
                valid = false;
                return;
            }
            if (code >= 0x80) multibyte = true;
            // The line rules, on characters: a CR takes the next character along.
            if (afterCr || code == '\n') {
                afterCr = false;
                if (++lines == 8) complete_ = true;
            } else if (code == '\r') {
                afterCr = true;
            }
        };
        Utf8Decoder decoder;
        const std::size_t peeked = ahead_.size();
        std::size_t read = 0;
        while (valid) {
            int byte = -1;
            if (read < peeked) {
                byte = static_cast<unsigned char>(ahead_[read]);
            } else {
                byte = raw_.ReadByte();
                if (byte >= 0 && !complete_) ahead_ += char(byte);
            }
            if (byte < 0) {
                decoder.Finish(take);
                break;
            }
            decoder.Feed(std::uint8_t(byte), take);
            if (++read == 3 && ahead_ == kMark) {
                ahead_.clear();
                encoding_ = Encoding::kUtf8;
                return;
            }
        }
        if (valid && multibyte) encoding_ = Encoding::kUtf8;
    }

    // Decodes the next character or two into decoded_; false at the end, when none came.
    bool DecodeMore() {
        auto keep = [this](char32_t code) { decoded_.push_back(code); };
        const int first = NextRaw();
        if (encoding_ == Encoding::kUtf8) {
            if (first >= 0)
                utf8_.Feed(std::uint8_t(first), keep);
            else
                utf8_.Finish(keep);
            return first >= 0 || !decoded_.empty();
        }
        const int second = first >= 0 ? NextRaw() : -1;
        if (second < 0) {
            utf16_.Finish(keep);
            if (first >= 0) keep(kInvalid);  // half a unit at the end
            return !decoded_.empty();
        }
        utf16_.Feed(encoding_ == Encoding::kUtf16Le ? std::uint16_t(first | second << 8)
                                                    : std::uint16_t(first << 8 | second),
                    keep);
        return true;
    }

    // The file's bytes again: those read ahead, then the rest unless the eight lines are in.
    int NextRaw() {
        if (pos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[pos_++]);
        return complete_ ? -1 : raw_.ReadByte();
    }

    ByteInput& raw_;
    std::string ahead_;
    std::size_t pos_ = 0;
    bool complete_ = false;  // ahead_ holds the eight lines
    Encoding encoding_ = Encoding::kCp1252;
    Utf8Decoder utf8_;
    Utf16Decoder utf16_;
    std::deque<char32_t> decoded_;
    std::size_t replaced_ = 0;
};

// Returns false when the end was reached before the line began.
bool ReadFilmLine(FilmTextSource& in, std::string& field) {
    field.clear();
    int c = in.ReadByte();
    if (c < 0) return false;
    bool cut = false;  // a NUL was met: the rest of the line is dropped
    for (; c >= 0; c = in.ReadByte()) {
        if (c == '\n') break;
        if (c == '\r') {
            const int after = in.ReadByte();
            if (after > 0 && after != '\n' && !cut) field += char(after);
            break;
        }
        if (c == 0) cut = true;
        if (!cut) field += char(c);
    }
    return true;
}

std::size_t ReadFilmRecord(ByteInput& raw, FilmRecord& film) {
    FilmTextSource in(raw);
    std::string line;
    ReadFilmLine(in, film.m_strTitre);
    ReadFilmLine(in, line);
    film.m_strRealisateur = std::string(kDirectorPrefix) + line;
    ReadFilmLine(in, film.m_strAnnee);
    ReadFilmLine(in, film.m_strPays);
    ReadFilmLine(in, film.m_strType);
    ReadFilmLine(in, film.m_strDuree);
    ReadFilmLine(in, line);
    std::replace(line.begin(), line.end(), ';', '\n');
    film.m_strActeurs = std::string(kCastPrefix) + line;
    ReadFilmLine(in, film.m_strResume);
    return in.Replaced();
}

}  // namespace

std::size_t ReadFilm(std::string_view bytes, FilmRecord& film) {
    ByteInput in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return ReadFilmRecord(in, film);
}

bool LoadFilmFile(const std::string& path, FilmRecord& film, FailureReason& reason,
                  std::size_t* replaced) {
    RegularFileInput file(path, kMaxFilmBytes);
    FilmRecord read;
    const std::size_t count = file.Error() == 0 ? ReadFilmRecord(file.Bytes(), read) : 0;
    if (file.Error() != 0) {
        reason = FileFailure(file.Error(), SizeLimit::kFilm);
        return false;
    }
    film = std::move(read);
    if (replaced) *replaced = count;
    return true;
}

bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error,
                  std::size_t* replaced) {
    FailureReason reason;
    if (LoadFilmFile(path, film, reason, replaced)) return true;
    error = EnglishText(reason);
    return false;
}

}  // namespace velorine
