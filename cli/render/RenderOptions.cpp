/*
 * Turns the renderer's command line into a RenderOptions, or into one sentence saying why it is
 * refused, and holds the help text and the list of cases. One table of options feeds both Qt's
 * parser and the messages about its failures, so the two know the same names. ParseRenderOptions
 * passes the arguments through Qt strings, lets the parser split them, then checks the values in a
 * fixed order and stops at the first problem. The demands for an output and a film come last,
 * after the exit taken for help, version and the case list.
 */
#include "cli/render/RenderOptions.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/AsciiCase.h"
#include "render/CoverFiles.h"
#include "render/PageCorrection.h"

namespace velorine {

// The limits in this text are typed by hand: 30 to 2400 for --dpi or 1 to 256 for --jobs, for
// instance, stand again in the checks and messages of ParseRenderOptions, so a changed limit has
// to be changed in both. The string is raw, so its blanks and line breaks are part of the text.
const char* const kRenderUsage = R"(Usage: velorine-render [options] FILM.Film|COLLECTION... -o OUT

Renders covers of video cassettes (260 x 197 mm), DVD, Blu-ray and CD cases (--case), at their
physical size, centred on the page, from .Film files and collection files, with the appearance
settings of the desktop program, without a display.

Films: eight text lines (title, director, year, country, genre, running time, cast with names
separated by ';', summary) in Windows-1252 or in UTF-8, or in UTF-16 with its byte-order mark.
A file is read as UTF-16 when it starts with the UTF-16 mark (FF FE or FE FF), as UTF-8 when
it starts with the UTF-8 byte-order mark, or when it is valid UTF-8 throughout and holds at
least one character beyond ASCII; it is then converted to Windows-1252, and a character that
Windows-1252 cannot hold becomes "?", counted in a warning on standard error. Any other file is
Windows-1252, read byte for byte. The poster is FILM's path with "jpg" for its last four
characters; a film without one shows a placeholder, and one that is there but cannot be read
is named in a warning ("poster P not shown: REASON"), as is one cut short, drawn with what
could be read ("poster P shown incomplete: REASON"), a tiled background picture that cannot
be read or was cut short ("background P not shown: REASON"), and a picture too large to hold
(the cover is drawn without it). A text the cover does not show whole is named in a warning
too: a spine title left out (over 100 bytes, or over 12 without a space) or running past the
spine's ends, or a back text cut by its box ("summary clipped after 14 lines"; with
--fit-texts, "cast too long even at 70 %: 4 names left out"). Warnings leave the exit status
at 0.

Collections: a file ending in .tc or .xml (Tellico), .gcs (GCstar) or .csv (a spreadsheet's
columns, named as velorine-import reads them) stands for its entries, in order: each is drawn
as the film and poster that velorine-import would write of it, as if they were films in a
folder. Nothing is written but OUT; pictures are only read, never fetched. An entry has no file:
warnings name it as the collection does, where a film's path would stand ("films.tc: entry 12
« Titre »: ...", "films.csv: line 4 « Titre »: ..."), and its poster by where the collection
keeps the picture ("poster images/ID not shown: ..." inside a Tellico archive, or the picture
file's path). What reading a collection found (columns ignored, entries without a title
skipped, no film at all) is said where its first entry comes. A collection that cannot be
read, and an entry that makes no film (a summary longer than a film may hold), are reported as
a film that cannot be read, and so is the rest of one too large for memory, after the entries
read. A picture that several entries name is made a poster once, and the pictures a collection
holds itself cost no more than velorine-import allows them. Numbered outputs give each entry a
number, and one to a collection that gives no film.

Output, chosen by the extension of OUT:
  .pdf    one page per film, in the order given; vector text with the fonts embedded
  .png    a raster image of the page (--dpi); with several films, one file each:
          OUT-1.png, OUT-2.png, ... (the number goes before the extension, always:
          -o .png gives -1.png, -2.png)
  .svg    a vector image of the page; several films are numbered like PNG
  .trace  the renderer's own account of what it drew: every call the cover pass makes on
          the drawing surface, one line each; several films are numbered like PNG
All outputs are drawn as printed pages: white paper, and the spine-title printing correction
("Probleme titre") applies when the settings ask for it.

Options:
  -o, --output OUT     the file to write (required)
  --page SIZE          the page: A4 (297 x 210 mm, landscape; the default), A4-portrait,
                       letter (279.4 x 215.9 mm, landscape), letter-portrait, or WxH in
                       millimetres (e.g. 300x220). The cover is centred on it, unscaled.
  --case NAME          the case the cover is made for: vhs (the video cassette, 260 x 197 mm,
                       the default), dvd (273 x 184), dvd-slim (265 x 184), bluray
                       (270 x 149), cd (the tray card and the front insert side by side);
                       --list-cases lists them with their spines
  --case-size W,H,SPINE  a custom case: the whole width and height and the spine's width, in
                       millimetres (e.g. 190,135,14.5: the width and height to 1 mm, the spine
                       to 0.1 mm), from 50 x 50 to 400 x 300 with a spine of 0 to 60 and each
                       panel at least 20 mm wide
  --list-cases         list the cases, one a line (name, size, spine, what it is), and exit
  --fit-texts          a text too long for its box is drawn smaller, in steps down to 70 % of
                       its size, and then as its whole lines only (a cast's whole names), the
                       warning saying how many were left out; the profile's ReduireTextes=1
                       does the same
  --bleed MM           for a print shop: the background and the poster run MM millimetres
                       (0 to 5, to 0.1 mm) past the cover's edges
  --crop-marks         for a print shop: crop marks at the cover's corners and marks at its
                       folds, outside the bleed. With either, the page is the cover, its bleed
                       and 7 mm for the marks around it, in whole millimetres (not --page),
                       and a PDF's pages have the cover as TrimBox and the cover with its
                       bleed as BleedBox
  --dpi N              resolution of PNG output, and the device resolution a trace reports
                       (default 300; 30 to 2400). A PNG page has at most 2^28 (268435456)
                       pixels: up to 1666 dpi on A4; a larger one is refused (status 1)
  --fit N              a PNG of the page scaled to fit N x N pixels (16 to 16384), in place
                       of --dpi: a file manager's thumbnail (OUT is a PNG whatever its
                       name, unless it ends in .pdf, .svg or .trace), e.g.
                       velorine-render --fit 256 --no-progress FILM -o OUT.png
  --offset DX,DY       move the whole page DX millimetres to the right and DY upward (each
                       from -20 to 20, e.g. --offset=-1.5,2): the correction of a printer that
                       prints off its place, as the desktop program's calibration measures it
  --scale P            scale the whole page about its centre by P per cent (95 to 105), for a
                       printer that enlarges or shrinks the page; neither applies to .trace
  --profile FILE       the appearance settings and the cover's words before the
                       director and above the cast (an INI file in the desktop
                       program's format); default: the user's profile,
                       $XDG_CONFIG_HOME/velorine.INI or ~/.config/velorine.INI;
                       missing keys or file: the default look (a named file that
                       cannot be read is reported, and the default look used)
  --preset noir|blanc  apply a colour preset on top of the profile (the profile is not changed)
  --no-progress        no progress bar (it is shown on a terminal when rendering many films)
  -j, --jobs N         render on up to N threads (1 to 256; default: one per core, fewer
                       for a small batch, so that it takes no more processor time than on
                       one thread within 5 %), each
                       drawing whole films; a PDF's pages come in the order given and are
                       the same whatever N. Fewer threads run where memory (the address-space
                       limit, the available memory) has room for fewer films at once, or
                       where the system refuses a thread (said on standard error); --jobs 1
                       draws every film in turn
  -h, --help           this text
  --version            the program's version
An option's value follows it (--dpi 600) or joins it after '=' (--dpi=600); '--' ends the
options, so that a film whose name starts with '-' can follow.

Files: a film and a profile are read only from a regular file of at most 1 MiB, a picture of
at most 2 GiB, counted in the bytes read whatever size the file reports (a device, a FIFO or a
folder is refused, and nothing waits on one swapped in). OUT is replaced whole once it is complete, keeping the old file's
permissions; a symbolic link is followed (the file it leads to is replaced, the link stays); a
device, a FIFO or a folder in OUT's place is refused and left alone. A signal (TERM, INT,
HUP) leaves OUT as it was and no temporary file; VELORINE_NAMED_TEMPORARIES set in the
environment makes every temporary a named one, as on filesystems without unnamed files (for
tests).

Trace format: the operation's name, then its arguments in order, separated by spaces.
Integers are decimal logical units (0.01 mm; y grows upward from the page's top edge),
colours 0x00BBGGRR, texts in double quotes with C escapes (\n \r \t \" \\ and \xNN for other
bytes below 0x20 and above 0x7E; texts are the film's Windows-1252 bytes, those of a UTF-8 or
UTF-16 film after conversion). Queries show their result after "->" (GetDeviceCaps 4 -> 297).
Objects: "SelectObject pen STYLE WIDTH COLOUR", "SelectObject brush COLOUR", "SelectObject
font HEIGHT ESCAPEMENT WEIGHT FACE" (height in logical units, negative: character height;
escapement in tenths of a degree). Palettes show as palette(N) or null, bitmaps as
dib(WxHxBITS), raster operations by name (SRCCOPY, SRCAND, SRCPAINT). With --fit-texts, each
smaller size tried for a text that does not fit shows as the resolution it is asked for
(GetDeviceCaps 90 -> 300); the size kept is the font selected before the text.

Exit status: 0 when every film was rendered and written (characters replaced by "?" are only
a warning); 1 when a film, a collection or an entry could not be read or memory was short
for it even alone (the others are still rendered) or the output could not be written (no
partial file is left, and a file already there stays as it was); 2 for a wrong command line.
)";

namespace {

// Works on a copy, so callers still have the spelling the user typed for their messages.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), AsciiLower);
    return s;
}

// Accepts a text only when the number fills it whole: "600" passes, while "600x", " 600", "+600"
// and an empty text fail. from_chars takes a point as the decimal mark whatever the locale, and it
// also reads "inf" and "nan", which isfinite turns away. With trailing characters value is already
// written when false is returned, so callers must not use it then.
bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The range is tested on the double before the conversion, so a huge number cannot overflow the
// int. "300", "300.0" and "3e2" all give 300; "300.5" differs from its floor and fails. Both
// bounds are included, and value keeps its former content on failure.
bool ParseWhole(const std::string& text, int low, int high, int& value) {
    double v = 0;
    if (!ParseNumber(text, v) || v != std::floor(v) || v < low || v > high) return false;
    value = int(v);
    return true;
}

// The arguments travel through Qt as Latin-1, one character per byte, so that a film's name
// comes back exactly as given whatever its encoding.
QString Text(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
// Undoes Text exactly, since each character made there lies in the range 0 to 255. A UTF-8 "é",
// the bytes C3 A9, travels as two characters and comes back as the same two bytes.
std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }

// One option as both the parser and the messages see it. The names carry no dashes. A complaint
// that starts with a space is appended to the option as typed, which suits options with two
// spellings: "-j needs a number" or "--jobs needs a number". Any other complaint is shown as it
// stands.
struct OptionSpec {
    QStringList names;
    const char* missing;  // the complaint when its value is missing; null for a flag
};

// An option added here is accepted by the parser at once, but has no effect until
// ParseRenderOptions reads it. Whether the second field is null decides if the next argument is
// taken as a value, in the parser and in FirstUnknownOption alike.
const OptionSpec kOptions[] = {
    {{"o", "output"}, " needs a file name"},
    {{"page"}, "--page needs a size"},
    {{"case"}, "--case needs a case's name (--list-cases)"},
    {{"case-size"}, "--case-size needs W,H,SPINE in millimetres"},
    {{"list-cases"}, nullptr},
    {{"fit-texts"}, nullptr},
    {{"bleed"}, "--bleed needs millimetres"},
    {{"crop-marks"}, nullptr},
    {{"dpi"}, "--dpi needs a number"},
    {{"fit"}, "--fit needs a number"},
    {{"j", "jobs"}, " needs a number"},
    {{"offset"}, "--offset needs DX,DY in millimetres"},
    {{"scale"}, "--scale needs a percentage"},
    {{"profile"}, "--profile needs a file name"},
    {{"preset"}, "--preset needs noir or blanc"},
    {{"no-progress"}, nullptr},
    {{"h", "help"}, nullptr},
    {{"version"}, nullptr},
};

// Expects the name without dashes or "=value", and matches it exactly, upper and lower case being
// distinct. The pointer leads into the static table, so it stays valid; null means that no option
// has this name.
const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& o : kOptions)
        if (o.names.contains(Text(name))) return &o;
    return nullptr;
}

// The parser names an unknown option without its dashes; the user is shown the argument as
// typed. Arguments are walked as the parser walks them: a value option takes the next one.
std::string FirstUnknownOption(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // What follows "--" is a film's name even if it starts with a dash, so it must not be
        // reported as an option.
        if (a == "--") break;
        // A lone "-" counts as an ordinary argument, not as an option without a name.
        if (a.size() < 2 || a[0] != '-') continue;
        if (a[1] == '-') {
            // Cuts the name between the dashes and "=": for "--dpi=600" the sign is at 5, so three
            // characters are kept. Without a sign, npos - 2 is still larger than any argument and
            // substr runs to the end.
            const std::string name = a.substr(2, a.find('=') - 2);
            const OptionSpec* o = FindOption(name);
            if (!o) return a;
            // Skips the separate value, so that in "--output --x" the second argument is not taken
            // for an unknown option. With "=" the value is already inside this argument.
            if (o->missing && a.find('=') == std::string::npos) ++i;
            continue;
        }
        // Letters after a single dash are separate options until one takes a value. In "-hj4", h
        // is a flag, j takes the "4" and the walk stops there; in "-hj 4", j is the last letter,
        // so the next argument is skipped as its value.
        for (std::size_t j = 1; j < a.size(); ++j) {
            const OptionSpec* o = FindOption(std::string(1, a[j]));
            if (!o) return a;
            if (o->missing) {
                if (j + 1 == a.size()) ++i;
                break;
            }
        }
    }
    return {};
}

// Why the parser refused the line, in the words this tool has always used.
std::string ParseProblem(const QCommandLineParser& parser, const std::vector<std::string>& args) {
    // Unknown names are looked at first, ahead of the guesses below about values, which only
    // consider options found in the table.
    if (!parser.unknownOptionNames().isEmpty()) {
        std::string typed = FirstUnknownOption(args);
        // The walk may find nothing although the parser did; the dashes are then put back by
        // length, one for a single letter and two for a longer name.
        if (typed.empty()) {
            const std::string name = Bytes(parser.unknownOptionNames().front());
            typed = (name.size() == 1 ? "-" : "--") + name;
        }
        return "unknown option '" + typed + "'";
    }
    // Looks for a flag that was handed a value: "--no-progress=1" gives "--no-progress takes no
    // value". Options that do take one pass through this loop untouched.
    for (const std::string& a : args) {
        if (a == "--") break;
        const std::size_t eq = a.find('=');
        if (a.rfind("--", 0) == 0 && eq != std::string::npos)
            if (const OptionSpec* o = FindOption(a.substr(2, eq - 2)); o && !o->missing)
                return a.substr(0, eq) + " takes no value";
    }
    // A missing value can only be the last argument's.
    if (!args.empty()) {
        // The last argument is looked up whole after its dashes, so "--dpi" and "-j" are
        // recognised here, while a bundle such as "-hj" matches no name and gets the parser's own
        // message below.
        const std::string& last = args.back();
        const std::size_t dashes = last.rfind("--", 0) == 0 ? 2 : 1;
        if (last.size() > dashes && last[0] == '-')
            if (const OptionSpec* o = FindOption(last.substr(dashes)); o && o->missing)
                return o->missing[0] == ' ' ? last + o->missing : o->missing;
    }
    return Bytes(parser.errorText());
}

// The custom case's bounds, in the words of --case-size's complaint and of the help.
std::string CaseSizeBounds() {
    // The figures come from the constants, so CaseList and the refusal of --case-size show the
    // same limits.
    const CaseSize& low = kSmallestCustomCase;
    const CaseSize& high = kLargestCustomCase;
    return "from " + MillimetreText(low.width) + "x" + MillimetreText(low.height) + " to " +
           MillimetreText(high.width) + "x" + MillimetreText(high.height) + " mm, a spine of " +
           MillimetreText(low.spine) + " to " + MillimetreText(high.spine) + ", panels of " +
           MillimetreText(kNarrowestCustomPanel) + " and more";
}

const char* CaseDescription(CoverCase id) {
    switch (id) {
        case CoverCase::VideoCassette:
            return "video cassette (the default)";
        case CoverCase::Dvd:
            return "DVD keep case";
        case CoverCase::SlimDvd:
            return "slim DVD case";
        case CoverCase::BluRay:
            return "Blu-ray case";
        case CoverCase::Cd:
            return "CD jewel case: tray card 151x118, front insert 120x120";
        // Listed without a text of its own, and with no default label, so that a compiler can warn
        // when a new case is added to the enumeration but not here. The empty string after the
        // switch keeps the result non-null for the %s in CaseList.
        case CoverCase::Custom:
            break;
    }
    return "";
}

}  // namespace

std::string CaseList() {
    std::string list;
    for (const CaseInfo& c : PresetCases()) {
        // snprintf cuts a line that would pass 255 characters instead of overrunning the buffer;
        // the cut would take the line's newline with it, so descriptions have to stay short.
        char line[256];
        const std::string size =
            MillimetreText(c.size.width) + "x" + MillimetreText(c.size.height) + " mm";
        std::snprintf(line, sizeof line, "%-9s %-13s spine %-6s %s\n", c.name, size.c_str(),
                      (MillimetreText(c.size.spine) + " mm").c_str(), CaseDescription(c.id));
        list += line;
    }
    // The custom line is not a preset, so it is added by hand; "custom" and its four blanks fill
    // the same ten columns as %-9s and the space after it.
    return list + "custom    --case-size W,H,SPINE: " + CaseSizeBounds() + "\n";
}

// Returns the size in millimetres, or nothing when the text is neither a known name nor WxH. The
// text is lowered first, so "A4" and "300X220" are understood too.
std::optional<PageSize> ParsePageSize(const std::string& text) {
    const std::string name = Lower(text);
    if (name == "a4") return PageSize{297, 210};
    if (name == "a4-portrait") return PageSize{210, 297};
    if (name == "letter") return PageSize{279.4, 215.9};
    if (name == "letter-portrait") return PageSize{215.9, 279.4};
    // Splits at the first x. "300x220" gives 300 and 220; in "300x220x5" the second part is
    // "220x5", which ParseNumber refuses because it is not wholly a number.
    const auto x = name.find('x');
    if (x == std::string::npos) return std::nullopt;
    PageSize size;
    if (!ParseNumber(name.substr(0, x), size.widthMm) ||
        !ParseNumber(name.substr(x + 1), size.heightMm))
        return std::nullopt;
    // Each side must be from 1 to 5000 mm, both included, which also turns away zero and negative
    // sizes.
    if (size.widthMm < 1 || size.heightMm < 1 || size.widthMm > 5000 || size.heightMm > 5000)
        return std::nullopt;
    return size;
}

// Returns nothing when the line is accepted and the complaint otherwise. Options not given leave
// the matching fields at what the caller put there, apart from the plain switches that are
// assigned outright. After a complaint options may be partly filled, and films are appended, so
// each call should start from a fresh RenderOptions.
std::optional<std::string> ParseRenderOptions(const std::vector<std::string>& args,
                                              RenderOptions& options) {
    QCommandLineParser parser;
    // FirstUnknownOption walks the letters of "-hj4" by this same rule; another mode here would
    // make the two disagree.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // In Qt an option takes a value only when its value name is not empty, so the word "value" is
    // what separates these options from the flags.
    for (const OptionSpec& o : kOptions)
        parser.addOption(o.missing ? QCommandLineOption(o.names, QString(), QStringLiteral("value"))
                                   : QCommandLineOption(o.names));
    // The parser skips the first string as the program's name; without this one, the first real
    // argument would be lost.
    QStringList line{QStringLiteral("velorine-render")};
    for (const std::string& a : args) line << Text(a);
    // parse reports failure through its result, where process would print a message and end the
    // program itself.
    if (!parser.parse(line)) return ParseProblem(parser, args);

    // When an option is repeated, value returns the last one given: "--dpi 300 --dpi 600" yields
    // 600.
    auto value = [&](const char* name) { return Bytes(parser.value(QString::fromLatin1(name))); };
    auto given = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    options.help = given("help");
    options.version = given("version");
    if (given("no-progress")) options.progress = false;
    if (given("output")) options.output = value("output");
    if (given("page")) {
        const std::string v = value("page");
        const auto page = ParsePageSize(v);
        if (!page)
            return "unknown page size '" + v +
                   "' (A4, A4-portrait, letter, letter-portrait or WxH in mm)";
        options.page = *page;
    }
    // Has to stay after --page: the correction is a member of the page, and assigning a whole
    // PageSize there would wipe out an offset or scale stored earlier.
    if (given("offset")) {
        const auto shift = ParseShift(value("offset"));
        if (!shift)
            return "--offset takes DX,DY in millimetres, each from -20 to 20, not '" +
                   value("offset") + "'";
        options.page.correction.dxMm = shift->dxMm;
        options.page.correction.dyMm = shift->dyMm;
    }
    if (given("scale")) {
        const auto scale = ParseScale(value("scale"));
        if (!scale)
            return "--scale takes a percentage from 95 to 105, not '" + value("scale") + "'";
        options.page.correction.scalePercent = *scale;
    }
    if (given("jobs") && !ParseWhole(value("jobs"), 1, 256, options.jobs))
        return "--jobs takes a whole number from 1 to 256, not '" + value("jobs") + "'";
    if (given("dpi") && !ParseWhole(value("dpi"), 30, 2400, options.dpi))
        return "--dpi takes a whole number from 30 to 2400, not '" + value("dpi") + "'";
    if (given("fit") && !ParseWhole(value("fit"), 16, 16384, options.fit))
        return "--fit takes a whole number from 16 to 16384, not '" + value("fit") + "'";
    // Comes after both range checks, so "--fit 5 --dpi 300" is told about the 5 first.
    if (given("fit") && given("dpi")) return "--fit and --dpi exclude each other";
    if (given("profile")) options.profile = value("profile");
    if (given("preset")) {
        const std::string v = value("preset");
        // Stored before it is tested, so an unknown name leaves the preset empty along with the
        // complaint.
        options.preset = ColourPresetNamed(v);
        if (!options.preset) return "unknown preset '" + v + "' (noir or blanc)";
    }
    if (given("case")) {
        const std::string v = value("case");
        if (Lower(v) == "custom") {
            // The word custom sets nothing by itself; the block for --case-size below fills in the
            // case. Giving --case-size alone has the same effect.
            if (!given("case-size")) return "--case custom needs --case-size W,H,SPINE";
        } else if (const auto id = CaseNamed(v)) {
            // Refusing the pair here means that the assignment of the custom case further down
            // cannot silently replace a preset the user named.
            if (given("case-size"))
                return "--case-size makes a custom case: it does not go with --case " + v;
            options.cover.id = *id;
        } else {
            return "unknown case '" + v + "' (vhs, dvd, dvd-slim, bluray, cd or custom)";
        }
    }
    if (given("case-size")) {
        const std::string v = value("case-size");
        const auto size = ParseCaseSize(v);
        // CheckCaseSize runs only on a size that was parsed. Width merely fills the place for an
        // unreadable text, as the condition below already fails on the missing size, and both
        // failures share one message.
        const CaseSizeProblem problem = size ? CheckCaseSize(*size) : CaseSizeProblem::Width;
        if (!size || problem != CaseSizeProblem::None)
            return "--case-size takes W,H,SPINE in millimetres, " + CaseSizeBounds() + ", not '" +
                   v + "'";
        options.cover = {CoverCase::Custom, *size};
    }
    options.listCases = given("list-cases");
    options.fitTexts = given("fit-texts");
    if (given("bleed")) {
        double mm = 0;
        // mm is multiplied by 100 because the limit, like options.bleed, is in hundredths of a
        // millimetre.
        if (!ParseNumber(value("bleed"), mm) || mm < 0 || mm * 100 > kMaxBleed)
            return "--bleed takes millimetres from 0 to 5, not '" + value("bleed") + "'";
        // Rounds to a tenth of a millimetre, then stores hundredths: 2.54 becomes 25 tenths and is
        // kept as 250. Anything below 0.05 becomes 0, which is no bleed.
        options.bleed = int(std::lround(mm * 10)) * 10;
    }
    options.cropMarks = given("crop-marks");
    // Tests the rounded bleed and not the option's presence, so "--bleed 0 --page A4" is accepted.
    if ((options.bleed > 0 || options.cropMarks) && given("page"))
        return "--bleed and --crop-marks make the page the cover's own, with its bleed and "
               "marks: they do not go with --page";
    for (const QString& film : parser.positionalArguments()) options.films.push_back(Bytes(film));

    // The three requests need neither an output nor a film, so they leave before those are
    // demanded. A wrong value elsewhere on the line has already been refused by then, even next to
    // --help.
    if (options.help || options.version || options.listCases) return std::nullopt;
    // An output given as an empty name ends here as well, like one not given.
    if (options.output.empty()) return "no output file: give -o OUT (.pdf, .png, .svg or .trace)";
    if (options.films.empty()) return "no film to render";
    // Must follow the check for an output, because the kind is worked out from the output's name.
    if (!options.page.correction.IsNone() && OutputKindOf(options.output) == OutputKind::Trace)
        return "--offset and --scale move the printed page: a .trace lists the cover's own "
               "calls, which they do not change";
    return std::nullopt;
}

}  // namespace velorine
