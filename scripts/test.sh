#!/usr/bin/env bash
# Builds from scratch and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The sources first: a file not written as .clang-format says stops the run before any build.
scripts/check-format.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

rm -rf build-test build-asan
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
# Every source's includes, judged on this build while its tests run (in a process group of its
# own, ended with the run should a test fail first).
setsid scripts/check-includes.sh build-test >build-test/check-includes.log 2>&1 &
includes=$!
trap 'kill -- "-$includes" 2>/dev/null || true' EXIT
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The number routines once more under a locale whose decimal separator is a comma.
LC_ALL=de_DE.UTF-8 build-test/tests/platform/platform_tests --gtest_filter='Numbers*' --gtest_brief=1
if ! wait "$includes"; then
  cat build-test/check-includes.log >&2
  exit 1
fi
trap - EXIT

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOAMIX_SANITIZE=ON -DLOAMIX_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
