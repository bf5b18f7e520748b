#!/usr/bin/env bash
# Times the test command from scratch:
#     scripts/build-times.sh [--rev REV] [--ccache] [--shared DIR] [FOLDER]
# Clones the repository (REV, default HEAD) into FOLDER (default a new temporary
# folder, removed at the end unless it was given), runs its ./test.sh there and
# prints the wall and CPU time (user + system, children included) of every
# stage: each configure, each build, each test run, and the rest (the fuzz runs
# and the package check). Then the ten slowest translation units from Ninja's
# logs. The compiler cache is switched off unless --ccache is given, so the
# figures are those of a fresh machine. The recorded documents the tests read
# are linked in from DIR (default: "shared" beside the repository's checkout).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD
use_ccache=no
folder=
# The main checkout, also when this is a linked work tree of it.
checkout=$(dirname "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir)")
shared=$repo/../shared
[ -d "$shared" ] || shared=$checkout/../shared
while [ $# -gt 0 ]; do
    case $1 in
    --rev) rev=$2; shift 2 ;;
    --ccache) use_ccache=yes; shift ;;
    --shared) shared=$2; shift 2 ;;
    -h | --help) sed -n '2,12p' "$0"; exit 0 ;;
    *) folder=$1; shift ;;
    esac
done

if [ -z "$folder" ]; then
    folder=$(mktemp -d -t velmora-build-times.XXXXXX)
    trap 'rm -rf "$folder"' EXIT
fi
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
tree=$folder/velmora
rm -rf "$tree"
git clone -q "$repo" "$tree"
git -C "$tree" checkout -q "$(git -C "$repo" rev-parse "$rev")"
# The recorded documents beside the repository, where the tests look for them.
if [ -d "$shared" ] && [ ! -e "$folder/shared" ]; then
    ln -s "$(cd "$shared" && pwd)" "$folder/shared"
fi

# cmake and ctest are replaced by wrappers that time each call.
log=$folder/stages.tsv
: >"$log"
wrappers=$folder/wrappers
mkdir -p "$wrappers"
for tool in cmake ctest; do
    real=$(command -v "$tool")
    cat >"$wrappers/$tool" <<EOF
#!/usr/bin/env bash
label=$tool
args=("\$@")
for ((i = 0; i < \${#args[@]}; i++)); do
    case \${args[i]} in
    -B) label="configure \${args[i+1]}" ;;
    --build) label="build \${args[i+1]}" ;;
    --test-dir) label="tests \${args[i+1]}" ;;
    --target) label="\$label (\${args[*]:i+1:3}...)" ;;
    esac
done
exec 3>&2
TIMEFORMAT="\${label//%/%%}	%R	%U	%S"
{ time "$real" "\$@" 2>&3; } 2>>"$log"
EOF
    chmod +x "$wrappers/$tool"
done

if [ "$use_ccache" = no ]; then
    export CCACHE_DISABLE=1
fi
echo "Running ./test.sh of $(git -C "$tree" log -1 --format='%h %s') in $tree"
status=0
TIMEFORMAT="total	%R	%U	%S"
{ time (cd "$tree" && PATH="$wrappers:$PATH" ./test.sh >"$folder/test.log" 2>&1) 2>&3; } \
    3>&2 2>>"$log" || status=$?

echo
printf '%-62s %9s %9s\n' stage "wall s" "CPU s"
awk -F '\t' '
    $1 == "total" { total_wall = $2; total_cpu = $3 + $4; next }
    { printf "%-62s %9.1f %9.1f\n", substr($1, 1, 62), $2, $3 + $4; wall += $2; cpu += $3 + $4 }
    END {
        printf "%-62s %9.1f %9.1f\n", "the rest (fuzz runs, package check)", total_wall - wall, total_cpu - cpu
        printf "%-62s %9.1f %9.1f\n", "total", total_wall, total_cpu
    }' "$log"

echo
echo "Ten slowest translation units (s):"
for ninja_log in "$tree"/build*/.ninja_log; do
    [ -f "$ninja_log" ] || continue
    dir=$(basename "$(dirname "$ninja_log")")
    # Ninja's log: start ms, end ms, mtime, output, hash; the last line of an output counts.
    awk -F '\t' -v dir="$dir" '!/^#/ && $4 ~ /\.o$/ { t[$4] = ($2 - $1) / 1000 }
        END { for (o in t) printf "%8.1f  %s/%s\n", t[o], dir, o }' "$ninja_log"
done | sort -rn | head -n 10

if [ $status -ne 0 ]; then
    echo
    tail -n 40 "$folder/test.log"
    echo "./test.sh failed ($status); its output is in $folder/test.log" >&2
fi
exit $status
