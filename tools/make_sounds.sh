#!/usr/bin/env bash
# Makes every effect and music loop listed in content/src/sound/sounds.tsv with sox, matched to one
# loudness, as mono 44.1 kHz Ogg Vorbis, then prints the loudness report.
#   tools/make_sounds.sh [--out DIR]      (default: content)
set -euo pipefail
cd "$(dirname "$0")/.."
out=content
[ "${1:-}" = "--out" ] && out="$2"
source tools/sound_lib.sh

# hz NOTE: frequency of a note name such as C5, F#4 or Bb2 (A4 = 440 Hz).
hz() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    for (i = 1; i <= 12; i++) idx[names[i]] = i - 1
    idx["Db"] = 1; idx["Eb"] = 3; idx["Gb"] = 6; idx["Ab"] = 8; idx["Bb"] = 10
    name = substr(n, 1, length(n) - 1); oct = substr(n, length(n))
    printf "%.3f", 440 * 2 ^ ((idx[name] + 12 * (oct + 1) - 69) / 12)
  }'
}

# notes OUT KIND DUR VOL "START NOTE START NOTE ...": a sequence of struck notes mixed together.
notes() {
  local out=$1 kind=$2 dur=$3 vol=$4 list=($5) parts=() i
  for ((i = 0; i < ${#list[@]}; i += 2)); do
    note "$T/n_$i.wav" "${list[i]}" "$dur" "$(hz "${list[i + 1]}")" "$kind" "$vol"
    parts+=("$T/n_$i.wav")
  done
  mix "$out" "${parts[@]}"
  rm -f "${parts[@]}"
}

# at OUT START IN: IN delayed by START seconds.
at() { SOX "$3" "${F32[@]}" "$1" pad "$2"; }

fx_click() { tone "$1" 0.05 "sine 1800-900" fade q 0.001 0.05 0.045; }
fx_click2() { tone "$1" 0.06 "sine 1100-650 triangle 1100-650" fade l 0.001 0.06 0.058; }
fx_success() { notes "$1" bell 0.9 1 "0 E5 0.12 A5"; }
fx_right() { notes "$1" bell 0.7 1 "0 B5 0.07 E6"; }
# The rising scale of quick right answers: se/0 .. se/7, C major from C5.
scale_notes=(C5 D5 E5 F5 G5 A5 B5 C6)
for i in "${!scale_notes[@]}"; do
  eval "fx_scale$i() { notes \"\$1\" bell 0.6 1 \"0 ${scale_notes[i]}\"; }"
done
fx_win_short() {
  notes "$T/a.wav" bell 0.6 1 "0 C5 0.1 E5 0.2 G5"
  notes "$T/b.wav" bell 1.1 1 "0.3 C6 0.3 G5 0.3 E5"
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_win() {
  notes "$T/a.wav" pluck 0.5 0.5 "0 G4 0.12 C5 0.24 E5 0.36 G5"
  notes "$T/b.wav" bell 1.4 0.9 "0.5 C5 0.5 E5 0.5 G5 0.5 C6"
  notes "$T/c.wav" bell 0.5 0.35 "0.62 E6 0.76 G6 0.9 C7"
  mix "$1" "$T/a.wav" "$T/b.wav" "$T/c.wav"
}
fx_error() {
  tone "$T/a.wav" 0.16 "triangle 330-300" fade q 0.005 0.16 0.08
  tone "$T/b.wav" 0.22 "triangle 262-236" fade q 0.005 0.22 0.14 pad 0.18
  mix "$T/m.wav" "$T/a.wav" "$T/b.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" lowpass 1500
}
fx_error_soft() {
  tone "$T/a.wav" 0.14 "square 330-320" lowpass 900 fade q 0.005 0.14 0.07
  tone "$T/b.wav" 0.24 "square 262-250" lowpass 900 fade q 0.005 0.24 0.16 pad 0.16
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_lose() {
  tone "$T/a.wav" 0.3 "sine 392 triangle 392" remix 1v0.8,2v0.2 fade q 0.02 0.3 0.1
  tone "$T/b.wav" 0.3 "sine 370 triangle 370" remix 1v0.8,2v0.2 fade q 0.02 0.3 0.1 pad 0.3
  tone "$T/c.wav" 0.8 "sine 349.2-330 triangle 349.2-330" remix 1v0.8,2v0.2 fade q 0.02 0.8 0.5 pad 0.6
  mix "$T/m.wav" "$T/a.wav" "$T/b.wav" "$T/c.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" tremolo 5 25
}
fx_step() { tone "$1" 0.09 "sine 160-90 brownnoise" remix 1v0.8,2v0.3 lowpass 1200 fade l 0.002 0.09 0.085; }
fx_eat() {
  tone "$T/a.wav" 0.07 "square 220-120 brownnoise" remix 1v0.6,2v0.5 lowpass 1800 fade q 0.004 0.07 0.05
  at "$T/b.wav" 0.12 "$T/a.wav"
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_open() {
  tone "$T/a.wav" 0.12 "pinknoise sine 400-1400" remix 1v0.4,2v0.7 highpass 300 fade q 0.01 0.12 0.08
  tone "$T/b.wav" 0.06 "sine 500-1300" fade q 0.002 0.06 0.04 pad 0.1
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_coin() {
  tone "$T/a.wav" 0.07 "square $(hz B5)" lowpass 5000
  tone "$T/b.wav" 0.4 "square $(hz E6)" lowpass 5000 fade l 0 0.4 0.38
  seq_join "$1" "$T/a.wav" "$T/b.wav"
}
fx_diamond() {
  notes "$T/a.wav" bell 0.5 1 "0 C6 0.07 E6 0.14 G6 0.21 C7"
  SOX "$T/a.wav" "${F32[@]}" "$1" tremolo 14 30
}
fx_pop() { tone "$1" 0.07 "sine 300-1200" fade q 0.002 0.07 0.05; }
fx_whoosh() { tone "$1" 0.5 "pinknoise" sinc 400-3000 fade q 0.22 0.5 0.26; }
fx_boom() {
  tone "$T/a.wav" 0.9 "brownnoise" lowpass 900 fade q 0.004 0.9 0.8
  tone "$T/b.wav" 0.6 "sine 110-38" fade q 0.002 0.6 0.5
  tone "$T/c.wav" 0.12 "whitenoise" highpass 1500 fade l 0.001 0.12 0.11
  mix "$1" "$T/a.wav" "$T/b.wav" "$T/c.wav"
}
fx_star() {
  notes "$T/a.wav" bell 0.6 1 "0 G6 0.08 E6 0.16 C7"
  SOX "$T/a.wav" "${F32[@]}" "$1" tremolo 12 40
}
# Friendly monster calls: a wobbling low voice, a bubbly giggle and a little growl.
fx_monster1() { tone "$1" 0.45 "sine 220-140" tremolo 9 60 fade q 0.02 0.45 0.2; }
fx_monster2() {
  notes "$T/a.wav" soft 0.12 1 "0 E5 0.1 G5 0.2 E5 0.3 C5"
  SOX "$T/a.wav" "${F32[@]}" "$1" tremolo 20 50
}
fx_monster3() { tone "$1" 0.5 "sawtooth 110-90" lowpass 700 tremolo 18 70 fade q 0.03 0.5 0.25; }
fx_unlock() {
  tone "$T/a.wav" 0.03 "pinknoise" highpass 1500 fade l 0.001 0.03 0.028
  tone "$T/b.wav" 0.04 "pinknoise sine 900" remix 1v0.5,2v0.6 highpass 600 fade l 0.001 0.04 0.038 pad 0.08
  notes "$T/c.wav" bell 0.7 1 "0.18 C5 0.28 G5"
  mix "$1" "$T/a.wav" "$T/b.wav" "$T/c.wav"
}
fx_tick() { tone "$1" 0.04 "sine 2400 pinknoise" remix 1v0.7,2v0.3 highpass 800 fade l 0.001 0.04 0.038; }
fx_clock() {
  # Exactly one second, so it loops in time with a one-second countdown.
  note "$T/a.wav" 0 0.48 2093 soft 1
  note "$T/b.wav" 0.5 0.48 1568 soft 0.8
  mix "$T/m.wav" "$T/a.wav" "$T/b.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" pad 0 0.5 trim 0 1
}
fx_time_start() {
  notes "$T/a.wav" bell 0.8 1 "0 C5 0 G5 0.1 C6 0.1 E6"
  cp "$T/a.wav" "$1"
}
fx_game_over() {
  notes "$T/a.wav" bell 0.5 1 "0 G5 0.18 E5 0.36 C5"
  notes "$T/b.wav" soft 1.0 0.8 "0.54 C4 0.54 G4 0.54 E5"
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_animal_rat() {
  tone "$T/a.wav" 0.07 "sine 2600-3400" fade q 0.01 0.07 0.03
  at "$T/b.wav" 0.11 "$T/a.wav"
  at "$T/c.wav" 0.22 "$T/a.wav"
  mix "$1" "$T/a.wav" "$T/b.wav" "$T/c.wav"
}
fx_animal_cat() {
  tone "$T/a.wav" 0.18 "sawtooth 520-820 sine 520-820" remix 1v0.4,2v0.8
  tone "$T/b.wav" 0.36 "sawtooth 820-560 sine 820-560" remix 1v0.4,2v0.8
  seq_join "$T/m.wav" "$T/a.wav" "$T/b.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" lowpass 2000 fade q 0.06 0.54 0.2
}
fx_animal_dog() {
  tone "$T/a.wav" 0.14 "sawtooth 260-140 brownnoise" remix 1v0.8,2v0.4 lowpass 900 fade q 0.01 0.14 0.08
  at "$T/b.wav" 0.25 "$T/a.wav"
  mix "$1" "$T/a.wav" "$T/b.wav"
}
fx_animal_wolf() {
  tone "$T/a.wav" 0.35 "sine 320-620 triangle 320-620" remix 1v0.8,2v0.3
  tone "$T/b.wav" 0.6 "sine 620-560 triangle 620-560" remix 1v0.8,2v0.3 tremolo 6 15
  tone "$T/c.wav" 0.4 "sine 560-380 triangle 560-380" remix 1v0.8,2v0.3
  seq_join "$T/m.wav" "$T/a.wav" "$T/b.wav" "$T/c.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" fade q 0.15 1.35 0.35 chorus 0.7 0.9 55 0.4 0.25 2 -t
}
fx_animal_leopard() {
  tone "$1" 0.6 "sawtooth 95-80 brownnoise" remix 1v0.8,2v0.5 tremolo 18 70 lowpass 700 fade q 0.05 0.6 0.2
}
fx_animal_tiger() {
  tone "$1" 0.8 "sawtooth 150-80 brownnoise" remix 1v0.7,2v0.6 overdrive 10 lowpass 1200 tremolo 25 40 \
    fade q 0.08 0.8 0.4
}
fx_animal_lion() {
  tone "$1" 1.0 "sawtooth 120-60 sawtooth 121-61 brownnoise" remix 1v0.5,2v0.5,3v0.6 overdrive 15 lowpass 900 \
    tremolo 20 50 fade q 0.1 1 0.5
}
fx_animal_elephant() {
  tone "$T/a.wav" 0.3 "sawtooth 400-720 square 400-720" remix 1v0.7,2v0.3
  tone "$T/b.wav" 0.5 "sawtooth 720-520 square 720-520" remix 1v0.7,2v0.3
  seq_join "$T/m.wav" "$T/a.wav" "$T/b.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" overdrive 8 lowpass 3000 tremolo 9 20 fade q 0.04 0.8 0.3
}

# A present opened: a rising sparkle, then a bright major arpeggio with a shimmer (rewards and gifts).
fx_reward_gift() {
  tone "$T/a.wav" 0.25 "sine 900-2600 triangle 900-2600" remix 1v0.5,2v0.3 fade q 0.01 0.25 0.08
  notes "$T/b.wav" bell 0.9 1 "0.2 G5 0.28 C6 0.36 E6 0.44 G6"
  notes "$T/c.wav" bell 1.0 0.45 "0.56 C6 0.56 E6 0.56 G6 0.56 C7"
  mix "$T/m.wav" "$T/a.wav" "$T/b.wav" "$T/c.wav"
  SOX "$T/m.wav" "${F32[@]}" "$1" tremolo 10 25
}

# Dice shaken and rolled: wooden knocks that slow down over a soft rumble, 5.5 s, the longest roll of the board
# games' die.
fx_step_dice() {
  local parts=() t i=0
  tone "$T/knock.wav" 0.12 "sine 520-240 brownnoise" remix 1v0.5,2v0.6 lowpass 2200 fade l 0.001 0.12 0.11
  tone "$T/rumble.wav" 5.5 "brownnoise" lowpass 700 fade q 0.3 5.5 1.2 vol 0.5
  for t in $(awk 'BEGIN { t = 0; g = 0.07; while (t < 5.2) { printf "%.3f ", t; t += g; g *= 1.045 } }'); do
    at "$T/k_$i.wav" "$t" "$T/knock.wav"
    parts+=("$T/k_$i.wav")
    i=$((i + 1))
  done
  mix "$T/m.wav" "$T/rumble.wav" "${parts[@]}"
  SOX "$T/m.wav" "${F32[@]}" "$1" pad 0 0.5 trim 0 5.5
  rm -f "${parts[@]}"
}

# Music: notes placed on a beat grid, rendered a little past the loop end and folded back (loop_fold).
# beats BEAT "BEAT NOTE ..." -> "SECONDS NOTE ..."
beats() { awk -v b="$1" -v l="$2" 'BEGIN { n = split(l, a, " "); for (i = 1; i < n; i += 2) printf "%.4f %s ", a[i] * b, a[i + 1] }'; }

fx_bgm_meadow() {
  local beat=0.714286 bars=8 len
  len=$(awk "BEGIN{print $beat * 4 * $bars}")
  local chords=("C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4" "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4")
  local roots=(C3 A2 F2 G2 C3 A2 F2 G2) padList="" bassList="" i n
  for ((i = 0; i < bars; i++)); do
    for n in ${chords[i]}; do padList+="$((i * 4)) $n "; done
    bassList+="$((i * 4)) ${roots[i]} $((i * 4 + 2)) ${roots[i]} "
  done
  notes "$T/pad.wav" pad "$(awk "BEGIN{print $beat * 4 + 1.2}")" 0.22 "$(beats $beat "$padList")"
  notes "$T/bass.wav" soft "$(awk "BEGIN{print $beat * 1.6}")" 0.5 "$(beats $beat "$bassList")"
  notes "$T/mel.wav" pluck 1.3 0.6 "$(beats $beat "0 E5 1 G5 2 A5 3 G5 4 E5 5 C5 6.5 D5 8 C5 9 D5 10 E5 11 G5 \
    12 D5 13.5 E5 15 D5 16 G5 17 A5 18 G5 19 E5 20 C6 21 A5 22 G5 23 E5 24 A5 25 G5 26 E5 27 D5 28 D5 29 E5 30 C5")"
  mix "$T/all.wav" "$T/pad.wav" "$T/bass.wav" "$T/mel.wav"
  SOX "$T/all.wav" "${F32[@]}" "$T/soft.wav" lowpass 3500
  loop_fold "$1" "$T/soft.wav" "$len"
}
fx_bgm_musicbox() {
  local beat=0.789474 bars=8 len
  len=$(awk "BEGIN{print $beat * 3 * $bars}")
  local chords=("A4 C5" "F4 A4" "D4 F4" "E4 G4" "A4 C5" "F4 A4" "D4 F4" "E4 G4")
  local roots=(F3 D3 Bb2 C3 F3 D3 Bb2 C3) chordList="" bassList="" i n
  for ((i = 0; i < bars; i++)); do
    for n in ${chords[i]}; do chordList+="$((i * 3 + 1)) $n $((i * 3 + 2)) $n "; done
    bassList+="$((i * 3)) ${roots[i]} "
  done
  notes "$T/chord.wav" bell 1.2 0.18 "$(beats $beat "$chordList")"
  notes "$T/bass.wav" soft "$(awk "BEGIN{print $beat * 2.5}")" 0.45 "$(beats $beat "$bassList")"
  notes "$T/mel.wav" bell 1.8 0.5 "$(beats $beat "0 A5 1 C6 2 A5 3 G5 4 F5 5 D5 6 F5 8 D5 9 C5 10 D5 11 G5 \
    12 A5 13 C6 14 D6 15 C6 16 A5 17 F5 18 G5 19 F5 20 D5 21 F5")"
  mix "$T/all.wav" "$T/chord.wav" "$T/bass.wav" "$T/mel.wav"
  SOX "$T/all.wav" "${F32[@]}" "$T/soft.wav" lowpass 5000
  loop_fold "$1" "$T/soft.wav" "$len"
}

# ---- claw machine ----
# The claw opening: a short motor whirr rising, then a light click.
fx_claw_open() {
  tone "$T/a.wav" 0.28 "sawtooth 140-220 brownnoise" remix 1v0.35,2v0.3 lowpass 1400 tremolo 32 60 fade q 0.02 0.28 0.08
  tone "$T/b.wav" 0.05 "square 1500-900" lowpass 3000 fade l 0.001 0.05 0.045 pad 0.26
  mix "$1" "$T/a.wav" "$T/b.wav"
}
# The claw closing: a whirr falling into a soft clack.
fx_claw_close() {
  tone "$T/a.wav" 0.22 "sawtooth 220-130 brownnoise" remix 1v0.35,2v0.3 lowpass 1200 tremolo 28 60 fade q 0.02 0.22 0.06
  tone "$T/b.wav" 0.09 "triangle 420-180 pinknoise" remix 1v0.7,2v0.4 lowpass 2400 fade l 0.001 0.09 0.085 pad 0.2
  mix "$1" "$T/a.wav" "$T/b.wav"
}
# An egg brought up for show: a rising sparkle.
fx_egg_show() {
  notes "$T/a.wav" bell 0.45 0.8 "0 C6 0.06 E6 0.12 G6 0.18 C7 0.24 E7"
  SOX "$T/a.wav" "${F32[@]}" "$1" tremolo 10 25
}
# An egg opening: a pop and a bright chime.
fx_egg_open() {
  tone "$T/a.wav" 0.09 "sine 240-1100 pinknoise" remix 1v0.8,2v0.25 fade q 0.002 0.09 0.06
  notes "$T/b.wav" bell 0.7 0.8 "0.08 G5 0.08 C6 0.16 E6"
  mix "$1" "$T/a.wav" "$T/b.wav"
}

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
made=()
while IFS=$'\t' read -r path recipe _; do
  [ -z "$path" ] || [ "${path:0:1}" = "#" ] && continue
  "fx_$recipe" "$T/raw.wav"
  finish "$T/raw.wav" "$out/$path.ogg"
  made+=("$path.ogg")
done < content/src/sound/sounds.tsv
report "$out" "${made[@]}"
