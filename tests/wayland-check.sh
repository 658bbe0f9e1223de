#!/usr/bin/env bash
# The game as a Wayland client of weston, where a program cannot tell where
# its window is: the position stored in the settings file is kept exactly as
# it was read, whatever the compositor reports.
#   tests/wayland-check.sh PROGRAM PICTURE
# Two compositors in turn:
# - weston's headless backend: the game starts, takes up the game kept from
#   before, and ends as a logout ends it (SIGTERM);
# - weston on a virtual X display (its X11 backend), which passes real keys
#   on: the game is played by the keyboard and left through Game > Exit.
# After each, the settings file must hold the position it held before, and
# the kept game what was played. Exits 77 (skipped) when weston, Qt's Wayland
# platform or a tool the test needs is missing, or weston cannot start.
set -uo pipefail
program=$1
picture=$2

skip() { echo "SKIP: $*"; exit 77; }
for tool in weston Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
plugins=$(dirname "$(dirname "$(ldd "$program" | awk '/libQt6Core/ {print $3}')")")
ls "$plugins"/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
  || ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
  || skip "Qt's Wayland platform (qt6-wayland) is not installed"

source "$(dirname "$0")/support/scratch-game.sh"
tessivo_scratch_game "$program"
kept=$work/game/tessivo2-game.json
printf '[picture]\nfilename=%s\n[form]\nxpos=345\nypos=267\n[game]\nkeep=yes\n' "$picture" >"$settings"
# In English whatever the tester's locale: the menu is driven by its access keys.
export QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME= LANGUAGE=en

# Starts weston with a backend and waits for its socket; fails when it does not come.
start_weston() {
  local socket=$1
  shift
  weston --socket="$socket" --idle-time=0 --use-pixman "$@" >"$work/weston-$socket.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts the game and waits until it has read its settings and shown its
# window, which it has once it answers the compositor (a second is plenty).
start_game() {
  (cd "$work/home" && exec "$work/game/tessivo2") &
  game=$!
  pids+=("$game")
  sleep 3
  kill -0 "$game" 2>/dev/null
}

# Waits for the game to end; fails when it does not within 10 s or ends badly.
ended() {
  for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game" 2>/dev/null; then
    fail "$1: the game did not end"
    kill "$game"
    return 1
  fi
  wait "$game" || { fail "$1: the game ended with status $?"; return 1; }
}

stored_position() {
  echo "$(sed -n 's/^xpos=//p' "$settings")" "$(sed -n 's/^ypos=//p' "$settings")"
}
kept_moves() {
  python3 -c 'import json, sys; g = json.load(open(sys.argv[1]))["games"][0]; print(sum(1 for b in g["done"] if b & 0x80 and b != 0x40))' "$kept"
}

# On a virtual X display, weston passes real keys on to the game.
source "$(dirname "$0")/../tools/virtual-display.sh"
tessivo_start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
pids+=("$TESSIVO_XVFB_PID")
start_weston wayland-x --backend=x11-backend.so --width=1200 --height=900 || skip "weston did not start on X"
export WAYLAND_DISPLAY=wayland-x
if start_game; then
  # The compositor's window has the keyboard; it gives the keys to the game.
  for key in Down Right Up Down; do
    xdotool key "$key"
    sleep 0.2
  done
  # Game > Exit. On a busy machine the menu can open only after the "e" came;
  # it is then closed and opened again, with more time, until the game ends.
  for pause in 0.5 1 2; do
    xdotool key alt+g
    sleep "$pause"
    xdotool key e
    for _ in $(seq 1 30); do
      kill -0 "$game" 2>/dev/null || break 2
      sleep 0.1
    done
    xdotool key Escape
  done
  if ended "played by the keyboard"; then
    [ "$(stored_position)" = "345 267" ] || fail "played by the keyboard: the settings file holds $(stored_position)"
    [ -f "$kept" ] || fail "played by the keyboard: no game was kept"
    [ -f "$kept" ] && moves=$(kept_moves) && [ "$moves" = 4 ] \
      || fail "played by the keyboard: the game kept has ${moves:-no} moves, not 4"
    echo "played by the keyboard under weston on X: checked"
  fi
else
  fail "the game did not start under weston on X"
fi

# weston without any display of its own.
start_weston wayland-headless --backend=headless-backend.so --width=1280 --height=800 \
  || skip "weston's headless backend did not start"
export WAYLAND_DISPLAY=wayland-headless
cp "$kept" "$work/kept-before.json" 2>/dev/null
if start_game; then
  kill -TERM "$game"
  if ended "ended by a logout"; then
    [ "$(stored_position)" = "345 267" ] || fail "ended by a logout: the settings file holds $(stored_position)"
    # The game taken up and kept again, as it was.
    cmp -s <(python3 -c 'import json, sys; g = json.load(open(sys.argv[1])); [k.pop("secondsPlayed") for k in g["games"]]; print(g)' \
      "$work/kept-before.json") \
      <(python3 -c 'import json, sys; g = json.load(open(sys.argv[1])); [k.pop("secondsPlayed") for k in g["games"]]; print(g)' "$kept") \
      || fail "ended by a logout: the game kept is not the one taken up"
    echo "ended by a logout under weston's headless backend: checked"
  fi
else
  fail "the game did not start under weston's headless backend"
fi

if [ $failures -eq 0 ]; then
  echo "Wayland: the stored position and the game were kept."
  exit 0
fi
exit 1
