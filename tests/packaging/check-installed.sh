#!/usr/bin/env bash
# Checks an installed tree as a desktop, a shell and a software centre read it: the programs
# and their --version and --help, the .Film file type, the launcher, the AppStream file, the
# icons at every size, the thumbnailer entry (run on an example film), the manual pages, the
# bash completion, the licence and the history; each naming what the others install.
# Usage: check-installed.sh PREFIX VERSION   (from the source folder; PREFIX holds bin/, share/)
set -euo pipefail
prefix=$(cd "$1" && pwd)
version=$2
share=$prefix/share
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# The value of KEY in a desktop-entry style FILE.
key() { sed -n "s/^$2=//p" "$1" | head -n 1; }
# "WIDTH HEIGHT" of a PNG file; nothing when the file is not a PNG.
png_size() {
  [ "$(od -An -tx1 -N8 "$1" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
# The options a program's --help lists at the start of a line: --name, and /name switches.
help_options() {
  "$prefix/bin/$1" --help | sed -nE 's@^ +(-[a-zA-Z], )?(--[a-z][a-z-]*|/[a-z]+).*@\2@p' | sort -u
}

for tool in desktop-file-validate xmllint update-mime-database gio appstreamcli groff man; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done
[ -f /usr/share/bash-completion/bash_completion ] ||
  { echo "bash-completion is missing: run scripts/setup" >&2; exit 1; }

programs=(velorine velorine-render velorine-image velorine-import)

# The programs, their version, and the desktop program's command line without a display.
for program in "${programs[@]}"; do
  if [ ! -x "$prefix/bin/$program" ]; then
    fail "bin/$program is not installed"
    continue
  fi
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$prefix/bin/$program" --version) ||
    fail "$program --version failed"
  [ "$said" = "$program $version" ] || fail "$program --version says '$said', not '$program $version'"
done
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$prefix/bin/velorine" --help) ||
  fail "velorine --help failed without a display"
for line in "Usage: velorine [FILM.Film]" "/p FILM.Film" "/pt FILM.Film PRINTER DRIVER PORT" \
  --version; do
  grep -qF -- "$line" <<<"$usage" || fail "velorine --help does not show '$line'"
done

# The file type: well-formed, mapping *.film in any case in the database built from it, and
# seen so by GLib (what file managers ask), with the user's own types kept out.
mime_xml=$share/mime/packages/velorine-film.xml
xmllint --noout "$mime_xml" || fail "velorine-film.xml is not well-formed"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime_xml")
[ -n "$type" ] || fail "velorine-film.xml declares no type"
mime=$scratch/share/mime
mkdir -p "$mime" "$scratch/home"
cp -r "$share/mime/packages" "$mime/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refuses velorine-film.xml"
grep -Eq "^[0-9]+:$type:\*\.film$" "$mime/globs2" ||
  fail "the MIME database does not map *.film, in any case, to $type"
mkdir "$scratch/types"
for case in "Le voyage.Film:$type" "lower.film:$type" "CRI.FILM:$type" "notes.txt:text/plain" \
  "liste.Film.txt:text/plain"; do
  name=${case%%:*} expected=${case#*:}
  cp examples/le-voyage.Film "$scratch/types/$name"
  got=$(XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=$scratch/share:/usr/share \
    gio info -a standard::content-type "$scratch/types/$name" | sed -n 's/.*content-type: //p')
  [ "$got" = "$expected" ] || fail "$name is $got for GLib, not $expected"
done
doc_icon=${type//\//-}

# The AppStream file, named after the component's id, as is the launcher.
metainfo=$(find "$share/metainfo" -name '*.metainfo.xml' 2>/dev/null | head -n 1)
[ -n "$metainfo" ] || fail "no AppStream file in share/metainfo"
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the AppStream file is not named $id.metainfo.xml"
# The interface's languages: French, and one for each translation installed.
languages=$(sed -n 's|.*<lang>\(.*\)</lang>.*|\1|p' "$metainfo" | sort | paste -sd ' ')
installed=$( (echo fr; for qm in "$share"/velorine/translations/velorine_*.qm; do
  [ -e "$qm" ] && basename "$qm" .qm | sed 's/^velorine_//'; done) | sort | paste -sd ' ')
[ "$languages" = "$installed" ] ||
  fail "the AppStream file names the languages '$languages', the translations installed are '$installed'"
case " $installed " in *" en "*) ;; *) fail "no English translation in share/velorine/translations" ;; esac
# The user's guide: a page a language, English at least, and the pictures they show.
[ -f "$share/velorine/help/guide/en.html" ] || fail "no English user's guide in share/velorine/help"
for page in "$share"/velorine/help/guide/*.html; do
  for picture in $(sed -n 's|.*<img src="\([^"]*\)".*|\1|p' "$page"); do
    [ -f "$(dirname "$page")/$picture" ] || fail "$(basename "$page") shows $picture, which is not installed"
  done
done
if ! validation=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
  grep -Eq '^ *[EW]: ' <<<"$validation"; then
  fail "appstreamcli does not pass $metainfo: $validation"
fi
for wanted in "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "<mediatype>$type</mediatype>" "<project_license>GPL-3.0-or-later</project_license>" \
  "<summary xml:lang=\"fr\">" "<p xml:lang=\"fr\">" "<content_rating type=\"oars-1.1\"/>"; do
  grep -qF "$wanted" "$metainfo" || fail "the AppStream file lacks $wanted"
done
for program in "${programs[@]}"; do
  grep -qF "<binary>$program</binary>" "$metainfo" || fail "the AppStream file does not provide $program"
done
release=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the newest AppStream release is '$release', not $version"
shots=$(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the AppStream file shows no screenshot"
for shot in $shots; do
  [ -f "docs/$shot" ] || fail "the AppStream screenshot $shot is not one of docs/"
done

# The launcher: valid, running an installed program, with an installed icon, for our type.
desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "$id.desktop does not validate"
launched=$(key "$desktop" Exec)
[ -x "$prefix/bin/${launched%% *}" ] ||
  fail "the launcher runs '${launched%% *}', which is not installed"
case "$launched" in
  *" %f" | *" %F" | *" %u" | *" %U") ;;
  *) fail "the launcher is not given the file: Exec=$launched" ;;
esac
app_icon=$(key "$desktop" Icon)
case ";$(key "$desktop" MimeType)" in *";$type;"*) ;; *) fail "the launcher does not open $type" ;; esac
[ -n "$(key "$desktop" 'Comment\[fr\]')" ] || fail "the launcher has no French comment"

# Every icon size of the program and of the file type, and their scalable drawings.
for size in 16 32 48 64 128 256; do
  for icon in "apps/$app_icon" "mimetypes/$doc_icon"; do
    file=$share/icons/hicolor/${size}x$size/$icon.png
    [ "$(png_size "$file")" = "$size $size" ] || fail "$file is not a $size x $size PNG"
  done
done
for icon in "apps/$app_icon" "mimetypes/$doc_icon"; do
  xmllint --noout "$share/icons/hicolor/scalable/$icon.svg" || fail "no scalable $icon.svg"
done

# The thumbnailer entry, run as a file manager runs it: each placeholder replaced by its
# shell-quoted value, the line then split as a shell would. The film's folder and name have
# spaces; the output is named as desktops name it, with and without an extension.
thumbnailer=$share/thumbnailers/velorine.thumbnailer
[ -x "$prefix/bin/$(key "$thumbnailer" TryExec)" ] || fail "the thumbnailer's TryExec is not installed"
case ";$(key "$thumbnailer" MimeType)" in *";$type;"*) ;; *) fail "the thumbnailer is not for $type" ;; esac
films="$scratch/Mes films"
mkdir -p "$films"
cp examples/le-voyage.Film "$films/le voyage.Film"
cp examples/le-voyage.jpg "$films/le voyage.jpg"
command_line=$(key "$thumbnailer" Exec)
for case in "128 $scratch/.thumbnail.Xq3RtZ" "256 $scratch/thumbnailer output.png"; do
  size=${case%% *} out=${case#* }
  line=${command_line//%%/$'\x01'}
  line=${line//%s/$size}
  line=${line//%i/$(printf %q "$films/le voyage.Film")}
  line=${line//%o/$(printf %q "$out")}
  line=${line//$'\x01'/%}
  (export PATH="$prefix/bin:$PATH" && cd "$scratch" && eval "$line") ||
    fail "the thumbnailer failed: $line"
  read -r width height < <(png_size "$out"; echo)
  if [ -z "$width" ] || [ $((width > height ? width : height)) -ne "$size" ] ||
    [ "$width" -gt "$size" ] || [ "$height" -gt "$size" ]; then
    fail "the thumbnailer wrote no PNG fitting $size x $size: $line"
  fi
done

# The manual pages: compressed, clean for groff and man, and naming every option of --help.
for program in "${programs[@]}"; do
  page=$share/man/man1/$program.1.gz
  if ! gzip -t "$page" 2>/dev/null; then
    fail "no manual page $program.1.gz"
    continue
  fi
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1) || fail "groff cannot format $program.1"
  [ -z "$warnings" ] || fail "groff warns on $program.1: $warnings"
  text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/man.err") || fail "man cannot show $program.1"
  [ ! -s "$scratch/man.err" ] || fail "man warns on $program.1: $(cat "$scratch/man.err")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -q "^$section" <<<"$text" || fail "$program.1 has no $section"
  done
  grep -qF ".config/velorine.INI" <<<"$text" || [ "$program" = velorine-image ] ||
    [ "$program" = velorine-import ] || fail "$program.1 does not name the profile"
  for option in $(help_options "$program"); do
    grep -qF -- "$option" <<<"$text" || fail "$program.1 does not describe $option"
  done
done

# The bash completion: found by bash-completion under the program's own name, and offering
# every long option of --help.
for program in "${programs[@]}"; do
  offered=$(XDG_DATA_DIRS=$share PROGRAM=$program bash -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion "$PROGRAM" && complete -p "$PROGRAM" >/dev/null || exit 1
    function=$(complete -p "$PROGRAM" | sed -E "s/.* -F ([^ ]+) .*/\1/")
    COMP_WORDS=("$PROGRAM" --) COMP_CWORD=1 COMP_LINE="$PROGRAM --" COMP_POINT=${#COMP_LINE}
    "$function" "$PROGRAM" -- "$PROGRAM"
    printf "%s\n" "${COMPREPLY[@]}"') || {
    fail "bash-completion finds no completion for $program"
    continue
  }
  for option in $(help_options "$program" | grep -- '^--'); do
    # An option that takes its value after '=' is offered with it, the value to type next.
    grep -qxE -- "$option=?" <<<"$offered" || fail "the completion of $program does not offer $option"
  done
done

# The licence and the history, where Debian keeps them.
copyright=$share/doc/velorine/copyright
head -n 1 "$copyright" 2>/dev/null |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "doc/velorine/copyright is not in the machine-readable format"
grep -qx "License: GPL-3+" "$copyright" 2>/dev/null || fail "doc/velorine/copyright does not give the GPL-3+"
zcat "$share/doc/velorine/changelog.Debian.gz" 2>/dev/null | head -n 1 | grep -q "^velorine ($version-" ||
  fail "changelog.Debian.gz does not start with version $version"

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "installed tree checked: $prefix"
