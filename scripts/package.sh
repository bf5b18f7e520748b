#!/usr/bin/env bash
# Builds Velmora's Debian package into out/: installs what is missing, builds
# what the package holds and runs CPack. Then, as root or with sudo:
#     apt-get install ./out/velmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# A folder of its own: the package keeps full optimisation and debug information,
# whatever the test build uses.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG" >/dev/null
cmake --build build-package -j"$(nproc)" --target velmora_installables
rm -rf out/_CPack_Packages
cpack --config build-package/CPackConfig.cmake -B out
rm -rf out/_CPack_Packages
ls -l out/velmora_*.deb
