#!/usr/bin/env bash
# Shared by the tests that run the real program: a portable copy of the game
# in a scratch folder of its own, with its own home and runtime folders, and
# everything started for it stopped again at the end. Source it after the
# tools are checked; it defines:
#   tessivo_scratch_game PROGRAM  makes $work (the scratch folder), copies
#                                 the game to $work/game/tessivo2 (its
#                                 settings file is $settings), points HOME,
#                                 XDG_CONFIG_HOME and XDG_RUNTIME_DIR into
#                                 $work, and removes it all at exit, after
#                                 killing every process id in $pids;
#   fail MESSAGE                  reports a failure and counts it in $failures.

tessivo_scratch_game() {
  work=$(mktemp -d)
  pids=()
  failures=0
  trap tessivo_scratch_cleanup EXIT
  mkdir -p "$work/game" "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  cp "$1" "$work/game/tessivo2"
  settings=$work/game/tessivo2.ini
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
}

tessivo_scratch_cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAIL${TESSIVO_CHECK_NAME:+ ($TESSIVO_CHECK_NAME)}: $*"
  failures=$((failures + 1))
}
