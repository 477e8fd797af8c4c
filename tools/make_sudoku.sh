#!/usr/bin/env bash
# Rebuilds the sudoku puzzle files content/sudoku/sudokuData_0..5.json from the generator's fixed seed.
#   tools/make_sudoku.sh [--out DIR]
# Default: --out content.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    *) echo "usage: tools/make_sudoku.sh [--out DIR]" >&2; exit 2 ;;
  esac
done
cmake -S tools -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/tools brambly_sudokugen >/dev/null
build/tools/brambly_sudokugen --out "$out" >/dev/null
echo "make_sudoku: wrote $out/sudoku"
