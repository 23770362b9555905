#!/usr/bin/env bash
# Builds the Debian package in a release build directory (default
# build/package) and prints its path. The program is linked dynamically
# there, so that the package depends on Debian's libraries (computed from
# the binaries) instead of carrying copies of them.
#   bash tools/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
# Only the package's path goes to standard output; the build's to the error stream.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_STATIC_PROGRAM=OFF \
  -DVX_TESTS=OFF -DVX_BENCH=OFF -DVX_WERROR=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
rm -f "$build"/varnelix_*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$build"/varnelix_*.deb
