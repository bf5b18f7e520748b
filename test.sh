#!/usr/bin/env bash
# Builds Velmora and runs every test: the whole project, then the core again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then runs every fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs=$(nproc)
# Tests carry their own time-out; this bounds any that would not.
timeout=300

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs" --timeout "$timeout"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_NET=OFF -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TOOLS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout "$timeout"

# Every fuzz target for a few seconds from its seed corpus (libFuzzer, clang):
# a crash on a known input fails the run.
./scripts/fuzz.sh 4
