#!/usr/bin/env bash
# Starts the game in a window, or says plainly why it cannot.
set -euo pipefail
bin="$1"
shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the game's window on. Run it under a virtual display: xvfb-run -a $bin" >&2
  exit 1
fi
exec "$bin" "$@"
