#!/usr/bin/env bash
# Copies the Twemoji SVGs that content/src/sheets.json names into content/src/emoji/.
# The package is installed outside the repository, never fetched at build or run time:
#   mkdir -p /tmp/twemoji && (cd /tmp/twemoji && npm install @twemoji/svg@15.0.0)
#   tools/import_emoji.sh /tmp/twemoji/node_modules/@twemoji/svg
set -euo pipefail
cd "$(dirname "$0")/.."
pkg="${1:?usage: tools/import_emoji.sh PATH/TO/node_modules/@twemoji/svg}"
dest=content/src/emoji
mkdir -p "$dest"
missing=0
for f in $(grep -o '"emoji/[0-9a-f-]*\.svg"' content/src/sheets.json | tr -d '"' | sed 's|^emoji/||' | sort -u); do
  if [ -f "$pkg/$f" ]; then
    cmp -s "$pkg/$f" "$dest/$f" || cp "$pkg/$f" "$dest/$f"
  else
    echo "import_emoji: $f is not in $pkg" >&2
    missing=1
  fi
done
# Files no longer named by the manifest are dropped, so only what the app uses stays committed.
for f in "$dest"/*.svg; do
  [ -e "$f" ] || continue
  grep -q "\"emoji/$(basename "$f")\"" content/src/sheets.json || rm "$f"
done
exit $missing
