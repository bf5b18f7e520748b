#!/usr/bin/env bash
# Installs the Debian 12 packages Velmora needs to build, test and run.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config mold
    clang libclang-rt-14-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl
    libsdl2-dev libpng-dev
    libsimdjson-dev nlohmann-json3-dev
    fonts-liberation2 fonts-croscore
    xvfb xauth
    help2man dpkg-dev appstream desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
    else
        sudo=
    fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
