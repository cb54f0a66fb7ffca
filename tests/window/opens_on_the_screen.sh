#!/usr/bin/env bash
# The game's real window under virtual screens (a laptop's 1366x768, a 1280x1024
# desktop), looked at from outside while it runs: it opens whole on the screen, at
# the largest size of the game's 540:960 shape the screen holds.
# Usage: opens_on_the_screen.sh GAME
set -euo pipefail
bin=$1

if [ "${2:-}" = "--on-the-screen" ]; then
  # Run inside the virtual display: $3 is its size, WIDTHxHEIGHT.
  screen_w=${3%x*} screen_h=${3#*x}
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  # What this looks at is the window; the game's memory is every other test's business, and
  # the X libraries' and input methods' own allocations are no leak of the game's.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$bin" --quit-after 3 --data-dir "$data" > "$data/log" 2>&1 &
  game=$!
  info=
  for _ in $(seq 1 100); do
    if info=$(xwininfo -name Vellop 2>/dev/null) && grep -q "IsViewable" <<< "$info"; then break; fi
    info=
    sleep 0.2
  done
  wait "$game" || { echo "the game failed:"; cat "$data/log"; exit 1; }
  [ -n "$info" ] || { echo "no window named Vellop appeared on the ${3} screen"; cat "$data/log"; exit 1; }
  field() { sed -n "s/^ *$1: *//p" <<< "$info"; }
  x=$(field "Absolute upper-left X") y=$(field "Absolute upper-left Y") w=$(field Width) h=$(field Height)
  echo "screen $3: window ${w}x${h} at $x,$y"
  fail=0
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_w" ] || [ $((y + h)) -gt "$screen_h" ]; then
    echo "  part of the window is off the screen"; fail=1
  fi
  diff=$((w * 960 - h * 540))
  if [ "${diff#-}" -gt 960 ]; then echo "  the window is not of the game's shape 540:960"; fail=1; fi
  if [ "$w" -ne "$screen_w" ] && [ "$h" -ne "$screen_h" ]; then
    echo "  a larger window of the game's shape would fit"; fail=1
  fi
  exit "$fail"
fi

for tool in xvfb-run xwininfo; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: tools/setup.sh installs it"; exit 1; }
done
status=0
for screen in 1366x768 1280x1024; do
  xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$bin" --on-the-screen "$screen" || status=1
done
exit "$status"
