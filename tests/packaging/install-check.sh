#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop reads there: the programs,
# the launcher, the .Film file type, the icons at every size and the thumbnailer entry, each
# naming what the others install.
# Usage: install-check.sh BUILD-DIR [CMAKE]   (from the source folder, as ctest runs it)
set -euo pipefail
build=$(cd "$1" && pwd)
cmake=${2:-cmake}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
share=$prefix/share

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

for tool in desktop-file-validate xmllint update-mime-database; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done

# A prefix on the data path, as a desktop that uses it has it.
export XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for program in velorine velorine-render velorine-image; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done

# The file type: well-formed, and the database built from it maps *.Film (that case only).
mime_xml=$share/mime/packages/velorine-film.xml
xmllint --noout "$mime_xml" || fail "velorine-film.xml is not well-formed"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime_xml")
[ -n "$type" ] || fail "velorine-film.xml declares no type"
update-mime-database "$share/mime"
grep -Eq "^[0-9]+:$type:\*\.Film:cs$" "$share/mime/globs2" ||
  fail "the MIME database does not map *.Film, case-sensitive, to $type"
doc_icon=${type//\//-}

# The launcher: valid, running an installed program, with an installed icon, for our type.
desktop=$share/applications/velorine.desktop
desktop-file-validate "$desktop" || fail "velorine.desktop does not validate"
launched=$(key "$desktop" Exec)
[ -x "$prefix/bin/${launched%% *}" ] || fail "the launcher runs '${launched%% *}', which is not installed"
case "$launched" in *" %f" | *" %F" | *" %u" | *" %U") ;; *) fail "the launcher is not given the file: Exec=$launched" ;; esac
app_icon=$(key "$desktop" Icon)
case ";$(key "$desktop" MimeType)" in *";$type;"*) ;; *) fail "the launcher does not open $type" ;; esac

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
if "$prefix/bin/velorine-render" --help | grep -q -- '--fit'; then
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
else
  echo "the thumbnailer was not run: velorine-render has no --fit"
fi

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "install check passed"
