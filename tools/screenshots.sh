#!/usr/bin/env bash
# Makes the README's screenshots from the real program on a virtual display:
# docs/game.png, docs/settings-dialog.png and docs/about-box.png.
#   tools/screenshots.sh [picture]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_build build >/dev/null

picture=$(realpath "${1:-pictures/city-at-dusk.jpg}")
out=$PWD/docs
mkdir -p "$out"

# The program keeps its settings beside itself: run a copy in a scratch
# folder so that no settings of the player's are touched.
scratch=$(mktemp -d)
cp build/src/tessivo2 "$scratch/"
exec 3< <(Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp 2>/dev/null)
read -r -u 3 number
export DISPLAY=:$number XDG_RUNTIME_DIR=$scratch
cleanup() {
  pkill -f "$scratch/tessivo2" 2>/dev/null || true
  pkill -f "Xvfb -displayfd 1 -screen 0 1600x1200x24" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# waitfor NAME: the id of the first window with that exact title.
waitfor() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "No window named $1 appeared." >&2
  return 1
}

"$scratch/tessivo2" "$picture" &
game=$(waitfor 'Tessivo 2.0')
sleep 1
xdotool windowfocus --sync "$game"
# A game under way: a few tiles moved.
xdotool key Down Down Right Up
sleep 1.2
import -window "$game" "$out/game.png"

xdotool key alt+g; sleep 0.3; xdotool key s
dialog=$(waitfor Settings); sleep 0.5
import -window "$dialog" "$out/settings-dialog.png"
xdotool key Escape; sleep 0.3

xdotool windowfocus --sync "$game" key alt+h; sleep 0.3; xdotool key a
dialog=$(waitfor Info); sleep 0.5
import -window "$dialog" "$out/about-box.png"
xdotool key Return; sleep 0.3

xdotool windowfocus --sync "$game" key alt+g; sleep 0.3; xdotool key e
echo "Screenshots written to $out: game.png, settings-dialog.png, about-box.png"
