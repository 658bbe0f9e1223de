#!/usr/bin/env bash
# Shared by play.sh and the tests that run the real program on a virtual X
# display. Source it; it defines:
#   tessivo_start_xvfb FOLDER   starts Xvfb, exports DISPLAY and sets
#                               TESSIVO_XVFB_PID to the server's own process
#                               id (FOLDER keeps the display number); its
#                               screen is TESSIVO_XVFB_SCREEN, 1280x1024x24
#                               unless set;
#   tessivo_wait_for_window PID prints the id of the game's main window once
#                               it is shown (fails after 10 s);
#   tessivo_exit_by_menu WINDOW PID
#                               leaves the game as a player does, through
#                               Game > Exit, so that it saves its settings,
#                               and waits for it to end (fails after 10 s).

tessivo_start_xvfb() {
  local number=$1/display
  # The server writes its display number once it takes clients. It must not
  # reset when its last client goes, as the game does between two starts.
  Xvfb -displayfd 3 -screen 0 "${TESSIVO_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$number" \
    2>/dev/null &
  TESSIVO_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$number" ] && break
    sleep 0.1
  done
  [ -s "$number" ] || return 1
  export DISPLAY=:$(head -n 1 "$number")
}

tessivo_wait_for_window() {
  local window
  for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$1" --name '^Tessivo 2.0$' 2>/dev/null | head -n 1)
    if [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

tessivo_exit_by_menu() {
  xdotool windowfocus --sync "$1"
  xdotool key alt+g
  sleep 0.3
  xdotool key e
  for _ in $(seq 1 100); do
    kill -0 "$2" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
