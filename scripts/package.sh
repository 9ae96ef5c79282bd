#!/usr/bin/env bash
# Builds the Debian package of Loamix from this checkout (a release build of the program, no
# tests) and prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOAMIX_TESTS=OFF -DLOAMIX_BENCHMARKS=OFF
cmake --build build-package
said=$(cpack --config build-package/CPackConfig.cmake -B "$PWD/build-package/package" | tee /dev/stderr)
sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$said"
