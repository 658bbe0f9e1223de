#!/usr/bin/env bash
# Makes docs/album.png: Game > Pictures of the real program on a virtual
# display with Openbox, over the sample pictures and a few photos, with best
# times for two of them and an unfinished game kept on a third.
#   tools/album-screenshot.sh   (after a build into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/virtual-display.sh

scratch=$(mktemp -d)
servers=()
cleanup() {
  # The game first, then the window manager and the display it runs on.
  for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
    kill "${servers[i]}" 2>/dev/null || true
    wait "${servers[i]}" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 700 "$scratch"
cp build/src/app/tessivo2 "$scratch/"
mkdir "$scratch/pictures"
cp pictures/* "$scratch/pictures/"
# Photos as a phone takes them, one of them held upright (turned by its tag).
QT_QPA_PLATFORM=offscreen build/bench/album_probe make "$scratch/photos" 8 >/dev/null
for i in 0 1 2 3; do cp "$scratch/photos/photo-000$i.jpg" "$scratch/pictures/"; done
cat >"$scratch/tessivo2-records.json" <<'JSON'
{"version": 1, "records": [
 {"picture": "hills.jpg", "columns": 4, "rows": 4, "bestTime": 83, "bestTimeMoves": 96,
  "bestTimeDate": "2026-12-20T18:02:11", "fewestMoves": 90, "fewestMovesTime": 95,
  "fewestMovesDate": "2026-12-21T09:30:00", "completed": 3},
 {"picture": "mosaic.jpg", "columns": 4, "rows": 4, "bestTime": 147, "bestTimeMoves": 131,
  "bestTimeDate": "2026-12-28T21:15:40", "fewestMoves": 131, "fewestMovesTime": 147,
  "fewestMovesDate": "2026-12-28T21:15:40", "completed": 1}]}
JSON

TESSIVO_XVFB_SCREEN=1280x1024x24 tessivo_start_xvfb "$scratch" || { echo "No virtual display." >&2; exit 1; }
servers+=("$TESSIVO_XVFB_PID")
export XDG_RUNTIME_DIR=$scratch XDG_CACHE_HOME=$scratch/cache LANGUAGE=en
openbox >/dev/null 2>&1 &
servers+=("$!")
sleep 0.5

# A game left unfinished on the still life, kept for the next start.
printf '[game]\nkeep=yes\n' >"$scratch/tessivo2.ini"
"$scratch/tessivo2" "$scratch/pictures/still-life.jpg" &
game=$!
window=$(tessivo_wait_for_window "$game")
xdotool windowfocus --sync "$window" key Down Right
tessivo_exit_by_menu "$window" "$game"

"$scratch/tessivo2" "$scratch/pictures/hills.jpg" &
game=$!
servers+=("$game")
window=$(tessivo_wait_for_window "$game")
xdotool windowfocus --sync "$window" key ctrl+p
album=
for _ in $(seq 1 100); do
  album=$(xdotool search --name '^Pictures$' 2>/dev/null | head -n 1) && [ -n "$album" ] && break
  sleep 0.1
done
[ -n "$album" ] || { echo "The album did not open." >&2; exit 1; }
sleep 1.5
frame=$(xwininfo -children -id "$album" | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
[ "$frame" = "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ] && frame=$album
import -window "$frame" docs/album.png
echo "docs/album.png written"
