#!/usr/bin/env bash
# Starts the game again and again on a virtual display, under a real window
# manager or none, and checks that its window comes back where it was left:
# the outer frame (title bar and borders included) on the screen, and the
# position in the settings file. The game is closed as a player closes it,
# through Game > Exit by the keyboard or the window manager's close button, so
# that it saves its settings. Once the player has moved the window, it comes
# back where it was moved to.
#   tests/wm-position-check.sh PROGRAM PICTURE openbox|icewm|none
# TESSIVO_RESTARTS sets the number of starts (4).
# Exits 77 (skipped) when the window manager or a tool it needs is missing.
set -uo pipefail
program=$1
picture=$2
wm=$3
runs=${TESSIVO_RESTARTS:-4}

skip() { echo "SKIP: $*"; exit 77; }
tools=(Xvfb xdotool xprop xwininfo)
[ "$wm" = none ] || tools+=("$wm" wmctrl)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# A portable copy of the game with its own settings file, opening a picture
# and standing at a corner that no window manager would choose by itself.
source "$(dirname "$0")/support/scratch-game.sh"
TESSIVO_CHECK_NAME=$wm
tessivo_scratch_game "$program"
printf '[picture]\nfilename=%s\n[form]\nxpos=213\nypos=157\n' "$picture" >"$settings"
expected="213 157"

source "$(dirname "$0")/../tools/virtual-display.sh"
tessivo_start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
pids+=("$TESSIVO_XVFB_PID")
# In English whatever the tester's locale: the menu is driven by its access keys.
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANGUAGE=en

case $wm in
  openbox) openbox --sm-disable >/dev/null 2>&1 & pids+=($!) ;;
  icewm) icewm >/dev/null 2>&1 & pids+=($!) ;;
esac
if [ "$wm" != none ]; then
  # A window manager that follows the desktop conventions names itself on
  # the root window once it manages the screen.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || skip "$wm did not start"
fi

# The client window's corner on the screen.
client_position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}
# The frame's corner: the client's, less the left and top frame extents the
# window manager announces (none without a window manager).
frame_position() {
  local x y left=0 top=0 extents
  read -r x y <<<"$(client_position "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
  [ -n "$extents" ] && IFS=', ' read -r left _ top _ <<<"$extents"
  echo $((x - left)) $((y - top))
}
stored_position() {
  echo "$(sed -n 's/^xpos=//p' "$settings")" "$(sed -n 's/^ypos=//p' "$settings")"
}

# Waits until the window is shown, framed and still.
wait_for_window() {
  local window last= now
  window=$(tessivo_wait_for_window "$1") || return 1
  for _ in $(seq 1 50); do
    if [ "$wm" = none ] || xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; then
      now=$(frame_position "$window")
      [ "$now" = "$last" ] && break
      last=$now
    fi
    sleep 0.2
  done
  echo "$window"
}

for run in $(seq 1 "$runs"); do
  (cd "$work/home" && exec "$work/game/tessivo2") &
  game=$!
  pids+=("$game")
  if ! window=$(wait_for_window "$game"); then
    fail "start $run: the window did not appear"
    break
  fi
  frame=$(frame_position "$window")
  [ "$frame" = "$expected" ] || fail "start $run: the frame is at $frame, not at $expected"
  echo "start $run: frame at $frame, client at $(client_position "$window")"

  # At the second start the player moves the window: it is to come back there.
  if [ "$run" = 2 ] && [ "$wm" != none ]; then
    wmctrl -i -r "$window" -e 0,345,234,-1,-1
    sleep 0.5
    moved=$(frame_position "$window")
    [ "$moved" != "$expected" ] || fail "the window manager did not move the window"
    expected=$moved
    echo "moved: frame at $expected"
  fi

  # Closed alternately by the menu and by the window manager.
  if [ "$wm" != none ] && [ $((run % 2)) = 0 ]; then
    wmctrl -i -c "$window"
    for _ in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  else
    tessivo_exit_by_menu "$window" "$game"
  fi
  if kill -0 "$game" 2>/dev/null; then
    fail "start $run: the game did not close"
    break
  fi
  wait "$game" || fail "start $run: the game ended with status $?"
  stored=$(stored_position)
  [ "$stored" = "$expected" ] || fail "start $run: the settings file holds $stored, not $expected"
done

if [ $failures -eq 0 ]; then
  echo "Window position kept over $runs starts ($wm)."
  exit 0
fi
exit 1
