#!/usr/bin/env bash
# Rebuilds the sprite sheets, item icons, sprite catalogues and sprite-group files from
# content/src/sheets.json and the SVGs under content/src/, and writes a contact sheet of every sprite.
#   tools/make_sheets.sh [--out DIR] [--contact FILE.png]
# Defaults: --out content, --contact build/contact_sheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
contact=build/contact_sheet.png
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --contact) contact="$2"; shift 2 ;;
    *) echo "usage: tools/make_sheets.sh [--out DIR] [--contact FILE.png]" >&2; exit 2 ;;
  esac
done
cmake -S tools -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/tools brambly_sheetpack >/dev/null
mkdir -p "$(dirname "$contact")"
build/tools/brambly_sheetpack --manifest content/src/sheets.json --src content/src --out "$out" --contact "$contact" \
  >/dev/null
echo "make_sheets: wrote $out (contact sheet: $contact)"
