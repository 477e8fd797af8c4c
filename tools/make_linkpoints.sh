#!/usr/bin/env bash
# Traces the connect-the-dots models into content/LinkPoint/models.json from content/src/linkpoint/models.json
# and writes a contact sheet of every model with its dots.
#   tools/make_linkpoints.sh [--out DIR] [--contact FILE.png]
# Defaults: --out content, --contact build/linkpoint_contact.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
contact=build/linkpoint_contact.png
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --contact) contact="$2"; shift 2 ;;
    *) echo "usage: tools/make_linkpoints.sh [--out DIR] [--contact FILE.png]" >&2; exit 2 ;;
  esac
done
cmake -S tools -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/tools brambly_linktrace >/dev/null
build/tools/brambly_linktrace --manifest content/src/linkpoint/models.json --sheets content/src/sheets.json \
  --src content/src --out "$out" --contact "$contact" >/dev/null
echo "make_linkpoints: wrote $out/LinkPoint (contact sheet: $contact)"
