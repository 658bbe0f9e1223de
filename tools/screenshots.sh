#!/usr/bin/env bash
# Makes the README's screenshots from the real program on virtual displays:
#   docs/game.png, docs/settings-dialog.png, docs/about-box.png   a game under way
#   docs/fit-to-screen.png   a 12-megapixel photo fitted to a 1366 x 768 laptop screen
#   docs/high-density.png    a board at a scale factor of 2
# Each display runs Openbox, as a desktop would, where it is installed.
#   tools/screenshots.sh [picture]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
tessivo_install_packages "${TESSIVO_PACKAGES[@]}"
tessivo_build build >/dev/null
source tools/virtual-display.sh

picture=$(realpath "${1:-pictures/city-at-dusk.jpg}")
out=$PWD/docs
mkdir -p "$out"

# The program keeps its settings beside itself: each scene runs a copy in a
# scratch folder of its own, so that no settings of the player's are touched
# and every scene is a first start.
scratch=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# display WIDTHxHEIGHT NAME: a virtual screen of that size with a window
# manager, and a fresh copy of the program in $scratch/NAME.
display() {
  mkdir -p "$scratch/$2"
  chmod 700 "$scratch/$2"
  cp build/src/app/tessivo2 "$scratch/$2/"
  TESSIVO_XVFB_SCREEN=$1x24 tessivo_start_xvfb "$scratch/$2" || { echo "No virtual display." >&2; exit 1; }
  servers+=("$TESSIVO_XVFB_PID")
  # In English, the README's language; the menu is driven by its access keys.
  export XDG_RUNTIME_DIR=$scratch/$2 XDG_CACHE_HOME=$scratch/$2 LANGUAGE=en
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    servers+=("$!")
    sleep 0.5
  fi
}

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

# The frame as the window manager draws it, title bar included.
frame_of() {
  local parent
  parent=$(xwininfo -children -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  if [ -n "$parent" ] && ! xwininfo -id "$parent" | grep -q 'Root window'; then echo "$parent"; else echo "$1"; fi
}

# A game under way, its settings and its about box.
display 1600x1200 game
"$scratch/game/tessivo2" "$picture" &
game_pid=$!
game=$(waitfor 'Tessivo 2.0')
sleep 1
xdotool windowfocus --sync "$game"
xdotool key Down Down Right Up
sleep 1.2
import -window "$(frame_of "$game")" "$out/game.png"
xdotool key alt+g; sleep 0.3; xdotool key s
dialog=$(waitfor Settings); sleep 0.5
import -window "$(frame_of "$dialog")" "$out/settings-dialog.png"
xdotool key Escape; sleep 0.3
xdotool windowfocus --sync "$game" key alt+h; sleep 0.3; xdotool key a
dialog=$(waitfor Info); sleep 0.5
import -window "$(frame_of "$dialog")" "$out/about-box.png"
xdotool key Return; sleep 0.3
tessivo_exit_by_menu "$game" "$game_pid"

# A phone photo on a laptop screen: at its first start the game fits it.
display 1366x768 fit
convert "$picture" -resize 4032x3024! -quality 90 "$scratch/fit/photo.jpg"
"$scratch/fit/tessivo2" "$scratch/fit/photo.jpg" &
game_pid=$!
game=$(waitfor 'Tessivo 2.0')
sleep 1.5
import -window root "$out/fit-to-screen.png"
tessivo_exit_by_menu "$game" "$game_pid"

# A high-density screen: everything drawn twice as fine.
display 1400x1000 density
QT_SCALE_FACTOR=2 "$scratch/density/tessivo2" "$(realpath pictures/mosaic.jpg)" &
game_pid=$!
game=$(waitfor 'Tessivo 2.0')
sleep 1.5
xdotool windowfocus --sync "$game" key Down Right
sleep 1.2
import -window "$(frame_of "$game")" "$out/high-density.png"
tessivo_exit_by_menu "$game" "$game_pid"

echo "Screenshots written to $out: game.png, settings-dialog.png, about-box.png, fit-to-screen.png, high-density.png"
