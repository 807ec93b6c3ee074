#!/usr/bin/env bash
# clang-tidy with the project's .clang-tidy over the program's own sources:
# src/, tests/ and tools/ without the office library (it keeps its own rules).
#
#   tools/tidy.sh [BUILD_DIR] [PATH_REGEX]
#
# BUILD_DIR holds compile_commands.json: build-dev, which `cmake --preset dev`
# writes, unless given (any build configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON).
# PATH_REGEX narrows the files, e.g. 'src/app/' or 'main_window'. Exits non-zero
# when clang-tidy reports anything.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build-dev}
narrow=${2:-}
[ -f "$build/compile_commands.json" ] || {
  echo "$0: no $build/compile_commands.json: configure with 'cmake --preset dev' first" >&2
  exit 2
}
command -v run-clang-tidy >/dev/null || { echo "$0: run-clang-tidy is missing (apt-get install clang-tidy)" >&2; exit 2; }

# The own folders, not the office library and not the files the build generates.
files="^$source_dir/(src/(?!office/)|tests/(?!office/)|tools/).*${narrow}"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$files"
