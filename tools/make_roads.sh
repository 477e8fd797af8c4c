#!/usr/bin/env bash
# Rebuilds the race-game boards (content/LudoRoad/road*.json, content/SnakeRoad/road*.json) from the tables in
# tools/roadgen/main.cpp.
#   tools/make_roads.sh [--out DIR]      (default: content)
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    *) echo "usage: tools/make_roads.sh [--out DIR]" >&2; exit 2 ;;
  esac
done
cmake -S tools -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/tools brambly_roadgen >/dev/null
build/tools/brambly_roadgen --out "$out" >/dev/null
echo "make_roads: wrote the boards into $out"
