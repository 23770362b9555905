#!/usr/bin/env bash
# Builds the dictionary file english.dic next to the varnelix program of a
# build directory (default build/release), from the Mueller English-Russian
# dictionary that Debian's mueller7-dict installs, or else from FreeDict's
# dict-freedict-eng-rus. Does nothing when the file is newer than its sources.
#   bash tools/build-dictionary.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
output=$build/src/app/english.dic
mkdict=$build/tools/mkdict/varnelix-mkdict
dictd=${VX_DICTD_DIR:-/usr/share/dictd}

index= data=
for name in mueller7 freedict-eng-rus; do
  for candidate in "$dictd/$name.dict.dz" "$dictd/$name.dict"; do
    if [ -f "$dictd/$name.index" ] && [ -f "$candidate" ]; then
      index=$dictd/$name.index data=$candidate
      break 2
    fi
  done
done
if [ -z "$index" ]; then
  echo "build-dictionary: no dictd English-Russian dictionary in $dictd" \
       "(apt-get install mueller7-dict); english.dic not built" >&2
  exit 0
fi

cmake --build "$build" --target varnelix-mkdict >/dev/null
mkdir -p "$(dirname "$output")"
# The file is up to date when it is newer than its sources and was built from these.
stamp=$output.source
if [ -f "$output" ] && [ "$output" -nt "$index" ] && [ "$output" -nt "$data" ] && [ "$output" -nt "$mkdict" ] &&
   [ "$(cat "$stamp" 2>/dev/null)" = "$index $data" ]; then
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$mkdict" "$index" "$data" "$output" >"$log" 2>&1; then
  cat "$log" >&2
  echo "build-dictionary: varnelix-mkdict failed" >&2
  exit 1
fi
echo "$index $data" >"$stamp"
echo "build-dictionary: $output from $(basename "$index" .index):" \
     "$(grep -o 'keys written: *[0-9]*' "$log" | grep -o '[0-9]*$') words"
