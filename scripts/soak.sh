#!/usr/bin/env bash
# A long run: scripts/soak.sh [MINUTES] [SPEED]  (defaults 10 and 60)
# Runs Velmora offscreen against the simulated service, SPEED simulated
# seconds per real second, tracking on, polling every 5 s with the match log
# on, and prints the resident memory and the CPU used (share of one core since
# the line before) at start, after warm-up, every minute and at the end, with
# the peak, the growth per minute and the CPU share from warm-up to the end.
# Everything it writes stays in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
speed=${2:-60}
if ! [[ $minutes =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ] || [ "$minutes" -gt 60 ]; then
    echo "usage: scripts/soak.sh [MINUTES 1..60] [SPEED]" >&2
    exit 2
fi

scripts/install-deps.sh >/dev/null
scripts/configure.sh main >/dev/null
cmake --build build -j"$(nproc)" --target velmora velmora-replay velmora_emblem_layers \
    velmora_sounds >/dev/null

work=$(mktemp -d -t velmora-soak.XXXXXX)
replay_pid=
velmora_pid=
finish() {
    for pid in $velmora_pid $replay_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

build/bin/velmora-replay --simulate --port 0 --speed "$speed" >"$work/replay.log" 2>&1 &
replay_pid=$!
address=
for _ in $(seq 1 100); do
    address=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/replay.log" | head -n 1 || true)
    [ -n "$address" ] && break
    sleep 0.1
done
if [ -z "$address" ]; then
    echo "velmora-replay did not start" >&2
    cat "$work/replay.log" >&2
    exit 1
fi

cat >"$work/profile.ini" <<EOF
[General]
Query%20Time=5
Log%20Match=1
Check%20Updates=1

[Directories]
Emblems=$work/Emblems
Guilds=$work/Guilds
Colors=$work/Colors
Logs=$work/Logs
EOF

seconds=$((minutes * 60))
warmup=$((seconds / 5 < 120 ? seconds / 5 : 120))
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The window closes itself at the end (through its screenshot), as a user would.
build/bin/velmora --profile "$work/profile.ini" --api-host "$address" \
    --ratings-host "$address" --update-host "$address" --no-splash --track \
    --screenshot "$work/end.png" --after "$seconds" >"$work/velmora.log" 2>&1 &
velmora_pid=$!

# A line of /proc/PID/status in MB (VmRSS: resident now, VmHWM: peak).
mb() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$velmora_pid/status"; }
# Guilds met so far: each keeps its emblem picture in memory.
guilds() { find "$work/Guilds" -name '*.gld' 2>/dev/null | wc -l; }
# CPU time of the process (user and system) in clock ticks.
ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$velmora_pid/stat"; }
# Share of one core between two (ticks, nanoseconds) readings, in per cent.
cpu_share() {
    awk -v t="$(($3 - $1))" -v ns="$(($4 - $2))" -v hz="$ticks_per_second" \
        'BEGIN { printf "%.2f", (ns > 0 ? t / hz * 100 / (ns / 1e9) : 0) }'
}
last_ticks=0
last_ns=$(date +%s%N)
report() {
    local ticks now
    ticks=$(cpu_ticks)
    now=$(date +%s%N)
    printf '%-8s %5d s   resident %7s MB   CPU %6s %% of a core   guilds %3d\n' "$1" "$2" \
        "$(mb VmRSS)" "$(cpu_share "$last_ticks" "$last_ns" "$ticks" "$now")" "$(guilds)"
    last_ticks=$ticks
    last_ns=$now
}
# Resident memory and time at warm-up, for the growth per minute at the end.
warm_mb=
warm_s=
warm_ticks=
warm_ns=

start=$(date +%s)
last_ns=$(date +%s%N)
sleep 5
report start 5
next=60
warmed=false
while kill -0 "$velmora_pid" 2>/dev/null; do
    sleep 1
    elapsed=$(($(date +%s) - start))
    if ! $warmed && [ "$elapsed" -ge "$warmup" ]; then
        report warm-up "$elapsed"
        warm_ticks=$last_ticks
        warm_ns=$last_ns
        warm_mb=$(mb VmRSS)
        warm_s=$elapsed
        warmed=true
    fi
    if [ "$elapsed" -ge "$next" ] && [ "$elapsed" -lt "$((seconds - 2))" ]; then
        report minute "$elapsed"
        next=$((next + 60))
    fi
    if [ "$elapsed" -ge "$((seconds - 2))" ]; then
        report end "$elapsed"
        printf 'peak              resident %7s MB (highest of the run)\n' "$(mb VmHWM)"
        if $warmed && [ "$elapsed" -gt "$warm_s" ]; then
            awk -v from="$warm_mb" -v to="$(mb VmRSS)" -v s="$((elapsed - warm_s))" 'BEGIN {
                printf "growth   %+.2f MB a minute from warm-up to the end (%+.1f MB in %d s)\n",
                    (to - from) * 60 / s, to - from, s }'
            printf 'CPU      %s %% of a core from warm-up to the end\n' \
                "$(cpu_share "$warm_ticks" "$warm_ns" "$last_ticks" "$last_ns")"
        fi
        break
    fi
done
# The window saves its picture and closes; from then on the process must end.
for _ in $(seq 1 200); do
    [ -s "$work/end.png" ] && break
    sleep 0.05
done
closed=$(date +%s%N)
wait "$velmora_pid" || true
velmora_pid=
awk -v ns=$(($(date +%s%N) - closed)) 'BEGIN { printf "exit     %.2f s after the window closed\n", ns / 1e9 }'
lines=$(cat "$work"/Logs/*.log 2>/dev/null | tr -d '\0' | grep -c ';' || true)
echo "match log lines: $lines"
