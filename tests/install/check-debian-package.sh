#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks what
# dpkg-deb says of it: the control fields, the run-time dependencies and the
# files of the installed layout under /usr.
#
# usage: check-debian-package.sh BUILD_FOLDER VERSION
set -euo pipefail

build=$1
version=$2

work=$(mktemp -d -t velmora-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
deb=$work/velmora_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    ls "$work" >&2
    echo "FAIL: no package $deb" >&2
    exit 1
fi

info=$(dpkg-deb --info "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = velmora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"

# Each dependency is one comma-separated entry of Depends, without its version.
depends=$(field Depends | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/^ *//' -e 's/ *$//')
for needed in libqt6widgets6 libqt6charts6 libqt6gui6 libqt6core6 libcurl4 libsdl2-2.0-0 \
    libpng16-16 libstdc++6 qt6-qpa-plugins ca-certificates 'fonts-croscore | fonts-liberation2'; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks '$needed': $(field Depends)"
done

listing=$(dpkg-deb --contents "$deb")
contents=$(sed 's/^.* \.\//\//' <<<"$listing")
paths=(
    /usr/bin/velmora /usr/bin/velmora-inspect /usr/bin/velmora-replay
    "/usr/share/velmora/WvW Location IDs.txt" "/usr/share/velmora/WvW Location IDs.es"
    /usr/share/velmora/Snd/Default.wav /usr/share/velmora/GM/1.png /usr/share/velmora/GMb/01.png
    /usr/share/applications/velmora.desktop
    /usr/share/icons/hicolor/scalable/apps/velmora.svg
    /usr/share/metainfo/net.lumenfold.velmora.metainfo.xml
    /usr/share/man/man1/velmora.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
    paths+=("/usr/share/icons/hicolor/${size}x${size}/apps/velmora.png")
done
for path in "${paths[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
for program in velmora velmora-inspect velmora-replay; do
    grep -q "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" <<<"$listing" ||
        fail "/usr/bin/$program is not an executable of root"
done
# Nothing outside /usr, and no build leftovers.
outside=$(grep -v '^/usr/' <<<"$contents" | grep -vx '/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
if grep -q '\.generated$' <<<"$contents"; then
    fail "the build stamp .generated is packaged"
fi

# The programs are stripped: a debug section would make the package many
# times larger.
mkdir "$work/root"
dpkg-deb --extract "$deb" "$work/root"
if readelf -S "$work/root/usr/bin/velmora" | grep -q '\.debug_info'; then
    fail "/usr/bin/velmora carries debug information"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian package: all checks passed"
