#!/usr/bin/env bash
# Builds Velmora's Debian package into out/: installs what is missing, builds
# what the package holds and runs CPack. Then, as root or with sudo:
#     apt-get install ./out/velmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target velmora_installables
rm -rf out/_CPack_Packages
cpack --config build/CPackConfig.cmake -B out
rm -rf out/_CPack_Packages
ls -l out/velmora_*.deb
