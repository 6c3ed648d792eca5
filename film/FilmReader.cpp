#include "film/FilmReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/ByteInput.h"
#include "platform/FailureReason.h"

namespace {

// Returns false when the end was reached before the line began.
bool ReadFilmLine(ByteInput& in, std::string& field) {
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

void ReadFilmRecord(ByteInput& in, FilmRecord& film) {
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
    ByteInput in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ReadFilmRecord(in, film);
}

bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        error = SystemReason(errno);
        return false;
    }
    ByteInput in(file.get());
    FilmRecord read;
    ReadFilmRecord(in, read);
    if (in.Error() != 0) {
        error = SystemReason(in.Error());
        return false;
    }
    film = std::move(read);
    return true;
}
