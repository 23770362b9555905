#!/usr/bin/env bash
# Checks the project's style: the layout of every C++ file (clang-format, .clang-format)
# and the names (clang-tidy's naming check, .clang-tidy) in every file the build compiles.
# Usage: tools/check-style.sh BUILD_DIR   (a configured build with compile_commands.json)
#        tools/check-style.sh --fix BUILD_DIR   (rewrites the layout and the names in place)
#        tools/check-style.sh --names BUILD_DIR PATHSPEC...   (names only, in the files given:
#            the fuzz targets are compiled only by the clang fuzz build, so they are checked there)
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
names_only=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
if [ "${1:-}" = "--names" ]; then names_only=1; shift; fi
build=${1:?usage: tools/check-style.sh [--fix|--names] BUILD_DIR [PATHSPEC...]}
shift
jobs=$(nproc)

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "$#" -gt 0 ]; then
  mapfile -t units < <(git ls-files "$@")
else
  mapfile -t units < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp' 'tools/*.cpp')
fi

echo "-- names (clang-tidy, ${#units[@]} files)"
# The compile commands were written for gcc: the compiler warnings are that build's business (-w).
tidy_args=(-p "$build" -j "$jobs" -quiet -extra-arg=-w)
if [ "$fix" -eq 1 ]; then
  # Fixes are collected, filtered (tools/naming_fix_filter.py) and applied once,
  # so a header used by many files is rewritten once.
  fixes=$(mktemp -d)
  trap 'rm -rf "$fixes"' EXIT
  run-clang-tidy "${tidy_args[@]}" -export-fixes "$fixes/fixes.yaml" "${units[@]/#/$PWD/}" >/dev/null 2>&1 || true
  if [ -s "$fixes/fixes.yaml" ]; then
    python3 tools/naming_fix_filter.py "$fixes/fixes.yaml"
    clang-apply-replacements "$fixes"
  fi
else
  out=$(mktemp)
  trap 'rm -f "$out"' EXIT
  if ! run-clang-tidy "${tidy_args[@]}" "${units[@]/#/$PWD/}" >"$out" 2>&1; then
    grep -E 'error:|warning:' "$out" | sed 's/\x1b\[[0-9;]*m//g' | sort -u | head -n 50
    echo "names: see the rule in DEVELOPERS.md; tools/check-style.sh --fix $build rewrites them" >&2
    exit 1
  fi
fi

[ "$names_only" -eq 1 ] && exit 0

echo "-- layout (clang-format, ${#files[@]} files)"
if [ "$fix" -eq 1 ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run -Werror "${files[@]}"
fi
