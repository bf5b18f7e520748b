#!/usr/bin/env bash
# Configures one of Velmora's build folders: scripts/configure.sh main|sanitize [cmake args]
#   main      build/: the whole project, optimised lightly with line tables
#             only, so it compiles and links quickly and still names the lines
#             of a failure (the package builds with its own flags)
#   sanitize  build-sanitize/: the core, its tests and the fuzz targets, with
#             clang, AddressSanitizer and UndefinedBehaviorSanitizer at -O1
# test.sh, run.sh and fuzz.sh share these folders.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?main or sanitize}
shift
case $kind in
main)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "$@"
    ;;
sanitize)
    CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_FUZZ=ON \
        -DVELMORA_BUILD_NET=OFF -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TOOLS=OFF "$@"
    ;;
*)
    echo "unknown build: $kind (main or sanitize)" >&2
    exit 2
    ;;
esac
