// Reading a .Film file: eight text lines, kept as the bytes they are (Windows-1252).
//
// Line rules: a line ends at LF; a CR ends it too and takes the byte after it along, which is
// dropped when it is LF (CR LF) and otherwise becomes the field's last byte (so a lone CR moves
// the next line's first byte to the end of this one); a CR as the last byte is dropped; the end
// of the file ends the last line, and every line after it is empty. Lines after the eighth are
// never read. A NUL byte ends the field's text: the rest of that line, up to and including its
// terminator, is read and dropped, so the following lines keep their places.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "film/VelorineDoc.h"

// Fills every field of film from the bytes of a .Film file, with the director's "Film de " and
// the cast's "Avec...\n" prefixes and the cast's ';' turned into line feeds.
void ReadFilm(std::string_view bytes, FilmRecord& film);

// The same from a file. On failure to open or read it, returns false with the reason in error
// and leaves film unchanged; a short or empty file is not a failure. Only a regular file of at
// most kMaxFilmBytes is read: a device or a FIFO never ends, and a real film is a few KiB
// while laying out one text of many MiB takes the memory and minutes.
inline constexpr std::uint64_t kMaxFilmBytes = 1 << 20;
bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error);
