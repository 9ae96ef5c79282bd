#!/usr/bin/env bash
# Fails when a source file is not written as .clang-format says, naming each file and line the
# formatter would change. It checks every C++ source and header git tracks; all of them are
# written by hand here (a generated or borrowed one would go into excluded below). The
# formatter is Debian's clang-format (14), which `install-deps.sh test` installs; another
# version may write some lines otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
excluded=()   # git pathspecs, e.g. ':(exclude)third_party/**'
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' "${excluded[@]}")
[ ${#files[@]} -gt 0 ] || exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror; then
  echo "check-format: the files above are not as .clang-format writes them (clang-format -i FILE rewrites one)" >&2
  exit 1
fi
