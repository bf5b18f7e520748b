#!/usr/bin/env bash
# Builds Velmora and runs every test: the whole project, then the core again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then runs every fuzz
# target briefly from the same sanitized build.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc)
# Tests carry their own time-out; this bounds any that would not.
timeout=300

scripts/configure.sh main
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs" --timeout "$timeout"

# One clang build serves the sanitized tests of the core and the fuzz targets.
scripts/configure.sh sanitize
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout "$timeout"

# Every fuzz target for a few seconds from its seed corpus (libFuzzer, clang):
# a crash on a known input fails the run.
./scripts/fuzz.sh 4
