#!/usr/bin/env bash
# Completes command lines as bash does on Tab, through bash-completion, and compares the
# candidates with the expected ones, in a folder of films, collections, pictures and others.
# Usage: completion-test.sh [COMPLETION-FILE]   (default: the source's, from the source folder)
set -uo pipefail
file=$(realpath "${1:-packaging/completion/velorine.bash}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source /usr/share/bash-completion/bash_completion || exit 1
source "$file" || exit 1
# The printers /pt offers, without asking the machine's CUPS.
lpstat() { [ "$1" = -e ] && printf '%s\n' Bureau Salon; }

cd "$scratch"
mkdir dossier
touch "Le Voyage.Film" lower.film UP.FILM liste.tc base.GCS table.csv export.xml notes.txt \
  poster.jpg fond.GIF profil.INI out.pdf film.Film.txt

failures=0
# check "EXPECTED|CANDIDATES" WORD... : the last word is the one being completed.
check() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  # bash splits --name=value into three words, around an '=' the line has no spaces around.
  COMP_LINE=$(sed 's/ = /=/g' <<<"$* ")
  COMP_LINE=${COMP_LINE% }
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local registered function
  registered=$(complete -p "$1" 2>/dev/null) || { echo "FAIL: no completion for $1" >&2; failures=$((failures + 1)); return; }
  function=$(sed -E 's/.* -F ([^ ]+) .*/\1/' <<<"$registered")
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd '|')
  if [ "$got" != "$expected" ]; then
    echo "FAIL: '$*': expected '$expected', got '$got'" >&2
    failures=$((failures + 1))
  fi
}

films='Le Voyage.Film|UP.FILM|dossier|lower.film'
films_and_collections='Le Voyage.Film|UP.FILM|base.GCS|dossier|export.xml|liste.tc|lower.film|table.csv'

check "$films_and_collections" velorine-render ''
check "$films_and_collections" velorine-render -o out.pdf ''
check 'Le Voyage.Film' velorine-render Le
check 'A4|A4-portrait|letter|letter-portrait' velorine-render --page ''
check 'letter|letter-portrait' velorine-render --page l
check 'blanc|noir' velorine-render --preset ''
check 'blanc' velorine-render --preset = b
check 'A4|A4-portrait' velorine-render --page = A
check 'dossier|out.pdf' velorine-render -o ''
check 'dossier|out.pdf' velorine-render --output ''
check 'dossier|profil.INI' velorine-render --profile ''
check '' velorine-render --dpi ''
check '' velorine-render -j ''
check '' velorine-render --offset ''
check '--offset' velorine-render --of
check '--no-progress' velorine-render --no
check '--page|--preset|--profile' velorine-render --p
check "$films_and_collections" velorine-render -- --page ''

check 'dossier|fond.GIF|poster.jpg' velorine-image ''
check 'dossier|poster.jpg' velorine-image fond.GIF ''
check 'dossier|poster.jpg' velorine-image --type 2 fond.GIF ''
check 'dossier|poster.jpg' velorine-image --type=2 fond.GIF ''
check '' velorine-image fond.GIF poster.jpg ''
check '0|1|2|4' velorine-image --type ''
check '--version' velorine-image --v
check 'dossier|poster.jpg' velorine-image -- -x.gif ''

collections='base.GCS|dossier|export.xml|liste.tc|table.csv'
check "$collections" velorine-import ''
check "$collections" velorine-import liste.tc --into dossier ''
check 'dossier' velorine-import --into ''
check 'dossier' velorine-import --into = d
check '--force' velorine-import --f
check '--into' velorine-import --i
check "$collections" velorine-import -- --into ''

check "$films" velorine ''
check '--help|--language=|--version|-calibrate|-p|-pt' velorine -
check 'en|fr' velorine --language = ''
check 'en' velorine --language = e
check "$films" velorine --language = en ''
check "$films" velorine --language=fr /p ''
# '/c' is also the start of a path: the folders at the root that begin with it are offered too.
check "$( (echo /calibrate; compgen -d -- /c) | LC_ALL=C sort | paste -sd '|')" velorine /c
check "$films" velorine /p ''
check "$films" velorine -PT ''
check 'Bureau|Salon' velorine /pt 'Le Voyage.Film' ''
check 'Salon' velorine /PT 'Le Voyage.Film' S
check '' velorine /pt 'Le Voyage.Film' Bureau ''
# The arguments after /pt count as they come: "-o" is the printer.
check '' velorine /pt 'Le Voyage.Film' -o ''
check 'Bureau|Salon' velorine 'Le Voyage.Film' /pt ''
check '' velorine /p 'Le Voyage.Film' ''
check '' velorine 'Le Voyage.Film' ''

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "completion test passed"
