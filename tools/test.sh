#!/usr/bin/env bash
# Builds and runs every test: the developer build (warnings as errors), the same
# tests under AddressSanitizer + UndefinedBehaviorSanitizer, and each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)
fuzz_seconds=${VX_FUZZ_SECONDS:-5}

echo "== layers: includes follow the module dependencies =="
python3 tools/check_layers.py

echo "== developer build =="
cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/dev -j "$jobs"
ctest --test-dir build/dev --output-on-failure -j "$jobs"

echo "== style: names (clang-tidy) and layout (clang-format) =="
bash tools/check-style.sh build/dev

echo "== unit tests in random order, each executable in one process =="
# CTest runs every test in a process of its own; here each executable runs all
# of its tests in one process, shuffled, which fails when a test depends on
# state an earlier one left behind.
for exe in $(find build/dev/tests -name '*_tests' -type f -perm -u+x | grep -v /e2e/ | sort); do
  "$exe" --gtest_shuffle --gtest_brief=1 || { echo "failed in random order: $exe" >&2; exit 1; }
done

echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzz targets, ${fuzz_seconds}s each =="
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_FUZZ=ON \
  -DVX_TESTS=OFF -DVX_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
bash tools/check-style.sh --names build/fuzz 'fuzz/*.cpp'
for target in build/fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "-- $name"
  mkdir -p build/fuzz/artifacts
  "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build/fuzz/artifacts/ \
    -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
done
echo "== Debian package =="
package=$(bash tools/package.sh build/package)
bash tools/check-package.sh "$package"

echo "== all tests passed =="
