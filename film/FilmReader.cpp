#include "film/FilmReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/Cp1252.h"
#include "platform/Utf8Decoder.h"
#include "platform/RegularFile.h"

namespace {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte (0 to 255), or -1 at the end, for good once reached.
    virtual int Next() = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    int Next() override {
        if (pos_ == bytes_.size()) return -1;
        return static_cast<unsigned char>(bytes_[pos_++]);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    int Next() override {
        if (ended_) return -1;
        const int c = std::getc(file_);
        if (c == EOF) {
            ended_ = true;
            if (std::ferror(file_)) error_ = errno ? errno : EIO;
            return -1;
        }
        return c;
    }
    int Error() const { return error_; }

private:
    std::FILE* file_;
    bool ended_ = false;
    int error_ = 0;
};

// The text of a .Film file as Windows-1252 bytes, whichever of the two encodings it is in.
//
// Telling them apart needs the whole file, so the constructor reads ahead until the answer is
// known: at the byte-order mark, at the first byte that is not UTF-8, or at the end. It keeps
// what it read only up to the end of the eighth line (nothing after it is ever looked at), so
// a large file costs no more memory than its eight lines.
class FilmTextSource : public ByteSource {
public:
    explicit FilmTextSource(ByteSource& raw) : raw_(raw) {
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
            const int byte = raw_.Next();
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

    int Next() override {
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
        return complete_ ? -1 : raw_.Next();
    }

    ByteSource& raw_;
    std::string ahead_;
    std::size_t pos_ = 0;
    bool complete_ = false;  // ahead_ holds the eight lines
    bool utf8_ = false;
    Utf8Decoder decoder_;
    std::deque<char32_t> decoded_;
    std::size_t replaced_ = 0;
};

// Returns false when the end was reached before the line began.
bool ReadFilmLine(ByteSource& in, std::string& field) {
    field.clear();
    int c = in.Next();
    if (c < 0) return false;
    bool cut = false;  // a NUL was met: the rest of the line is dropped
    for (; c >= 0; c = in.Next()) {
        if (c == '\n') break;
        if (c == '\r') {
            const int after = in.Next();
            if (after > 0 && after != '\n' && !cut) field += char(after);
            break;
        }
        if (c == 0) cut = true;
        if (!cut) field += char(c);
    }
    return true;
}

std::size_t ReadFilmRecord(ByteSource& raw, FilmRecord& film) {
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
    MemorySource in(bytes);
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
        error = FileErrorText(openError);
        if (openError == EFBIG) error += " (a film has at most 1 MiB)";
        return false;
    }
    FileSource in(file.get());
    FilmRecord read;
    const std::size_t count = ReadFilmRecord(in, read);
    if (in.Error() != 0) {
        error = std::strerror(in.Error());
        return false;
    }
    film = std::move(read);
    if (replaced) *replaced = count;
    return true;
}
