#!/usr/bin/env bash
# Rebuilds the weight game's level file (lvls_Weight.json) from the seeded puzzle generator.
#   tools/make_weight_levels.sh [--out DIR]
# Default: --out content.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    *) echo "usage: tools/make_weight_levels.sh [--out DIR]" >&2; exit 2 ;;
  esac
done
cmake -S tools -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/tools brambly_weightlvls >/dev/null
build/tools/brambly_weightlvls --out "$out"
echo "make_weight_levels: wrote $out/lvls_Weight.json"
