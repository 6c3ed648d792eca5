// Any bytes are a .Film file read by the program: written back unchanged they are the same
// bytes; with one field edited, or as a new film of the texts read, the real reader reads
// back exactly the texts written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "film/FilmLines.h"
#include "film/FilmReader.h"
#include "film/FilmWriter.h"

using namespace velorine;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The texts written must come back: as the record the cover draws, and as the texts shown.
void CheckWrite(const FilmLines& original, const FilmTexts& texts) {
    if (!CheckFilmTexts(original, texts).empty()) return;
    const FilmWrite write = WriteFilm(original, texts);
    Check(write.Ok());
    FilmRecord read;
    ReadFilm(write.bytes, read);
    Check(SameRecord(read, FilmRecordOf(original, texts)));
    Check(FilmLines::FromBytes(write.bytes).Texts() == texts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const FilmLines lines = FilmLines::FromBytes(bytes);
    FilmRecord read;
    ReadFilm(bytes, read);
    Check(lines.LinesKnown());
    Check(SameRecord(lines.Record(), read));
    const FilmWrite unchanged = WriteFilm(lines, lines.Texts());
    Check(unchanged.Ok() && unchanged.bytes == bytes);

    // One field edited, with a text chosen by the input.
    static const char* const kTexts[] = {
        "",
        "Kate & Leopold",
        "&&",
        "R\xC3\xA9sum\xC3\xA9",
        "\xE6\x97\xA5\xE6\x9C\xAC",
        "\xC3\x83\xC2\xA9",
        "\xEF\xBB\xBF",
        "a;b",
        "\xC2\x81\xC2\x9D",
    };
    std::size_t mix = size;
    for (std::uint8_t b : bytes) mix = mix * 31 + b;
    const FilmField field = kFilmFields[size % kFilmFieldCount];
    const std::string text = kTexts[mix % std::size(kTexts)];
    FilmTexts edited = lines.Texts();
    if (field == FilmField::Cast)
        edited.cast = {text, "B"};
    else
        edited.*FilmTexts::Member(field) = text;
    CheckWrite(lines, edited);

    // The texts read, as a new film.
    CheckWrite(FilmLines(), lines.Texts());
    return 0;
}
