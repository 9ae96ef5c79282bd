#!/usr/bin/env bash
# Builds the Debian package of Loamix from this checkout (a release build of the program, no
# tests) and prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOAMIX_TESTS=OFF -DLOAMIX_BENCHMARKS=OFF
# The package's file name as the build computed it (cmake/Package.cmake): empty without dpkg,
# which alone knows the machine's architecture.
name=$(<build-package/package-file-name.txt)
if [ -z "$name" ]; then
  echo "package.sh: dpkg is missing, so the machine's architecture is unknown and no package is made (install dpkg and run again)" >&2
  exit 1
fi
cmake --build build-package
cpack --config build-package/CPackConfig.cmake -B "$PWD/build-package/package" >&2
deb=$PWD/build-package/package/$name
if [ ! -f "$deb" ]; then
  echo "package.sh: cpack made no $name" >&2
  exit 1
fi
echo "$deb"
