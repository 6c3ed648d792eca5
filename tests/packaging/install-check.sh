#!/usr/bin/env bash
# Installs a build into a scratch prefix, as `cmake --install` does for a user, and checks the
# installed tree (check-installed.sh).
# Usage: install-check.sh BUILD-DIR CMAKE VERSION   (from the source folder, as ctest runs it)
set -euo pipefail
build=$(cd "$1" && pwd)
cmake=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" >/dev/null
bash "$(dirname "$0")/check-installed.sh" "$scratch/prefix" "$version"
