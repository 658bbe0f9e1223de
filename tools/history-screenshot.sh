#!/usr/bin/env bash
# Makes docs/best-times-history.png: Best times of the real program on a
# virtual display with Openbox, with the history of a fortnight of 4 x 4
# games on the hills (two of them helped) and a record of another picture.
#   tools/history-screenshot.sh   (after a build into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/virtual-display.sh

scratch=$(mktemp -d)
servers=()
cleanup() {
  for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
    kill "${servers[i]}" 2>/dev/null || true
    wait "${servers[i]}" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 700 "$scratch"
cp build/src/app/tessivo2 "$scratch/"
cp pictures/hills.jpg "$scratch/"
id=$(sha256sum pictures/hills.jpg | cut -d' ' -f1)

# A game a day, each the day's deal, as its code names it.
times=(142 131 150 128 119 124 111 135 104 99 108 97 101 93)
moves=(161 150 170 148 139 150 127 160 122 118 126 115 119 109)
games=
for i in "${!times[@]}"; do
  day=$(date -d "2026-12-20 + $i days" +%F)
  code=$(build/tests/deal_probe --day "$day" 4 4 | head -n 1 | cut -d' ' -f1)
  helped=false
  [ "$i" = 2 ] || [ "$i" = 9 ] && helped=true
  games+="${games:+,}{\"date\": \"${day}T21:$((10 + i)):0$((i % 10))\", \"picture\": \"hills.jpg\", \"pictureId\": \"$id\",
    \"columns\": 4, \"rows\": 4, \"seconds\": ${times[i]}, \"moves\": ${moves[i]}, \"helped\": $helped, \"deal\": \"$code\"}"
done
cat >"$scratch/tessivo2-records.json" <<JSON
{"version": 2, "records": [
 {"picture": "hills.jpg", "pictureId": "$id", "columns": 4, "rows": 4, "bestTime": 93, "bestTimeMoves": 109,
  "bestTimeDate": "2027-01-02T21:23:03", "fewestMoves": 109, "fewestMovesTime": 93,
  "fewestMovesDate": "2027-01-02T21:23:03", "fewestPossible": 52, "completed": 14},
 {"picture": "mosaic.jpg", "columns": 3, "rows": 3, "bestTime": 21, "bestTimeMoves": 30,
  "bestTimeDate": "2026-12-28T21:15:40", "fewestMoves": 26, "fewestMovesTime": 25,
  "fewestMovesDate": "2026-12-29T08:02:11", "fewestPossible": 22, "completed": 4}],
 "history": [$games]}
JSON

TESSIVO_XVFB_SCREEN=1280x1024x24 tessivo_start_xvfb "$scratch" || { echo "No virtual display." >&2; exit 1; }
servers+=("$TESSIVO_XVFB_PID")
export XDG_RUNTIME_DIR=$scratch XDG_CACHE_HOME=$scratch/cache LANGUAGE=en
openbox >/dev/null 2>&1 &
servers+=("$!")
sleep 0.5

"$scratch/tessivo2" "$scratch/hills.jpg" &
game=$!
servers+=("$game")
window=$(tessivo_wait_for_window "$game")
xdotool windowfocus --sync "$window" key ctrl+h
dialog=
for _ in $(seq 1 100); do
  dialog=$(xdotool search --name '^Best times$' 2>/dev/null | head -n 1) && [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || { echo "Best times did not open." >&2; exit 1; }
sleep 1
frame=$(xwininfo -children -id "$dialog" | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
[ "$frame" = "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ] && frame=$dialog
import -window "$frame" docs/best-times-history.png
echo "docs/best-times-history.png written"
