#!/usr/bin/env bash
# Runs every fuzz target for a while: scripts/fuzz.sh [SECONDS] [TARGET...]
# (default 60 s each; TARGET names a seed folder, e.g. match_details or
# v2_documents; without one every target runs).
# Each target starts from its seed corpus in fuzz/corpus/<name> (kept in the
# repository, read only) and a work corpus in build-sanitize/corpus/<name>; the
# recorded documents beside the repository, when present, and the shipped data
# files seed the readers too. A crash, leak or sanitizer report ends the script
# with failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
chosen=("$@")

./scripts/install-deps.sh >/dev/null
# The sanitized build of the tests (test.sh) holds the fuzz targets too.
build=build-sanitize
scripts/configure.sh sanitize >/dev/null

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
    "velmora_ratings_fuzz ratings 16384"
    "velmora_v2_documents_fuzz v2_documents 131072"
)
if [ ${#chosen[@]} -gt 0 ]; then
    selected=()
    for entry in "${targets[@]}"; do
        read -r _ folder _ <<<"$entry"
        for wanted in "${chosen[@]}"; do
            [ "$wanted" = "$folder" ] && selected+=("$entry")
        done
    done
    if [ ${#selected[@]} -ne ${#chosen[@]} ]; then
        echo "unknown fuzz target among: ${chosen[*]}" >&2
        exit 2
    fi
    targets=("${selected[@]}")
fi
names=()
for entry in "${targets[@]}"; do
    names+=("${entry%% *}")
done
cmake --build "$build" --target "${names[@]}" -j"$(nproc)"

fixtures=../shared/fixtures/api-v1
fixtures_v2=../shared/fixtures/api-v2
# Copies the extra seeds of a target into folder.
extra_seeds() {
    local target=$1 folder=$2
    case $target in
    match_details)
        # The first byte chooses the chunk size of the decoding.
        for file in "$fixtures"/match_details-*.json; do
            [ -f "$file" ] || continue
            { printf '\x0f'; cat "$file"; } >"$folder/recorded-$(basename "$file")"
        done
        ;;
    match_list) cp "$fixtures"/matches-*.json "$fixtures"/world_names-*.json "$folder"/ ;;
    colours) cp "$fixtures"/colors-*.json "$folder"/ ;;
    guild_details) cp "$fixtures"/guild_details-*.json "$fixtures"/error-guild_details-*.json \
        "$folder"/ ;;
    ratings) cp "$fixtures"/ratings-*.json "$folder"/ ;;
    v2_documents)
        cp "$fixtures_v2"/*.json "$folder"/
        cp "data/objectives/WvW Objective Slots.txt" "data/teams/WvW Teams.txt" "$folder"/
        ;;
    esac 2>/dev/null || true
}

for entry in "${targets[@]}"; do
    read -r name folder maxlen <<<"$entry"
    work=$build/corpus/$folder
    recorded=$build/corpus/recorded-$folder
    mkdir -p "$work" "$recorded"
    extra_seeds "$folder" "$recorded"
    echo "== $name: ${seconds} s"
    log=$build/$name.log
    if ! "$build/bin/$name" "$work" "fuzz/corpus/$folder" "$recorded" \
        -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=0 -artifact_prefix="$build/$name-" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$name failed; the input is beside $log" >&2
        exit 1
    fi
    grep -E "DONE" "$log" || true
done
