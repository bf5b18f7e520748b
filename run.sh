#!/usr/bin/env bash
# Runs Velmora against a simulated live match: installs what is missing, builds,
# starts velmora-replay on 127.0.0.1 with a free port and points Velmora at it.
# Quitting Velmora stops the replay server. Extra arguments go to velmora; the
# current web service (v2) is used unless they name another with --protocol
# (./run.sh --protocol v1 for the original one).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/configure.sh main >/dev/null
# The programs, and the emblem layers, sounds and map pictures they find beside them.
cmake --build build -j"$(nproc)" --target velmora velmora-replay velmora_emblem_layers velmora_sounds \
    velmora_map_pictures

log=$(mktemp -t velmora-replay.XXXXXX)
replay_pid=
stop_replay() {
    if [ -n "$replay_pid" ] && kill -0 "$replay_pid" 2>/dev/null; then
        kill "$replay_pid" 2>/dev/null || true
        wait "$replay_pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap stop_replay EXIT
trap 'exit 130' INT TERM

# Five times faster than a real match, so captures come within seconds.
build/bin/velmora-replay --simulate --port 0 --speed 5 >"$log" 2>&1 &
replay_pid=$!

address=
for _ in $(seq 1 100); do
    address=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$log" | head -n 1 || true)
    if [ -n "$address" ]; then
        break
    fi
    if ! kill -0 "$replay_pid" 2>/dev/null; then
        echo "velmora-replay did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "velmora-replay did not announce its port" >&2
    exit 1
fi
echo "Simulated service on $address"

protocol=(--protocol v2)
for argument in "$@"; do
    if [ "$argument" = --protocol ]; then
        protocol=()
    fi
done
command=(build/bin/velmora "${protocol[@]}" --api-host "$address" --ratings-host "$address"
         --update-host "$address" --track "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    echo "No display: running Velmora on a virtual X display"
    xvfb-run -a "${command[@]}"
else
    "${command[@]}"
fi
