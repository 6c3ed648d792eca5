#!/usr/bin/env bash
# Two velorine-import runs at once into one folder, of the same 2000 titles, one in reverse order
# so that they cross: 4000 films, each holding what its own run wrote, none replaced.
#   two-imports-at-once.sh VELORINE_IMPORT
set -euo pipefail
import=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/velorine-two-imports.XXXXXX")
trap 'rm -rf "$work"' EXIT

for who in A B; do
    {
        echo 'titre;realisateur'
        if [ $who = A ]; then seq 0 1999; else seq 1999 -1 0; fi | sed "s/.*/F&;$who/"
    } >"$work/$who.csv"
done
"$import" "$work/A.csv" --into "$work/out" >"$work/A.out" 2>"$work/A.err" &
first=$!
"$import" "$work/B.csv" --into "$work/out" >"$work/B.out" 2>"$work/B.err" &
second=$!
status=0
wait $first || status=$?
wait $second || status=$?
[ $status = 0 ] || { echo "an import ended with status $status" >&2; cat "$work"/*.err >&2; exit 1; }

fail() { echo "two-imports-at-once: $*" >&2; exit 1; }
films=$(find "$work/out" -name '*.Film' | wc -l)
[ "$films" = 4000 ] || fail "$films films in the folder, not 4000"
for who in A B; do
    [ "$(tail -n 1 "$work/$who.out")" = "2000 films, 0 posters, 0 skipped" ] ||
        fail "$who: $(tail -n 1 "$work/$who.out")"
    # Every film a run says it wrote holds that run's film.
    head -n -1 "$work/$who.out" | while IFS= read -r film; do
        director=$(sed -n 2p "$film" | tr -d '\r')
        [ "$director" = $who ] || fail "$film, written by $who, holds the film of '$director'"
    done
done
[ -z "$(find "$work/out" -name '.*')" ] || fail "a temporary is left"
echo "two-imports-at-once: 4000 films, none replaced"
