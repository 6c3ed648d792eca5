#include "film/FilmReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

void ReadFilmRecord(ByteSource& in, FilmRecord& film) {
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
}

}  // namespace

void ReadFilm(std::string_view bytes, FilmRecord& film) {
    MemorySource in(bytes);
    ReadFilmRecord(in, film);
}

bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error) {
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
    ReadFilmRecord(in, read);
    if (in.Error() != 0) {
        error = std::strerror(in.Error());
        return false;
    }
    film = std::move(read);
    return true;
}
