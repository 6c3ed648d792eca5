#!/usr/bin/env bash
# A spreadsheet of 100 000 films imported under an address-space limit (ulimit -v 450000): every
# film is written, or the import says why it stops with status 1, the films written before whole;
# never a signal.
#   import-under-memory-limit.sh VELORINE_IMPORT
set -euo pipefail
import=$1
# The address sanitizer maps terabytes of shadow memory: no such build runs under a limit.
if ldd "$import" 2>/dev/null | grep -q libasan; then
    echo "import-under-memory-limit: skipped: the address sanitizer needs more address space"
    exit 77
fi
# In memory where it can be: the check is about the import's memory, not the disk's speed.
parent=/dev/shm
[ -d "$parent" ] && [ -w "$parent" ] || parent=${TMPDIR:-/tmp}
work=$(mktemp -d "$parent/velorine-import-limit.XXXXXX")
trap 'rm -rf "$work"' EXIT

{
    echo 'titre,realisateur,acteurs,resume'
    seq 1 100000 | sed 's/.*/Film &,Anne Martin,Paul Durand;Marie Leroy,Le film num\xc3\xa9ro &./'
} >"$work/films.csv"
status=0
(ulimit -v 450000 && exec "$import" "$work/films.csv" --into "$work/out") \
    >"$work/out.txt" 2>"$work/err.txt" || status=$?

fail() { echo "import-under-memory-limit: $*" >&2; tail -n 5 "$work/err.txt" >&2; exit 1; }
[ $status -lt 128 ] || fail "ended by signal $((status - 128))"
films=$(find "$work/out" -name '*.Film' | wc -l)
said=$(head -n -1 "$work/out.txt" | wc -l)
[ "$films" = "$said" ] || fail "$films films in the folder, $said said written"
case $status in
    0) [ "$films" = 100000 ] || fail "status 0 with $films films of 100000" ;;
    1) [ -s "$work/err.txt" ] || fail "status 1 without a reason" ;;
    *) fail "status $status" ;;
esac
[ -z "$(find "$work/out" -name '.*')" ] || fail "a temporary is left"
echo "import-under-memory-limit: status $status, $films films"
