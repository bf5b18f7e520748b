#!/usr/bin/env bash
# Runs every fuzz target for a while: scripts/fuzz.sh [SECONDS]  (default 60 each)
# Each target starts from its seed corpus in fuzz/corpus/<name> (kept in the
# repository, read only) and a work corpus in build-fuzz/corpus/<name>; the
# recorded documents beside the repository, when present, seed the document
# readers too. A crash, leak or sanitizer report ends the script with failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

./scripts/install-deps.sh >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_NET=OFF -DVELMORA_BUILD_UI=OFF \
    -DVELMORA_BUILD_TOOLS=OFF -DVELMORA_BUILD_TESTS=OFF >/dev/null

# target name, seed folder, largest input
targets=(
    "velmora_match_details_fuzz match_details 65536"
    "velmora_json_fuzz json 16384"
    "velmora_match_list_fuzz match_list 16384"
    "velmora_colours_fuzz colours 65536"
    "velmora_guild_details_fuzz guild_details 8192"
    "velmora_archive_fuzz archive 8192"
    "velmora_catalogue_fuzz catalogue 16384"
    "velmora_png_fuzz png 65536"
)
names=()
for entry in "${targets[@]}"; do
    names+=("${entry%% *}")
done
cmake --build build-fuzz --target "${names[@]}" -j"$(nproc)"

fixtures=../shared/fixtures/api-v1
extra_seeds() {
    local folder=$1 work=$2
    [ -d "$fixtures" ] || return 0
    case $folder in
    match_details)
        # The first byte chooses the chunk size of the decoding.
        for file in "$fixtures"/match_details-*.json; do
            { printf '\x0f'; cat "$file"; } >"$work/recorded-$(basename "$file")"
        done
        ;;
    match_list) echo "$fixtures"/matches-*.json "$fixtures"/world_names-*.json ;;
    colours) echo "$fixtures"/colors-*.json ;;
    guild_details) echo "$fixtures"/guild_details-*.json "$fixtures"/error-guild_details-*.json ;;
    esac
}

for entry in "${targets[@]}"; do
    read -r name folder maxlen <<<"$entry"
    work=build-fuzz/corpus/$folder
    mkdir -p "$work"
    seeds=(fuzz/corpus/"$folder")
    recorded=$(extra_seeds "$folder" "$work")
    seed_files=()
    if [ -n "$recorded" ]; then
        read -r -a seed_files <<<"$recorded"
    fi
    if [ ${#seed_files[@]} -gt 0 ]; then
        mkdir -p "$work/../recorded-$folder"
        cp "${seed_files[@]}" "$work/../recorded-$folder/"
        seeds+=("$work/../recorded-$folder")
    fi
    echo "== $name: ${seconds} s"
    log=build-fuzz/$name.log
    if ! "build-fuzz/bin/$name" "$work" "${seeds[@]}" -max_total_time="$seconds" \
        -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="build-fuzz/$name-" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$name failed; the input is beside $log" >&2
        exit 1
    fi
    grep -E "DONE" "$log" || true
done
