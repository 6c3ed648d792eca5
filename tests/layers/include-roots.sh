#!/usr/bin/env bash
# include-roots.sh CXX DIRS: a layer's target reaches the headers of the layers it links and of no
# other; DIRS holds each checked target's include directories, one a line (TARGET.dirs).
set -uo pipefail
cxx=$1 dirs=$2
failed=0

# check TARGET HEADER yes|no: whether #include "HEADER" compiles with TARGET's include path.
check() {
  local target=$1 header=$2 expected=$3 flags=() output status
  mapfile -t lines <"$dirs/$target.dirs"
  for dir in "${lines[@]}"; do [ -n "$dir" ] && flags+=("-I$dir"); done
  output=$(printf '#include "%s"\n' "$header" |
    "$cxx" -std=c++20 -fPIC -fsyntax-only -x c++ "${flags[@]}" - 2>&1)
  status=$?
  if [ "$expected" = yes ] && [ $status -ne 0 ]; then
    echo "FAIL: $target cannot include $header:"; echo "$output" | head -n 5; failed=1
  elif [ "$expected" = no ] && [ $status -eq 0 ]; then
    echo "FAIL: $target includes $header, a layer it does not link"; failed=1
  elif [ "$expected" = no ] && ! grep -qE "$header'?(: No such file| file not found)" \
      <<<"$output"; then
    echo "FAIL: $target including $header fails for another reason:"; echo "$output" | head -n 5
    failed=1
  elif [ "$expected" = yes ]; then
    echo "ok: $target reaches $header"
  else
    echo "ok: $target does not reach $header"
  fi
}

check velorine_image platform/Gdi.h yes
check velorine_image film/VelorineDoc.h no
check velorine_image cover/DrawCover.h no
# platform/qt lies inside platform/ and is a layer of its own.
check velorine_image platform/qt/QPainterSurface.h no
check velorine_qt platform/qt/QPainterSurface.h yes
# The desktop program's rooms: downward only.
check velorine_app_printing app/document/FilmDocument.h yes
check velorine_app_printing app/shell/MainFrame.h no
check velorine_app_document app/printing/CoverPrinting.h no
check velorine_app_document app/dialogs/UserInteraction.h no
check velorine_app_document app/editing/FilmSaving.h no
check velorine_app_editing app/dialogs/UserInteraction.h yes
check velorine_app_editing app/document/FilmDocument.h yes
check velorine_app_editing app/printing/CoverPrinting.h no
check velorine_app_editing app/shell/MainFrame.h no
exit $failed
