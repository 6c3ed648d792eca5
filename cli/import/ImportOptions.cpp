/*
 * Holds the importer's help text and turns its command line into an ImportOptions.
 * ParseImportOptions walks the arguments once from left to right, storing collections in the order
 * given and setting flags, and stops at the first argument it cannot accept. Checks that need the
 * whole line, such as a missing folder, wait until the walk is over and are waived when help or
 * the version was asked for. Nothing is printed and no file or folder is looked at here: errors go
 * back as text for the caller to print.
 */
#include "cli/import/ImportOptions.h"

#include <string_view>

namespace velorine {

// The raw string needs its USAGE delimiter because the text itself holds a closing parenthesis
// followed by a double quote, after the words "scaled down", which would end a plain raw string
// there. The text also states exit statuses, limits and output lines, so a change to any of these
// in the importer has to be carried into it.
const char* const kImportUsage = R"USAGE(Usage: velorine-import [options] COLLECTION... --into DIR

Writes the films of collections kept by other programs as .Film files into the folder DIR, each
with its poster beside it (NAME.jpg), ready for velorine-render and the desktop program.
Collections are only read: nothing is fetched from the network, and nothing is written anywhere
but DIR.

Collections, told apart by their extension in any case, then by their content:
  .tc     Tellico's file: a ZIP archive holding tellico.xml, and the covers under images/
  .xml    Tellico's uncompressed export (covers in NAME_files/ beside it), or a GCstar file
  .gcs    a GCstar film collection (GCfilms); an item's image is a path, absolute or relative
          to the file
  .csv    a spreadsheet's CSV file (separator ',', ';' or tab; UTF-8 or Windows-1252) whose
          header line names the columns, in French or English, in any case, with or without
          accents: titre/title (required), realisateur/director, annee/year, pays/country,
          genre, duree/duration/running time, acteurs/cast/actors (names separated by ';', '|'
          or line breaks), resume/summary/plot/synopsis, affiche/poster/image (a path,
          relative to the CSV file's folder); other columns are ignored and named; a file
          whose lines mix UTF-8 and Windows-1252 is read as Windows-1252, with a warning
          naming a line of each
Only video collections are read (a book or music collection is refused with its type named);
an entry without a title is skipped and counted.

Each entry becomes a film: the title; the directors joined by ", "; the first year (of a full
date, its year); the first country and the first genre; a running time in minutes ("102",
"102 min") as "102 mn", any other text as it is; the actors in order, without their roles (a
name holding ';', which separates the actors in a film, is cut there, with a warning); the
summary as plain text on one line; every text in its composed form (NFC: an accent typed as a
mark of its own joins its letter). A film is written in Windows-1252 when every character fits,
otherwise in UTF-8 with the byte-order mark. An entry the film writer cannot take (a film over
1 MiB) is skipped with the reason.

Posters: the entry's picture (inside a .tc archive, in the document, or a file it names) made a
JPEG: a JPEG of at most 4000 pixels a side is copied as it is; any other picture (BMP, GIF,
PNG, WebP, TIFF), or a larger one, is converted at quality 90, scaled down to 4000 pixels on
its longer side. A picture that is a URL (a file:// URL of another host among them), missing, not
a regular file or not readable is named in a warning, and the film is written without a poster.
A picture named by several entries is made a poster once. The pictures a collection holds
itself (its archive's members, its document's images) may cost no more than 256 pixels decoded
and 64 bytes of posters written for each byte of the collection's file (and always 2^30 pixels
and 1 GiB): past that, a poster is not shown, with the reason. A film already in DIR costs no
picture at all: its poster is made only when the film is written.

Names: the title made a file name ('/', '\', ':', '*', '?', '"', '<', '>', '|' and control
characters become '-', the controls of bidirectional text (U+202E...) go; spaces and dots at
either end go; "Sans titre" when nothing is left) with ".Film". A name given already in this run
(in any case, folded in full: "STRASSE" is "Straße") takes "-2", "-3", ...; so does a name whose
film or poster is already in DIR, unless that film holds the same bytes: it is already there and
is skipped, so importing again writes only what is new. A file in DIR is never replaced without
--force, not even one another program (a second import) puts there while this one runs: the name
taken meanwhile, the film takes the next free one. Nothing is written through a symbolic link or
in place of a folder or a device. DIR is made, with its missing parents, when it does not exist;
a symbolic link that leads nowhere is refused.

Output: one line per film written on standard output, its path and its poster's, "(scaled
down)" when the picture was larger than 4000 pixels (", old poster removed" when --force took
away the poster of a film replaced by one without); warnings and errors on standard error,
naming the collection and the entry ("films.tc: entry 12 « Titre »: poster images/a.jpeg not
shown: ..."); last, "N films, M posters, K skipped", followed by ", F failed" when films could
not be written and ", U not written" for the entries left when the import stopped. Every file
is written whole (the film and its poster both on disk before either is put in place, the
poster first; a new file has no name until it has its own where the filesystem allows): an
interrupted import leaves whole files only, and a failed write the old film and poster as they
were. Ctrl-C, SIGTERM or SIGHUP stops it between two films: the films on their way are written
and said, then the program ends by that signal (a second one ends it at once).

Options:
  --into DIR   the folder to write the films into (required)
  --force      replace the films of the same name already in DIR (regular files only), and
               their posters; a film replaced by one without a poster loses the old poster
  -h, --help   this text
  --version    the program's version
An option's value follows it (--into films) or joins it after '=' (--into=films); '--' ends the
options, so that a collection whose name starts with '-' can follow.

Exit status: 0 when every collection was read (entries skipped, a collection with no film in it
and posters not shown are only said); 1 when a collection could not be read (the others are
still imported), DIR is not a folder or cannot be made, a film or poster could not be written,
or memory ran out (the import stops there: what was written stays, whole; a collection too
large for memory is imported up to where it could be read, and the reason said); 2 for a wrong
command line.
)USAGE";

// args starts at the first real argument, without the program's name. options is filled along the
// way, so after an error it holds whatever came before the bad argument and should not be used.
std::optional<std::string> ParseImportOptions(const std::vector<std::string>& args,
                                              ImportOptions& options) {
    // Searching with rfind at position 0 is a prefix test: --into=films matches the second form,
    // while --intofilms matches neither and ends as an unknown option. Both spellings share one
    // branch so that the checks on the value are the same.
    constexpr std::string_view kInto = "--into", kIntoEquals = "--into=";
    bool ended = false, into = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone dash or an empty argument is too short to be an option and is taken as a
        // collection, as is everything after the double dash, --force included.
        if (ended || arg.size() < 2 || arg[0] != '-') {
            options.collections.push_back(arg);
        } else if (arg == "--") {
            ended = true;
        } else if (arg == "-h" || arg == "--help") {
            // Only noted, so the rest of the line is still checked: --help --bogus yields the
            // unknown option error rather than the help.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == kInto || arg.rfind(kIntoEquals, 0) == 0) {
            if (into) return "--into is given twice";
            // Tested before i is advanced, since args[++i] would run past the end. An argument
            // that does follow is taken as the folder whatever it looks like: in --into --force
            // films, the folder is named --force.
            if (arg == kInto && i + 1 == args.size()) return "--into needs a folder";
            // i advances only when the value is an argument of its own. The joined form drops the
            // 7 characters of --into=, so --into=a=b gives a=b.
            options.into = arg == kInto ? args[++i] : arg.substr(kIntoEquals.size());
            // Catches --into= and an empty argument, which pass the test above.
            if (options.into.empty()) return "--into needs a folder";
            into = true;
        } else {
            // Cutting at the first equals sign lets --force=yes be answered with "--force takes no
            // value"; without a sign, find gives npos and substr keeps the whole text.
            const std::string name = arg.substr(0, arg.find('='));
            if (name == "--help" || name == "--version" || name == "--force")
                return name + " takes no value";
            return "unknown option '" + arg + "'";
        }
    }
    // Must come before the two checks below, so that --help on its own is accepted without a
    // folder or a collection.
    if (options.help || options.version) return std::nullopt;
    // With both missing, as on an empty command line, the folder is the one reported.
    if (!into) return "no folder to import into: give --into DIR";
    if (options.collections.empty()) return "no collection to import";
    return std::nullopt;
}

}  // namespace velorine
