#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build): scripts/bench.sh [benchmark args]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# The windows are built for the map's painter; only the benchmarks and what
# they need are compiled.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON \
    -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_UI=ON
cmake --build build-bench -j"$(nproc)" --target velmora_benches
for bench in build-bench/bin/velmora_*_bench; do
    echo "== $(basename "$bench")"
    "$bench" "$@"
done
