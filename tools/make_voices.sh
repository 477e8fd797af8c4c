#!/usr/bin/env bash
# Speaks every line of the voice lists with espeak-ng, trims the silence, matches the loudness of the
# effects and writes mono 44.1 kHz Ogg Vorbis, then prints the loudness report.
#   tools/make_voices.sh [--out DIR] [LIST.tsv...]
# Defaults: --out content, every content/src/voice/*.tsv. A list line is "resource path<TAB>text", with
# an optional third column of sox effects for that clip;
# lines starting with # are notes. Words for the English games go in lists of their own beside base.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
if [ "${1:-}" = "--out" ]; then out="$2"; shift 2; fi
lists=("$@")
[ ${#lists[@]} -eq 0 ] && lists=(content/src/voice/*.tsv)
source tools/sound_lib.sh

# A slow, slightly high, clear voice that a young child can follow.
VOICE=en-us+f2
SPEED=125   # words a minute (espeak's default is 175)
PITCH=58    # 0..99 (default 50)

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
# espeak-ng opens a sound connection even when it writes a file. A PulseAudio client that first has to make
# its runtime folder (a fresh home, or /tmp cleaned since the last run) reseeds rand(), which espeak's noise
# draws on, so the first clip of such a run came out different. A server address that leads nowhere keeps
# the client from starting at all.
export PULSE_SERVER="unix:$T/no-sound-server"
made=()
for list in "${lists[@]}"; do
  while IFS=$'\t' read -r path text effects; do
    [ -z "$path" ] || [ "${path:0:1}" = "#" ] && continue
    if [ -z "$text" ]; then
      echo "make_voices: $list: no text for $path" >&2
      exit 1
    fi
    # "--" ends the options, so a text starting with "-" is spoken, not read as an option.
    espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" -w "$T/raw.wav" -- "$text"
    # Trim leading and trailing silence, then leave a short, even margin.
    SOX "$T/raw.wav" "${F32[@]}" "$T/trim.wav" silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
      pad 0.03 0.08
    if [ -n "${effects:-}" ]; then
      # shellcheck disable=SC2086  # the column holds several words of sox effects
      SOX "$T/trim.wav" "${F32[@]}" "$T/fx.wav" $effects
      mv "$T/fx.wav" "$T/trim.wav"
    fi
    finish "$T/trim.wav" "$out/$path.ogg"
    made+=("$path.ogg")
  done < "$list"
done
report "$out" "${made[@]}"
