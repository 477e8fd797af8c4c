# Shared by make_sounds.sh and make_voices.sh: sox building blocks, loudness matching and the report.
# Every sox call runs with -R (repeatable), which also fixes the Ogg stream serial, so reruns give
# byte-identical files.

RATE=44100
TARGET_RMS=-20.0   # dBFS; every clip is matched to this
PEAK_LIMIT=-2.0    # dBFS before encoding; the encoded files stay below -1
TOLERANCE=1.5      # dB around TARGET_RMS the encoded files must reach
F32=(-e floating-point -b 32)

SOX() { sox -R -V1 "$@"; }

# tone OUT DUR "SYNTH SPECS" [remix WEIGHTS] [EFFECTS...]: one or more synth voices mixed to mono.
#   tone a.wav 0.3 "sine 440 sine 880" remix 1v0.7,2v0.3 fade q 0.01 0.3 0.2
tone() {
  local out=$1 dur=$2 specs=$3
  shift 3
  local n
  n=$(grep -o -w -E 'sine|square|triangle|sawtooth|trapezium|exp|whitenoise|noise|tpdfnoise|pinknoise|brownnoise|pluck' \
    <<<"$specs" | wc -l)
  if [ "$n" -le 1 ]; then
    SOX -n -r $RATE -c 1 "${F32[@]}" "$out" synth "$dur" $specs "$@"
  else
    # Voices are summed equally unless the effects start with their own "remix" weights.
    local mixSpec="1" i
    for ((i = 2; i <= n; i++)); do mixSpec+=",$i"; done
    if [ "${1:-}" = remix ]; then mixSpec=$2; shift 2; fi
    SOX -n -r $RATE -c "$n" "${F32[@]}" -t wav - synth "$dur" $specs | \
      SOX - -c 1 "${F32[@]}" "$out" remix "$mixSpec" "$@"
  fi
}

# note OUT START DUR FREQ [KIND] [VOL]: a struck note (bell, pluck or soft) placed at START seconds.
note() {
  local out=$1 start=$2 dur=$3 freq=$4 kind=${5:-bell} vol=${6:-1}
  case "$kind" in
    bell) tone "$out" "$dur" "sine $freq sine $(awk "BEGIN{print $freq*2}") sine $(awk "BEGIN{print $freq*3.01}")" \
            remix 1v0.7,2v0.22,3v0.08 fade l 0.004 "$dur" "$dur" vol "$vol" pad "$start" ;;
    pluck) tone "$out" "$dur" "pluck $freq" fade l 0.002 "$dur" "$dur" vol "$vol" pad "$start" ;;
    soft) tone "$out" "$dur" "sine $freq triangle $freq" remix 1v0.8,2v0.2 fade q 0.04 "$dur" 0.25 vol "$vol" pad "$start" ;;
    pad) tone "$out" "$dur" "sine $freq sine $(awk "BEGIN{print $freq*1.003}")" fade q 0.6 "$dur" 0.9 vol "$vol" \
           pad "$start" ;;
    *) echo "sound_lib: unknown note kind $kind" >&2; return 1 ;;
  esac
}

# mix OUT IN...: sums the inputs (each at full volume; loudness is matched afterwards).
mix() {
  local out=$1
  shift
  if [ $# -eq 1 ]; then cp "$1" "$out"; return; fi
  local args=() f
  for f in "$@"; do args+=(-v 1 "$f"); done
  SOX -m "${args[@]}" "${F32[@]}" "$out"
}

# seq_join OUT IN...: plays the inputs one after the other.
seq_join() {
  local out=$1
  shift
  SOX "$@" "${F32[@]}" "$out"
}

# loop_fold OUT IN LENGTH: makes IN loop seamlessly at LENGTH seconds by adding what rings past the end
# back onto the start.
loop_fold() {
  local out=$1 in=$2 len=$3 tmp
  tmp=$(mktemp -d)
  SOX "$in" "${F32[@]}" "$tmp/head.wav" trim 0 "$len"
  SOX "$in" "${F32[@]}" "$tmp/tail.wav" trim "$len"
  mix "$out" "$tmp/head.wav" "$tmp/tail.wav"
  SOX "$out" "${F32[@]}" "$tmp/cut.wav" trim 0 "$len"
  mv "$tmp/cut.wav" "$out"
  rm -rf "$tmp"
}

# levels FILE: prints "RMS PEAK LENGTH" (dBFS, dBFS, seconds).
levels() {
  sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ {r=$4} /^Pk lev dB/ {p=$4} /^Length s/ {l=$3} END {print r, p, l}'
}

# finish IN OUT.ogg: matches IN to the target loudness, squeezes peaks when the clip is too spiky, writes
# mono 44.1 kHz Ogg Vorbis and checks the encoded result. Fails loudly when a clip cannot be matched.
finish() {
  local in=$1 out=$2 tmp cur rms pk len gain round
  tmp=$(mktemp -d)
  cur="$tmp/cur.wav"
  SOX "$in" "${F32[@]}" "$cur" rate -v $RATE
  for round in 1 2 3 4 5 6; do
    read -r rms pk len < <(levels "$cur")
    gain=$(awk "BEGIN{print $TARGET_RMS - ($rms)}")
    if awk "BEGIN{exit !(($pk) + ($gain) <= $PEAK_LIMIT)}"; then break; fi
    # Too spiky for the target: a fast soft-knee compressor brings the peaks down, then try again.
    SOX "$cur" "${F32[@]}" "$tmp/next.wav" gain -n -1 compand 0.0005,0.05 -90,-90,-14,-14,0,-7 0 0 0.001
    mv "$tmp/next.wav" "$cur"
  done
  mkdir -p "$(dirname "$out")"
  SOX "$cur" -r $RATE -c 1 -C 4 "$out" gain "$gain"
  rm -rf "$tmp"
  read -r rms pk len < <(levels "$out")
  if ! awk "BEGIN{d=($rms)-($TARGET_RMS); exit !(d <= $TOLERANCE && d >= -$TOLERANCE && ($pk) < -1.0)}"; then
    echo "sound: $out out of range: RMS $rms dB, peak $pk dB" >&2
    return 1
  fi
}

# report ROOT FILE...: the loudness table of the given clips (paths relative to ROOT).
report() {
  local root=$1 f rms pk len
  shift
  printf '%-28s %8s %9s %9s\n' "clip" "seconds" "RMS dB" "peak dB"
  for f in "$@"; do
    read -r rms pk len < <(levels "$root/$f")
    printf '%-28s %8.2f %9.2f %9.2f\n' "${f%.ogg}" "$len" "$rms" "$pk"
  done
}
