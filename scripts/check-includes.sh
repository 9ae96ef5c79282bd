#!/usr/bin/env bash
# Fails when a C++ source includes a header it does not use, naming each file and line. The
# judge is include-what-you-use (Debian's iwyu, which `install-deps.sh test` installs): it
# reads every source git tracks that the build compiles, each .cpp with its own header,
# through the build's compile_commands.json, so a build must have made the .moc files first.
# Only its "should remove" lines count; what it would add or declare ahead is left to the
# author. Qt's headers are mapped as installed (iwyu-qt-mapping.py), what iwyu 0.18 does not
# know of libstdc++ 12 and Qt Test in iwyu.imp; an include it still misjudges keeps a
# `// IWYU pragma: keep` comment saying why.
# usage: check-includes.sh [BUILD_DIR [JOBS]]    (build-test and every core when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
jobs=${2:-$(nproc)}
# Sources clang 14 cannot compile against libstdc++ 12 (its std::ranges views), so iwyu
# cannot read them.
excluded=(app/basDataAnalysis.cpp)
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-includes: $build/compile_commands.json is missing: configure and build $build first" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/iwyu-qt-mapping.py "$(pkg-config --variable=includedir Qt6Core)" >"$work/qt6.imp"
mapfile -t files < <(git ls-files -- '*.cpp' | python3 -c '
import json, os, sys
compiled = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
skip = set(sys.argv[2:])
for f in sys.stdin.read().split():
    if f not in skip and os.path.realpath(f) in compiled:
        print(f)' "$build/compile_commands.json" "${excluded[@]}")
[ ${#files[@]} -gt 0 ] || { echo "check-includes: $build compiles none of the sources" >&2; exit 2; }
iwyu_tool -p "$build" -j "$jobs" "${files[@]}" -- -Xiwyu --mapping_file="$work/qt6.imp" \
  -Xiwyu --mapping_file="$PWD/scripts/iwyu.imp" -Xiwyu --no_fwd_decls >"$work/out" 2>&1 || true
awk -v root="$PWD/" '
  / should remove these lines:$/ { file = substr($1, 1, length(root)) == root ? substr($1, length(root) + 1) : $1; next }
  /^$/ { file = "" }
  file != "" && /^- #include / {
    line = $0; sub(/^.*\/\/ lines /, "", line); sub(/-.*/, "", line)
    text = $0; sub(/^- /, "", text); sub(/  \/\/ lines .*$/, "", text)
    print file ":" line ": not used: " text; unused++
  }
  / (fatal )?error: / { print; errors++ }
  END {
    if (errors) print "check-includes: iwyu could not read a source (above); one clang 14 cannot compile goes into excluded" > "/dev/stderr"
    if (unused) print "check-includes: " unused " include(s) above are not used: remove them, or keep one iwyu misjudges with // IWYU pragma: keep" > "/dev/stderr"
    exit (errors || unused) ? 1 : 0
  }' "$work/out"
