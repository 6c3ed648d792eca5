#include "film/FilmReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/ByteInput.h"
#include "platform/Cp1252.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"
#include "platform/Utf8Decoder.h"

namespace velorine {

namespace {

// The text of a .Film file as Windows-1252 bytes, whichever of the two encodings it is in.
//
// Telling them apart needs the whole file, so the constructor reads ahead until the answer is
// known: at the byte-order mark, at the first byte that is not UTF-8, or at the end. It keeps
// what it read only up to the end of the eighth line (nothing after it is ever looked at), so
// a large file costs no more memory than its eight lines.
class FilmTextSource {
public:
    explicit FilmTextSource(ByteInput& raw) : raw_(raw) {
        static constexpr char kMark[] = "\xEF\xBB\xBF";
        bool valid = true, multibyte = false;
        int lines = 0;
        bool afterCr = false;
        auto take = [&](char32_t code) {
            if (!valid) return;
            if (code == Utf8Decoder::kInvalid) {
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
        std::size_t read = 0;
        while (valid) {
            const int byte = raw_.ReadByte();
            if (byte < 0) {
                decoder.Finish(take);
                break;
            }
            if (!complete_) ahead_ += char(byte);
            decoder.Feed(std::uint8_t(byte), take);
            if (++read == 3 && ahead_ == kMark) {
                ahead_.clear();
                utf8_ = true;
                return;
            }
        }
        utf8_ = valid && multibyte;
    }

    // The next byte (0 to 255), or -1 at the end.
    int ReadByte() {
        if (!utf8_) return NextRaw();
        while (decoded_.empty()) {
            const int byte = NextRaw();
            auto keep = [this](char32_t code) { decoded_.push_back(code); };
            if (byte >= 0) {
                decoder_.Feed(std::uint8_t(byte), keep);
            } else {
                decoder_.Finish(keep);
                if (decoded_.empty()) return -1;
            }
        }
        const char32_t code = decoded_.front();
        decoded_.pop_front();
        const int byte = code == Utf8Decoder::kInvalid ? -1 : UnicodeToCp1252(code);
        if (byte >= 0) return byte;
        ++replaced_;
        return '?';
    }

    // Characters handed on as '?': not in Windows-1252, or bytes that are not UTF-8 in a file
    // marked as UTF-8.
    std::size_t Replaced() const { return replaced_; }

private:
    // The file's bytes again: those read ahead, then the rest unless the eight lines are in.
    int NextRaw() {
        if (pos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[pos_++]);
        return complete_ ? -1 : raw_.ReadByte();
    }

    ByteInput& raw_;
    std::string ahead_;
    std::size_t pos_ = 0;
    bool complete_ = false;  // ahead_ holds the eight lines
    bool utf8_ = false;
    Utf8Decoder decoder_;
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
    film.m_strRealisateur = "Film de " + line;
    ReadFilmLine(in, film.m_strAnnee);
    ReadFilmLine(in, film.m_strPays);
    ReadFilmLine(in, film.m_strType);
    ReadFilmLine(in, film.m_strDuree);
    ReadFilmLine(in, line);
    std::replace(line.begin(), line.end(), ';', '\n');
    film.m_strActeurs = "Avec...\n" + line;
    ReadFilmLine(in, film.m_strResume);
    return in.Replaced();
}

}  // namespace

std::size_t ReadFilm(std::string_view bytes, FilmRecord& film) {
    ByteInput in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return ReadFilmRecord(in, film);
}

bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error,
                  std::size_t* replaced) {
    int openError = 0;
    const int fd = OpenRegularFile(path, kMaxFilmBytes, openError);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fd < 0 ? nullptr : ::fdopen(fd, "rb"),
                                                         &std::fclose);
    if (!file) {
        if (fd >= 0) {
            openError = errno;
            ::close(fd);
        }
        error = SystemReason(openError);
        if (openError == EFBIG) error += " (a film has at most 1 MiB)";
        return false;
    }
    ByteInput in(file.get());
    FilmRecord read;
    const std::size_t count = ReadFilmRecord(in, read);
    if (in.Error() != 0) {
        error = SystemReason(in.Error());
        return false;
    }
    film = std::move(read);
    if (replaced) *replaced = count;
    return true;
}

}  // namespace velorine
