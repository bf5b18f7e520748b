#!/usr/bin/env bash
# Runs Velmora offscreen against a hostile service (scripts/hostile_server.py)
# and prints the peak resident memory and how long the process took to end
# after its window closed:
#   scripts/hostile-run.sh MODE [SECONDS] [--lists]
# MODE: big-length, big-stream, stall, trickle or junk (see hostile_server.py).
# With --lists the match list, world names and build are good, so tracking
# starts and the match details, colours and update list meet the hostile answers
# (the original service's documents: Velmora is told to talk to that one).
# Everything it writes stays in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: scripts/hostile-run.sh MODE [SECONDS] [--lists]}
seconds=${2:-30}
lists=${3:-}

cmake --build build -j"$(nproc)" --target velmora velmora_emblem_layers velmora_sounds >/dev/null

work=$(mktemp -d -t velmora-hostile.XXXXXX)
server_pid=
velmora_pid=
finish() {
    for pid in $velmora_pid $server_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

python3 scripts/hostile_server.py "$mode" $lists >"$work/server.log" 2>&1 &
server_pid=$!
address=
for _ in $(seq 1 100); do
    address=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/server.log" | head -n 1 || true)
    [ -n "$address" ] && break
    sleep 0.1
done
[ -n "$address" ] || { cat "$work/server.log" >&2; exit 1; }

cat >"$work/profile.ini" <<EOF
[General]
Query%20Time=5
Check%20Updates=1

[Directories]
Emblems=$work/Emblems
Guilds=$work/Guilds
Colors=$work/Colors
Logs=$work/Logs
EOF

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
protocol=()
[ "$lists" = "--lists" ] && protocol=(--protocol v1)
build/bin/velmora "${protocol[@]}" --profile "$work/profile.ini" --api-host "$address" \
    --ratings-host "$address" --update-host "$address" --no-splash --track \
    --screenshot "$work/end.png" --after "$seconds" >"$work/velmora.log" 2>&1 &
velmora_pid=$!

peak=0
while [ ! -s "$work/end.png" ] && kill -0 "$velmora_pid" 2>/dev/null; do
    now=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$velmora_pid/status" 2>/dev/null || echo 0)
    [ -n "$now" ] && [ "$now" -gt "$peak" ] && peak=$now
    sleep 0.05
done
closed=$(date +%s%N)
while kill -0 "$velmora_pid" 2>/dev/null; do
    now=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$velmora_pid/status" 2>/dev/null || echo 0)
    [ -n "$now" ] && [ "$now" -gt "$peak" ] && peak=$now
    sleep 0.01
done
wait "$velmora_pid" || true
velmora_pid=
# What was asked for, by path.
grep '^request ' "$work/server.log" | sed 's/?.*//' | sort | uniq -c | sed 's/request //'
awk -v kib="$peak" -v ns=$(($(date +%s%N) - closed)) -v mode="$mode $lists" \
    'BEGIN { printf "%-20s peak resident %7.1f MB, exit %.2f s after the window closed\n", mode, kib / 1024, ns / 1e9 }'
