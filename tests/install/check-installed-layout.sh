#!/usr/bin/env bash
# Installs Velmora into a temporary folder and checks it from outside: the
# files of the layout, the menu entry and AppStream record, --help and
# --version without a display, and the installed velmora against the installed
# velmora-replay: it finds its data in ../share/velmora and takes a picture.
#
# usage: check-installed-layout.sh BUILD_FOLDER VERSION SOURCE_DATA_FOLDER
set -euo pipefail

build=$1
version=$2
source_data=$3

work=$(mktemp -d -t velmora-installed.XXXXXX)
replay_pid=
cleanup() {
    if [ -n "$replay_pid" ] && kill -0 "$replay_pid" 2>/dev/null; then
        kill "$replay_pid" 2>/dev/null || true
        wait "$replay_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    "$@" || fail "$what"
}

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

# --- The layout ---------------------------------------------------------------
files=(
    bin/velmora bin/velmora-inspect bin/velmora-replay
    "share/velmora/WvW Location IDs.txt" "share/velmora/WvW Location IDs.en"
    "share/velmora/WvW Location IDs.fr" "share/velmora/WvW Location IDs.de"
    "share/velmora/WvW Location IDs.es" "share/velmora/WvW Objective Slots.txt"
    "share/velmora/WvW Teams.txt"
    share/velmora/Snd/Default.wav share/velmora/Snd/Claim.wav share/velmora/GMb/01.png
    share/velmora/Maps/Battlefield.png "share/velmora/Maps/Borderland Alpine Sepia.png"
    share/applications/velmora.desktop
    share/icons/hicolor/scalable/apps/velmora.svg
    share/metainfo/net.lumenfold.velmora.metainfo.xml
    share/man/man1/velmora.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
    files+=("share/icons/hicolor/${size}x${size}/apps/velmora.png")
done
for file in "${files[@]}"; do
    check "installed file $file" test -s "$prefix/$file"
done
for program in velmora velmora-inspect velmora-replay; do
    check "$program is executable" test -x "$prefix/bin/$program"
done
check "16 sounds in share/velmora/Snd" test "$(find "$prefix/share/velmora/Snd" -name '*.wav' | wc -l)" -eq 16
check "emblem layers in share/velmora/GM" test "$(find "$prefix/share/velmora/GM" -name '*.png' | wc -l)" -gt 100
check "no build stamp installed" test -z "$(find "$prefix" -name .generated)"
check "bin holds the three programs only" test "$(ls "$prefix/bin" | wc -l)" -eq 3
# An icon of each size is a PNG picture of that size (width and height at
# bytes 17-24 of the header).
for size in 16 48 256; do
    header=$(od -An -tx1 -j 16 -N 8 "$prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png" | tr -d ' \n')
    check "the ${size} px icon is ${size} x ${size}" test "$header" = "$(printf '%08x%08x' "$size" "$size")"
done

# --- Menu entry and AppStream record -------------------------------------------
desktop=$prefix/share/applications/velmora.desktop
check "desktop-file-validate accepts velmora.desktop" desktop-file-validate "$desktop"
for line in '^Exec=velmora$' '^Icon=velmora$' '^Categories=Game;Utility;$' '^Terminal=false$' \
    '^Name=Velmora$' '^Comment=.' '^Comment\[fr\]=.' '^Comment\[de\]=.' '^Comment\[es\]=.'; do
    check "velmora.desktop has a line $line" grep -q "$line" "$desktop"
done
if ! appstreamcli validate-tree --strict --no-net "$prefix" >"$work/appstream.log" 2>&1; then
    cat "$work/appstream.log" >&2
    fail "appstreamcli rejects the installed tree"
fi
check "the AppStream release is $version" \
    grep -q "<release version=\"$version\"" "$prefix/share/metainfo/net.lumenfold.velmora.metainfo.xml"

# --- Without a display -----------------------------------------------------------
# Qt's X11 platform and no display: building the application object would abort.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
version_text=$("${no_display[@]}" "$prefix/bin/velmora" --version 2>&1) || fail "velmora --version failed: $version_text"
check "velmora --version names $version" test "$(head -n 1 <<<"$version_text")" = "velmora (Velmora) $version"
help_text=$("${no_display[@]}" "$prefix/bin/velmora" --help 2>&1) || fail "velmora --help failed: $help_text"
for word in --screenshot --window --map-type --protocol --api-host --version \
    Lumenfold/Velmora.ini Documents /usr/share/velmora; do
    check "velmora --help mentions $word" grep -q -e "$word" <<<"$help_text"
done
manual=$(gzip -dc "$prefix/share/man/man1/velmora.1.gz")
check "the manual page is of version $version" grep -q "^\.TH VELMORA \"1\" .*\"Velmora $version\"" <<<"$manual"
check "the manual page lists --screenshot" grep -q 'screenshot\\fR PNG_FILE' <<<"$manual"
check "the manual page lists --protocol" grep -q 'protocol\\fR VERSION' <<<"$manual"
check "the manual page lists --window" grep -q 'window\\fR WINDOW' <<<"$manual"
check "the manual page has the files" grep -q '^\.SH FILES' <<<"$manual"

# --- The installed programs together -------------------------------------------
# A user of our own: settings with the match log on, in the place --help names.
home=$work/home
mkdir -p "$home/.config/Lumenfold" "$home/run" "$work/logs"
chmod 700 "$home/run"
printf '[General]\nLog%%20Match=1\n\n[Directories]\nLogs=%s\n' "$work/logs" \
    >"$home/.config/Lumenfold/Velmora.ini"
user_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
          XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" LC_ALL=C.UTF-8 LANG=C.UTF-8
          LANGUAGE= QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy)

"${user_env[@]}" "$prefix/bin/velmora-replay" --simulate --port 0 --speed 5 >"$work/replay.log" 2>&1 &
replay_pid=$!
address=
for _ in $(seq 1 100); do
    address=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/replay.log" | head -n 1 || true)
    if [ -n "$address" ] || ! kill -0 "$replay_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$address" ]; then
    cat "$work/replay.log" >&2
    echo "FAIL: the installed velmora-replay did not start" >&2
    exit 1
fi
hosts=(--api-host "$address" --ratings-host "$address" --update-host "$address")
check "the installed velmora-replay simulates the current service (log: $(cat "$work/replay.log"))" \
    test -z "$(grep 'is not simulated' "$work/replay.log" || true)"

shot=$work/velmora.png
status=0
timeout 90 "${user_env[@]}" "$prefix/bin/velmora" "${hosts[@]}" --track \
    --screenshot "$shot" --after 10 >"$work/velmora.out" 2>"$work/velmora.err" || status=$?
check "the installed velmora ends well (status $status)" test "$status" -eq 0
check "velmora found its data (stderr: $(cat "$work/velmora.err"))" \
    test -z "$(grep 'cannot find' "$work/velmora.err" || true)"
check "the picture is a PNG file" \
    test "$(od -An -tx1 -N 8 "$shot" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a
# The match log names objectives only when the catalogue was read: at least one
# line holds a name of the shipped English names file.
names=$work/names
sed -n 's/.*"name":"\([^"]*\)".*/ , \1 , /p' "$source_data/objectives/WvW Location IDs.en" >"$names"
check "the names file gives the 76 objective names" test "$(wc -l <"$names")" -eq 76
logged=0
for log in "$work"/logs/*.log; do
    if [ -f "$log" ]; then
        logged=$((logged + $(grep -c -F -f "$names" "$log" || true)))
    fi
done
check "the match log names objectives from the shipped catalogue" test "$logged" -gt 0
catalogue=$("$prefix/bin/velmora-inspect" catalogue 2>&1 || true)
check "the installed velmora-inspect reads the shipped catalogue" \
    grep -q '"names_file_read":true.*"name":"Overlook"' <<<"$catalogue"

# A program without its data says which folders it looked in.
mkdir -p "$work/lone/bin"
cp "$prefix/bin/velmora" "$work/lone/bin/"
timeout 60 "${user_env[@]}" "$work/lone/bin/velmora" "${hosts[@]}" \
    --screenshot "$work/lone.png" --after 0.5 >/dev/null 2>"$work/lone.err" || true
check "a lone velmora names the folders it looked in (stderr: $(cat "$work/lone.err"))" \
    grep -q "cannot find Velmora's data files: .* in $work/lone/bin nor in $work/lone/share/velmora (no such folder)" \
    "$work/lone.err"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed layout: all checks passed"
