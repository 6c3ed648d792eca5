// Reading a .Film file: eight text lines, held as Windows-1252 bytes.
//
// Encoding: a file is Windows-1252 and kept byte for byte, unless it starts with the UTF-8
// byte-order mark, or is valid UTF-8 from its first byte to its last and holds at least one
// character beyond ASCII (Windows-1252 French text practically never is valid UTF-8: an
// accented letter is one byte above 0x7F followed by a letter), or starts with a UTF-16
// byte-order mark (FF FE little-endian, FE FF big-endian). Such a file is UTF-8 or UTF-16: the
// mark is skipped and every character becomes its Windows-1252 byte before the line rules below
// see it; a character the code page has no byte for, and in a marked file a sequence that is
// not of its encoding (a lone surrogate, an odd last byte), becomes '?'. UTF-16 without a mark
// is not recognised: it reads as Windows-1252.
//
// Line rules: a line ends at LF; a CR ends it too and takes the byte after it along, which is
// dropped when it is LF (CR LF) and otherwise becomes the field's last byte (so a lone CR moves
// the next line's first byte to the end of this one); a CR as the last byte is dropped; the end
// of the file ends the last line, and every line after it is empty. Lines after the eighth are
// never read. A NUL byte ends the field's text: the rest of that line, up to and including its
// terminator, is read and dropped, so the following lines keep their places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "film/VelorineDoc.h"
#include "platform/FailureReason.h"

namespace velorine {

// The words the reader puts before the director and above the cast (a line of its own). The
// cover prints others in their place when its style says so (settings/CoverStyle.h).
inline constexpr std::string_view kDirectorPrefix = "Film de ";
inline constexpr std::string_view kCastPrefix = "Avec...\n";

// Fills every field of film from the bytes of a .Film file, with the director's "Film de " and
// the cast's "Avec...\n" prefixes and the cast's ';' turned into line feeds. Returns how many
// characters of the eight lines became '?' (never any in a Windows-1252 file).
std::size_t ReadFilm(std::string_view bytes, FilmRecord& film);

// The same from a file, with the count in replaced when given. On failure to open or read it,
// returns false with the reason and leaves film and replaced unchanged; a short or empty file
// is not a failure. Only a regular file of at most kMaxFilmBytes is read, counted in the bytes
// it gives whatever size it reports: a device or a FIFO never ends, and a real film is a few
// KiB while laying out one text of many MiB takes the memory and minutes.
inline constexpr std::uint64_t kMaxFilmBytes = 1 << 20;
bool LoadFilmFile(const std::string& path, FilmRecord& film, FailureReason& reason,
                  std::size_t* replaced = nullptr);
// The same with the reason in English.
bool LoadFilmFile(const std::string& path, FilmRecord& film, std::string& error,
                  std::size_t* replaced = nullptr);

}  // namespace velorine
