#!/usr/bin/env bash
# Builds the game if needed and starts it: ./play.sh [picture]
# Without a picture it opens the first sample picture, so Previous and Next
# (Page Up, Page Down) browse the samples. Without a display it plays on a
# virtual one, saves a screenshot of the window and says where it is.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_build build >/dev/null

program=build/src/tessivo2
if [ $# -gt 0 ]; then
  picture=$1
else
  picture=$(find "$PWD/pictures" -maxdepth 1 -type f \( -iname '*.bmp' -o -iname '*.jpg' \) | LC_ALL=C sort | head -n 1)
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$picture"
fi

# No display: a virtual one, a screenshot, and the game closed again.
shots=$PWD/shots
mkdir -p "$shots"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
read -r -u 3 number
export DISPLAY=:$number
xvfb_pid=$(pgrep -n -f "Xvfb -displayfd 1") || true
trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null' EXIT

"$program" "$picture" &
game=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --pid "$game" --name '^Tessivo 2.0$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "The game's window did not appear." >&2
  kill "$game" 2>/dev/null || true
  exit 1
fi
sleep 1
shot=$shots/tessivo.png
import -window "$window" "$shot"
# Leave as a player would, through Game > Exit, so the settings are saved.
xdotool windowfocus --sync "$window" key --window "$window" alt+g
sleep 0.3
xdotool key e
for _ in $(seq 1 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "No display here: the game ran on a virtual one. Screenshot: $shot"
