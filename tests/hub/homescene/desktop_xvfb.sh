#!/bin/sh
# The real binary in an X11 window on a virtual display: it opens landscape (960 x 540) on the home screen
# from the first frame, stays so, and a close request (SIGTERM, which SDL turns into the window's quit)
# ends it with status 0 after saving. Skips (exit 77) where Xvfb is missing.
set -u
binary="$1"
command -v Xvfb >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + $$ % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for i in $(seq 50); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --data-dir "$work/data" --trace "$work/trace.txt" \
  >"$work/app.log" 2>&1 &
app=$!
size() { DISPLAY=$display xwininfo -root -tree | grep -i '"brambly' | grep -o '[0-9]*x[0-9]*+' | head -n 1 | tr -d +; }
first=""
for i in $(seq 100); do first=$(size); [ -n "$first" ] && break; sleep 0.05; done
sleep 1
later=$(size)
kill -TERM $app
wait $app
status=$?
echo "window at first: $first, a second later: $later, exit status $status"
[ "$first" = "960x540" ] && [ "$later" = "960x540" ] && [ $status -eq 0 ] && grep -q "MainPanel::Show" "$work/trace.txt"
