#!/usr/bin/env bash
# Runs a fuzz target for a while: scripts/fuzz.sh [SECONDS] [match-details|v2-documents]
# The recorded documents (if present beside the repository) seed the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-match-details}

./scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_NET=OFF -DVELMORA_BUILD_UI=OFF \
    -DVELMORA_BUILD_TOOLS=OFF -DVELMORA_BUILD_TESTS=OFF

case "$target" in
match-details)
    cmake --build build-fuzz --target velmora_match_details_fuzz -j"$(nproc)"
    corpus=build-fuzz/corpus
    mkdir -p "$corpus"
    fixtures=../shared/fixtures/api-v1
    if [ -d "$fixtures" ]; then
        for file in "$fixtures"/match_details-*.json; do
            # The first byte chooses the chunk size of the decoding.
            { printf '\x0f'; cat "$file"; } > "$corpus/$(basename "$file")"
        done
    fi
    exec build-fuzz/bin/velmora_match_details_fuzz "$corpus" -max_total_time="$seconds" \
        -max_len=65536 -print_final_stats=1
    ;;
v2-documents)
    cmake --build build-fuzz --target velmora_v2_documents_fuzz -j"$(nproc)"
    corpus=build-fuzz/corpus-v2
    mkdir -p "$corpus"
    fixtures=../shared/fixtures/api-v2
    if [ -d "$fixtures" ]; then
        cp "$fixtures"/*.json "$corpus"/
    fi
    cp "data/objectives/WvW Objective Slots.txt" "data/teams/WvW Teams.txt" "$corpus"/
    exec build-fuzz/bin/velmora_v2_documents_fuzz "$corpus" -max_total_time="$seconds" \
        -max_len=131072 -print_final_stats=1
    ;;
*)
    echo "unknown fuzz target '$target' (match-details or v2-documents)" >&2
    exit 2
    ;;
esac
