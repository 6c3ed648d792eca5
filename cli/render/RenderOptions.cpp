#include "cli/render/RenderOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

const char* const kRenderUsage = R"(Usage: velorine-render [options] FILM.Film... -o OUT

Renders video-cassette covers (260 x 197 mm, at their physical size, centred on the page) from
.Film files, with the appearance settings of the desktop program, without a display.

Output, chosen by the extension of OUT:
  .pdf    one page per film, in the order given; vector text with the fonts embedded
  .png    a raster image of the page (--dpi); with several films, one file each:
          OUT-1.png, OUT-2.png, ...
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
  --dpi N              resolution of PNG output, and the device resolution a trace reports
                       (default 300; 30 to 2400)
  --profile FILE       the appearance settings (an INI file in the desktop program's format);
                       default: the user's profile, $XDG_CONFIG_HOME/velorine.INI or
                       ~/.config/velorine.INI; missing keys or file: the default look
  --preset noir|blanc  apply a colour preset on top of the profile (the profile is not changed)
  --no-progress        no progress bar (it is shown on a terminal when rendering many films)
  -j, --jobs N         render on N threads (default: one per core; 1 to 256). With several,
                       a PDF is drawn as runs of pages on separate threads, then joined in
                       order; --jobs 1 draws every page on one thread, one after the other
  -h, --help           this text
  --version            the program's version

Trace format: the operation's name, then its arguments in order, separated by spaces.
Integers are decimal logical units (0.01 mm; y grows upward from the page's top edge),
colours 0x00BBGGRR, texts in double quotes with C escapes (\n \r \t \" \\ and \xNN for other
bytes below 0x20 and above 0x7E; texts are the film's Windows-1252 bytes). Queries show their
result after "->" (GetDeviceCaps 4 -> 297). Objects: "SelectObject pen STYLE WIDTH COLOUR",
"SelectObject brush COLOUR", "SelectObject font HEIGHT ESCAPEMENT WEIGHT FACE" (height in
logical units, negative: character height; escapement in tenths of a degree). Palettes show as
palette(N) or null, bitmaps as dib(WxHxBITS), raster operations by name (SRCCOPY, SRCAND,
SRCPAINT).

Exit status: 0 when every film was rendered and written; 1 when a film could not be read (the
others are still rendered) or the output could not be written (no partial file is left);
2 for a wrong command line.
)";

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

std::optional<PageSize> ParsePageSize(const std::string& text) {
    const std::string name = Lower(text);
    if (name == "a4") return PageSize{297, 210};
    if (name == "a4-portrait") return PageSize{210, 297};
    if (name == "letter") return PageSize{279.4, 215.9};
    if (name == "letter-portrait") return PageSize{215.9, 279.4};
    const auto x = name.find('x');
    if (x == std::string::npos) return std::nullopt;
    PageSize size;
    if (!ParseNumber(name.substr(0, x), size.widthMm) ||
        !ParseNumber(name.substr(x + 1), size.heightMm))
        return std::nullopt;
    if (size.widthMm < 1 || size.heightMm < 1 || size.widthMm > 5000 || size.heightMm > 5000)
        return std::nullopt;
    return size;
}

std::optional<std::string> ParseRenderOptions(const std::vector<std::string>& args,
                                              RenderOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help") {
            options.help = true;
        } else if (a == "--version") {
            options.version = true;
        } else if (a == "--no-progress") {
            options.progress = false;
        } else if (a == "-o" || a == "--output") {
            if (!value(options.output)) return a + " needs a file name";
        } else if (a == "--page") {
            if (!value(v)) return "--page needs a size";
            const auto page = ParsePageSize(v);
            if (!page)
                return "unknown page size '" + v +
                       "' (A4, A4-portrait, letter, letter-portrait or WxH in mm)";
            options.page = *page;
        } else if (a == "--dpi") {
            if (!value(v)) return "--dpi needs a number";
            double dpi = 0;
            if (!ParseNumber(v, dpi) || dpi != std::floor(dpi) || dpi < 30 || dpi > 2400)
                return "--dpi takes a whole number from 30 to 2400, not '" + v + "'";
            options.dpi = int(dpi);
        } else if (a == "-j" || a == "--jobs") {
            if (!value(v)) return a + " needs a number";
            double jobs = 0;
            if (!ParseNumber(v, jobs) || jobs != std::floor(jobs) || jobs < 1 || jobs > 256)
                return a + " takes a whole number from 1 to 256, not '" + v + "'";
            options.jobs = int(jobs);
        } else if (a == "--profile") {
            if (!value(v)) return "--profile needs a file name";
            options.profile = v;
        } else if (a == "--preset") {
            if (!value(v)) return "--preset needs noir or blanc";
            options.preset = Lower(v);
            if (options.preset != "noir" && options.preset != "blanc")
                return "unknown preset '" + v + "' (noir or blanc)";
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            return "unknown option '" + a + "'";
        } else {
            options.films.push_back(a);
        }
    }
    if (options.help || options.version) return std::nullopt;
    if (options.output.empty()) return "no output file: give -o OUT (.pdf, .png, .svg or .trace)";
    if (options.films.empty()) return "no film to render";
    return std::nullopt;
}
