#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=OFF -DVX_WERROR=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target varnelix
# The program runs without a dictionary file too; the dialog then finds no words.
bash tools/build-dictionary.sh build/release || echo "run.sh: english.dic was not built" >&2
exec build/release/src/app/varnelix "$@"
