#!/usr/bin/env bash
# Checks the Debian package scripts/package builds: lintian finds no error and no warning
# beyond the package's own overrides, the control fields, every path with its mode and owner,
# then the tree unpacked in a scratch root as a user's system would have it
# (check-installed.sh), and what AppStream reads of that root.
# Usage: package-check.sh PACKAGE.deb   (from the source folder)
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for tool in lintian dpkg-deb appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup" >&2; exit 1; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }

# lintian refuses running as root only in words.
lintian --fail-on error,warning --display-info "$deb" 2> >(grep -v 'root privileges' >&2) ||
  fail "lintian finds errors or warnings in $(basename "$deb")"

version=$(sed -nE 's/^project\(Velorine VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[ "$(field Package)" = velorine ] || fail "the package is $(field Package), not velorine"
case "$(field Version)" in
  "$version"-[0-9]*) ;;
  *) fail "the version $(field Version) is not $version-N" ;;
esac
[ "$(field Section)" = graphics ] || fail "the section is $(field Section), not graphics"
[ -n "$(field Maintainer)" ] || fail "the package has no maintainer"
# The description: a synopsis and a long text.
[ "$(field Description | wc -l)" -gt 3 ] || fail "the package has no long description"
# The libraries linked, the cover's faces and Qt's translations.
names() { grep -Eq "(^|, )$2( |,|$)" <<<"$(field "$1")"; }
for package in libc6 libqt6widgets6 libqt6printsupport6 libpng16-16 libjpeg62-turbo \
  fonts-liberation qt6-translations-l10n; do
  names Depends "$package" || fail "Depends does not name $package"
done
for package in qt6-image-formats-plugins qt6-wayland; do
  names Recommends "$package" || fail "Recommends does not name $package"
done

# Every path, with mode and owner: folders are all alike, files and links as listed.
# "MODE OWNER PATH [-> TARGET]" for each entry of the package.
dpkg-deb -c "$deb" | awk '{
  path = $6; sub(/^\./, "", path); sub(/\/$/, "", path)
  print $1, $2, path ($7 == "->" ? " -> " $8 : "") }' >"$scratch/listing"
grep '^d' "$scratch/listing" | grep -v '^drwxr-xr-x root/root ' >"$scratch/folders" || true
[ ! -s "$scratch/folders" ] || fail "folders not drwxr-xr-x root/root: $(cat "$scratch/folders")"
grep -v '^d' "$scratch/listing" | LC_ALL=C sort -k3,3 >"$scratch/contents"
if ! diff -u <(grep -v '^#' "$here/package-contents") "$scratch/contents" >"$scratch/diff"; then
  fail "the package's files differ from tests/packaging/package-contents:"
  cat "$scratch/diff" >&2
fi

# Unpacked as dpkg would install it; then the same checks as a user's install.
dpkg-deb -x "$deb" "$scratch/root"
if ! validation=$(appstreamcli validate-tree --no-net --explain "$scratch/root" 2>&1) ||
  grep -Eq '^ *[EW]: ' <<<"$validation"; then
  fail "appstreamcli does not pass the unpacked tree: $validation"
fi
bash "$here/check-installed.sh" "$scratch/root/usr" "$version" || fail "the unpacked tree fails its checks"

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "package check passed: $(basename "$deb")"
