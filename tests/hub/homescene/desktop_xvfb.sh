#!/bin/sh
# The real binary in an X11 window on a virtual display: it opens landscape (960 x 540) on the home screen
# from the first frame; a click on the picture book turns the window portrait (540 x 960) and the back key
# turns it back; a close request (SIGTERM, which SDL turns into the window's quit) ends it with status 0
# after saving. Writes the window as it is in each shape to SHOTS (desktop_home.png, desktop_book.png).
# Skips (exit 77) where Xvfb, xwininfo or xdotool is missing.
# Usage: desktop_xvfb.sh BINARY SHOTS
set -u
binary="$1"
shots="$2"
here=$(dirname "$0")
for tool in Xvfb xwininfo xdotool python3; do command -v $tool >/dev/null 2>&1 || exit 77; done
work=$(mktemp -d)
mkdir -p "$shots"
app=""
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + $$ % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -fbdir "$work" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for i in $(seq 50); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --data-dir "$work/data" --trace "$work/trace.txt" \
  >"$work/app.log" 2>&1 &
app=$!
# The app window's size and place on the screen, as WxH+X+Y.
geometry() {
  for i in $(seq 20); do
    g=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -i '"brambly' | grep -o '[0-9]*x[0-9]*+[0-9]*+[0-9]*' |
      head -n 1)
    [ -n "$g" ] && break
    sleep 0.05  # the tree changes while the window turns, slowly on a busy machine
  done
  echo "$g"
}
size() { geometry | cut -d+ -f1; }
# Waits up to 3 s for the window to take a size.
wait_for() {
  for i in $(seq 60); do [ "$(size)" = "$1" ] && return 0; sleep 0.05; done
  return 1
}
# Fails when the window is not wholly on the screen.
shots_ok=0
shot() {
  python3 "$here/xwd_to_png.py" "$work/Xvfb_screen0" "$(geometry)" "$shots/$1" && echo "screenshot: $shots/$1" ||
    shots_ok=1
}
click() {
  g=$(geometry)
  [ -n "$g" ] || return 1
  set -- $(echo "$g" | tr 'x+' '  ') "$1" "$2"
  # Down and up a few frames apart, as a finger would.
  DISPLAY=$display xdotool mousemove $(($3 + $5)) $(($4 + $6)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}
first=""
for i in $(seq 100); do first=$(size); [ -n "$first" ] && break; sleep 0.05; done
# The start-up steps are written once the home screen's first frame is drawn.
for i in $(seq 200); do grep -q "MainPanel::Show" "$work/trace.txt" 2>/dev/null && break; sleep 0.1; done
sleep 1
later=$(size)
shot desktop_home.png
# The picture book button, left of the home screen.
click 84 198
wait_for 540x960 && book=ok || book="$(size)"
sleep 0.6
shot desktop_book.png
DISPLAY=$display xdotool key Escape
wait_for 960x540 && back=ok || back="$(size)"
kill -TERM $app
wait $app
status=$?
echo "window at first: $first, a second later: $later, book: $book, back: $back, exit status $status"
[ "$first" = "960x540" ] && [ "$later" = "960x540" ] && [ $shots_ok -eq 0 ] && [ "$book" = ok ] && [ "$back" = ok ] && [ $status -eq 0 ] &&
  grep -q "MainPanel::Show" "$work/trace.txt"
